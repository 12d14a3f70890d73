#pragma once

#include <QString>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

// Records what a PulseAudio device plays, through `parec` on its monitor source, for the sound
// benchmarks: mono float samples, each block stamped with the moment it arrived, so that a sound
// can be placed on the steady clock (a little late: the monitor's own few milliseconds).
class MonitorRecorder {
 public:
  using Clock = std::chrono::steady_clock;

  explicit MonitorRecorder(QString source = QStringLiteral("bench.monitor"), int sampleRate = 44100);
  ~MonitorRecorder();

  bool start();  // false when parec could not be started
  void stop();

  int sampleRate() const { return sampleRate_; }
  // The reading thread's id, so that a benchmark can leave its CPU out of the process's.
  long threadId() const { return threadId_; }
  long long frames() const;
  // samples [from, to) recorded so far.
  std::vector<float> samples(long long from, long long to) const;
  // When frame `frame` arrived.
  Clock::time_point arrivalOf(long long frame) const;
  // The first frame that arrived at or after `time`.
  long long frameArrivedAt(Clock::time_point time) const;

 private:
  void read();

  QString source_;
  int sampleRate_;
  FILE* pipe_ = nullptr;
  int pid_ = -1;  // parec
  std::atomic<long> threadId_{0};
  std::thread thread_;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::vector<float> samples_;
  std::vector<std::pair<long long, Clock::time_point>> arrivals_;  // end frame of each read, and when
};
