#pragma once

#include "sound/AudioOutput.h"
#include "sound/QueueLength.h"

#include <atomic>
#include <vector>

// What an output's thread does when its device asks for sound: renders the source as interleaved
// stereo float, and keeps the length of the device's queue by QueueLength, growing it when the
// device ran dry and shortening it after a quiet while. The device itself (a sound server's
// stream, or a test's stand-in) adopts the length whenever a call says it changed. The length and
// the count of underflows may be read from any thread; the rest belongs to the output's thread.
class OutputFeed {
 public:
  using TimePoint = QueueLength::TimePoint;

  OutputFeed(AudioSource& source, QueueLength::Rule rule, TimePoint now);

  int sampleRate() const { return sampleRate_; }
  // Fills `frames` frames of interleaved stereo (left, right, left, ...).
  void render(float* interleaved, int frames);

  // The device ran dry; true when the queue's length changed.
  bool underflow(TimePoint now);
  // Called as the device asks for more; true when the queue's length changed.
  bool tick(TimePoint now) { return published(queue_.tick(now)); }

  QueueLength::Ms length() const { return QueueLength::Ms(lengthMs_.load()); }
  int lengthFrames() const { return framesIn(length()); }
  int framesIn(QueueLength::Ms duration) const;
  int underflows() const { return underflows_.load(); }

 private:
  // Passes `changed` through, having copied a changed length where other threads read it.
  bool published(bool changed);

  AudioSource& source_;
  const int sampleRate_;
  QueueLength queue_;
  std::atomic<QueueLength::Ms::rep> lengthMs_;
  std::atomic<int> underflows_{0};
  std::vector<float> left_, right_;  // one block, kept: nothing is allocated while the sound plays
};
