/*
 * Forks one endlessly counting child per requested core; each child asks the kernel to kill it
 * with its parent, and the destructor kills every recorded child and then reaps each one.
 */
#include "BusyCores.h"

#include <csignal>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

BusyCores::BusyCores(int count) {
  const pid_t parent = getpid();
  for (int i = 0; i < count; ++i) {
    const pid_t child = fork();
    if (child == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      if (getppid() != parent) _exit(0);  // the benchmark died before the line above
      // volatile keeps the loop's work from being optimised away, so the core really stays busy.
      volatile double x = 0;
      for (;;) x = x + 1.0;
    }
    // A failed fork returns a negative pid and is not recorded, so fewer children than asked may
    // spin.
    if (child > 0) children_.push_back(child);
  }
}

BusyCores::~BusyCores() {
  for (pid_t child : children_) kill(child, SIGKILL);
  for (pid_t child : children_) waitpid(child, nullptr, 0);
}
