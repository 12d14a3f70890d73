#pragma once

#include <sys/types.h>

#include <vector>

// Keeps `count` cores of the machine busy while it lives: one child process spinning per core, for
// the sound benchmarks' loads. The children are killed when it goes, and by the kernel when the
// benchmark itself dies, so that no spinner outlives a failed run.
class BusyCores {
 public:
  explicit BusyCores(int count);
  ~BusyCores();
  BusyCores(const BusyCores&) = delete;
  BusyCores& operator=(const BusyCores&) = delete;

 private:
  std::vector<pid_t> children_;
};
