#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// A timer for musical time. Event-loop timers wake a few milliseconds late now and then (the
// kernel's wake-up jitter alone reaches 2 to 3 ms on a busy or virtual machine), which is heard as
// uneven notes. This one asks the event loop to wake it a little early and waits out the rest on
// the clock, so each timeout() lands on the grid start + k × interval; a late wake-up never
// shifts the later ticks. The wait blocks the thread for at most the lead time and runs no events.
class AccurateTimer : public QObject {
  Q_OBJECT
 public:
  explicit AccurateTimer(QObject* parent = nullptr);

  // Changing the interval of a running timer restarts it from now, as QTimer does.
  void setInterval(int ms);
  int interval() const { return intervalMs_; }
  void setSingleShot(bool singleShot) { singleShot_ = singleShot; }
  bool isSingleShot() const { return singleShot_; }
  bool isActive() const { return active_; }

  void start();
  void stop();

  // How early the event loop is asked to wake the timer.
  static constexpr int kLeadMs = 4;

 signals:
  void timeout();

 private:
  void scheduleNext();
  void wakeUp();

  QTimer wake_;
  QElapsedTimer clock_;
  qint64 nextDueNs_ = 0;
  int intervalMs_ = 0;
  bool singleShot_ = false;
  bool active_ = false;
};
