#pragma once

#include <QString>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

// Tells the user once, through UserNotices, when a step of the sound set-up has not finished
// after a given time: a file or a sound server that does not answer blocks the thread doing the
// step, so another thread must watch it. Sleeps while no step runs.
class SlowStepWatch {
 public:
  explicit SlowStepWatch(std::chrono::milliseconds patience);
  ~SlowStepWatch();
  SlowStepWatch(const SlowStepWatch&) = delete;
  SlowStepWatch& operator=(const SlowStepWatch&) = delete;

  // A step begins: if it has not ended after the patience, `notice` is reported under `key`.
  void begin(const QString& key, const QString& notice);
  void end();
  // Nothing more is reported; returns once the watching thread has finished.
  void stop();

  std::chrono::milliseconds patience() const { return patience_; }

 private:
  struct Step {
    QString key, notice;
    unsigned serial;
  };
  void watch();

  const std::chrono::milliseconds patience_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<Step> step_;
  unsigned serial_ = 0;
  bool stopped_ = false;
  std::thread thread_;
};
