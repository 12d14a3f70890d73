#include "listening/ListeningThread.h"

#include "listening/NoteSegmenter.h"
#include "listening/PitchTracker.h"

#include <algorithm>

ListeningThread::ListeningThread(int sampleRate, Callbacks callbacks)
    : sampleRate_(sampleRate), callbacks_(std::move(callbacks)) {
  queue_.reserve(std::size_t(sampleRate));
  thread_ = std::thread([this] { run(); });
}

ListeningThread::~ListeningThread() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void ListeningThread::add(const float* samples, std::size_t count, bool deaf) {
  {
    std::lock_guard lock(mutex_);
    if (deaf) queue_.insert(queue_.end(), count, 0.0f);
    else queue_.insert(queue_.end(), samples, samples + count);
  }
  wake_.notify_one();
}

void ListeningThread::run() {
  PitchTracker tracker(sampleRate_);
  NoteSegmenter segmenter(tracker.hopSeconds());
  InputLevel level(sampleRate_);
  std::vector<float> taken;
  std::vector<PitchFrame> frames;
  std::vector<SungNote> told;
  const auto tell = [&] {
    for (const SungNote& note : told)
      if (callbacks_.note) callbacks_.note(note);
    told.clear();
  };
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) break;
      taken.swap(queue_);
    }
    InputLevel::Block block;
    if (level.add(taken.data(), taken.size(), block) && callbacks_.level) callbacks_.level(block);
    frames.clear();
    tracker.push(taken.data(), taken.size(), frames);
    for (const PitchFrame& frame : frames) segmenter.push(frame, told);
    tell();
    taken.clear();
  }
  frames.clear();
  tracker.finish(frames);
  for (const PitchFrame& frame : frames) segmenter.push(frame, told);
  segmenter.finish(told);
  tell();
}
