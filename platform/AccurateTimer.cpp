#include "platform/AccurateTimer.h"

#include <algorithm>
#include <thread>

AccurateTimer::AccurateTimer(QObject* parent) : QObject(parent) {
  wake_.setSingleShot(true);
  wake_.setTimerType(Qt::PreciseTimer);
  connect(&wake_, &QTimer::timeout, this, &AccurateTimer::wakeUp);
  clock_.start();
}

void AccurateTimer::setInterval(int ms) {
  intervalMs_ = std::max(0, ms);
  if (active_) start();
}

void AccurateTimer::start() {
  active_ = true;
  nextDueNs_ = clock_.nsecsElapsed() + qint64(intervalMs_) * 1000000;
  scheduleNext();
}

void AccurateTimer::stop() {
  active_ = false;
  wake_.stop();
}

void AccurateTimer::scheduleNext() {
  const qint64 leftMs = (nextDueNs_ - clock_.nsecsElapsed()) / 1000000;
  wake_.start(static_cast<int>(std::max<qint64>(0, leftMs - kLeadMs)));
}

void AccurateTimer::wakeUp() {
  if (!active_) return;
  // The last stretch on the clock: short sleeps while far off, then a tight wait.
  for (qint64 left = nextDueNs_ - clock_.nsecsElapsed(); left > 0; left = nextDueNs_ - clock_.nsecsElapsed()) {
    if (left > 1500000) std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  if (singleShot_) {
    active_ = false;
  } else {
    // The next tick keeps to the grid; after a stall longer than a period it starts afresh.
    nextDueNs_ += qint64(intervalMs_) * 1000000;
    if (nextDueNs_ < clock_.nsecsElapsed()) nextDueNs_ = clock_.nsecsElapsed() + qint64(intervalMs_) * 1000000;
    scheduleNext();
  }
  emit timeout();
}
