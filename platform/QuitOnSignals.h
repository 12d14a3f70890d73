#pragma once

#include <QObject>

class QSocketNotifier;

// The signals that end a session from outside (SIGTERM at logout or shutdown, SIGINT from the
// terminal's Ctrl+C, SIGHUP when the terminal goes), turned into `received` on the event loop, so
// that the application ends as its Quit command does: the history closed cleanly, no note left
// sounding. The handler only writes the signal's number to a pipe, which is all a signal handler
// may safely do; the event loop reads it. One at a time: while it lives, the signals are its.
class QuitOnSignals : public QObject {
  Q_OBJECT
 public:
  explicit QuitOnSignals(QObject* parent = nullptr);
  // Gives the signals their default actions back.
  ~QuitOnSignals() override;

 signals:
  void received(int signal);

 private:
  void readPipe();

  int pipe_[2] = {-1, -1};
  QSocketNotifier* notifier_ = nullptr;
};
