#include "platform/QuitOnSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
volatile std::sig_atomic_t writeEnd = -1;

void onSignal(int signal) {
  const int savedErrno = errno;  // the interrupted code may be about to read it
  const unsigned char number = static_cast<unsigned char>(signal);
  if (writeEnd >= 0) {
    const ssize_t written = ::write(writeEnd, &number, 1);
    (void)written;  // a full pipe already holds signals enough to act on
  }
  errno = savedErrno;
}

void setHandler(void (*handler)(int)) {
  struct sigaction action = {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;  // a read or wait the signal interrupts goes on
  for (int signal : kSignals) ::sigaction(signal, &action, nullptr);
}

}  // namespace

QuitOnSignals::QuitOnSignals(QObject* parent) : QObject(parent) {
  // Non-blocking: a handler never waits on a full pipe, and a read never waits on an empty one.
  if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) return;  // the signals keep their default actions
  notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &QuitOnSignals::readPipe);
  writeEnd = pipe_[1];
  setHandler(onSignal);
}

QuitOnSignals::~QuitOnSignals() {
  if (pipe_[0] < 0) return;
  setHandler(SIG_DFL);
  writeEnd = -1;
  delete notifier_;
  ::close(pipe_[0]);
  ::close(pipe_[1]);
}

void QuitOnSignals::readPipe() {
  unsigned char number = 0;
  while (::read(pipe_[0], &number, 1) == 1) emit received(number);
}
