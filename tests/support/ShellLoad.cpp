#include "ShellLoad.h"

#include <csignal>
#include <cstring>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A child that dies with the benchmark; -1 in the parent when fork failed.
pid_t forkTied(bool ownGroup) {
  const pid_t parent = getpid();
  const pid_t child = fork();
  if (child == 0) {
    if (ownGroup) setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(0);  // the benchmark died before the line above
  }
  return child;
}

void stop(pid_t pid, bool group) {
  if (pid <= 0) return;
  kill(group ? -pid : pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

}  // namespace

ShellLoad::ShellLoad(const QString& command) {
  const QByteArray script = command.toLocal8Bit();
  const pid_t child = forkTied(true);
  if (child == 0) {
    execl("/bin/sh", "sh", "-c", script.constData(), static_cast<char*>(nullptr));
    _exit(127);
  }
  if (child > 0) {
    setpgid(child, child);  // also here, so that the group exists before the destructor may kill it
    group_ = child;
  }
}

ShellLoad::~ShellLoad() { stop(group_, true); }

MemoryChurn::MemoryChurn(int megabytes) {
  const pid_t child = forkTied(false);
  if (child == 0) {
    const size_t bytes = size_t(megabytes) << 20;
    for (;;) {
      void* block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
      if (block == MAP_FAILED) _exit(1);
      std::memset(block, 0x5a, bytes);
      munmap(block, bytes);
    }
  }
  child_ = child;
}

MemoryChurn::~MemoryChurn() { stop(child_, false); }
