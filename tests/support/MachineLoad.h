#pragma once

#include <QString>

#include <cstdint>

// How busy the whole machine was while it lived, for the figure beside a benchmark's result: the
// share of all cores' time spent outside idle (from /proc/stat) and the load average at the end.
class MachineLoad {
 public:
  MachineLoad();
  // "machine 52 % busy, load 1.31"
  QString describe() const;

 private:
  struct Times {
    std::int64_t busy = 0, total = 0;
  };
  static Times now();
  Times start_;
};
