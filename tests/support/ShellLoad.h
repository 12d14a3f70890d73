#pragma once

#include <QString>

#include <sys/types.h>

// A load on the machine from a shell command (a loop writing to disk, a second sound stream) run
// while it lives, for the sound benchmarks. The command runs in a process group of its own, killed
// whole when this goes; if the benchmark dies first, the shell is killed by the kernel and what it
// started ends with its current step.
class ShellLoad {
 public:
  explicit ShellLoad(const QString& command);
  ~ShellLoad();
  ShellLoad(const ShellLoad&) = delete;
  ShellLoad& operator=(const ShellLoad&) = delete;

 private:
  pid_t group_ = -1;
};

// Keeps `megabytes` of memory churning while it lives: one child process that maps, writes and
// unmaps it in turn, so the kernel keeps finding, zeroing and freeing pages.
class MemoryChurn {
 public:
  explicit MemoryChurn(int megabytes);
  ~MemoryChurn();
  MemoryChurn(const MemoryChurn&) = delete;
  MemoryChurn& operator=(const MemoryChurn&) = delete;

 private:
  pid_t child_ = -1;
};
