/*
 * Turns a device's requests into source renders and QueueLength updates, copying a changed length
 * into an atomic for other threads.
 */
#include "sound/OutputFeed.h"

#include <algorithm>

namespace {
constexpr int kBlockFrames = 256;
}  // namespace

OutputFeed::OutputFeed(AudioSource& source, QueueLength::Rule rule, TimePoint now)
    : source_(source), sampleRate_(source.sampleRate()), queue_(rule, now),
      lengthMs_(queue_.length().count()),
      left_(kBlockFrames), right_(kBlockFrames) {}

void OutputFeed::render(float* interleaved, int frames) {
  while (frames > 0) {
    // Blocks of at most kBlockFrames fit the kept buffers: a request for 600 frames renders as
    // 256, 256 and 88.
    const int block = std::min(frames, kBlockFrames);
    source_.render(block, left_.data(), right_.data());
    for (int i = 0; i < block; ++i) {
      *interleaved++ = left_[i];
      *interleaved++ = right_[i];
    }
    frames -= block;
  }
}

bool OutputFeed::underflow(TimePoint now) {
  ++underflows_;
  return published(queue_.underflow(now));
}

bool OutputFeed::published(bool changed) {
  if (changed) lengthMs_ = queue_.length().count();
  return changed;
}

int OutputFeed::framesIn(QueueLength::Ms duration) const {
  // Widened to 64 bits before multiplying: 20 ms at 48000 Hz gives 960 frames.
  return int(std::int64_t(duration.count()) * sampleRate_ / 1000);
}
