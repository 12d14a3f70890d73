/*
 * A watching thread waits for a step to begin, then waits the patience for it to end or be
 * replaced. If neither happens, it reports the step's notice outside the lock and waits until that
 * step is gone, so each step is reported at most once.
 */
#include "sound/SlowStepWatch.h"

#include "platform/UserNotices.h"

SlowStepWatch::SlowStepWatch(std::chrono::milliseconds patience)
    : patience_(patience), thread_([this] { watch(); }) {}

SlowStepWatch::~SlowStepWatch() { stop(); }

void SlowStepWatch::begin(const QString& key, const QString& notice) {
  std::lock_guard lock(mutex_);
  step_ = Step{key, notice, ++serial_};
  changed_.notify_all();
}

void SlowStepWatch::end() {
  std::lock_guard lock(mutex_);
  step_.reset();
  changed_.notify_all();
}

void SlowStepWatch::stop() {
  {
    std::lock_guard lock(mutex_);
    stopped_ = true;
    changed_.notify_all();
  }
  // Skips the join when the watching thread itself stops the watch, since a thread cannot join
  // itself.
  if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

void SlowStepWatch::watch() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopped_ || step_; });
    if (stopped_) return;
    const Step step = *step_;
    const auto moved = [this, &step] { return stopped_ || !step_ || step_->serial != step.serial; };
    if (changed_.wait_for(lock, patience_, moved)) continue;
    lock.unlock();
    UserNotices::report(step.key, step.notice);
    lock.lock();
    changed_.wait(lock, moved);
  }
}
