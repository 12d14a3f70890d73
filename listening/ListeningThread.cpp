/*
 * Runs the analysis on its own thread. add() appends samples, or zeros when deaf, to a shared
 * queue under the mutex and records where each piece ends. run() swaps the queue and pieces out
 * whole, then meters them piece by piece and feeds the tracker and note finder without the lock,
 * calling the callbacks on this thread. The destructor sets stopping_, wakes run() and joins it;
 * run() then flushes the tracker and ends any note held.
 */
#include "listening/ListeningThread.h"

#include "listening/NoteSegmenter.h"
#include "listening/PitchTracker.h"

#include <algorithm>

namespace {
// Tracker, note finder and meter live on the thread and die with it.
struct Listeners {
  explicit Listeners(int sampleRate) : tracker(sampleRate), segmenter(tracker.hopSeconds()), level(sampleRate) {}
  PitchTracker tracker;
  NoteSegmenter segmenter;
  InputLevel level;
};
}  // namespace

ListeningThread::ListeningThread(int sampleRate, Callbacks callbacks)
    : sampleRate_(sampleRate), callbacks_(std::move(callbacks)) {
  // A second of mono samples is reserved so that the copy made under the lock seldom has to grow
  // the vector.
  queue_.reserve(std::size_t(sampleRate));
  // Started last, once every member the thread reads has been set.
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
    // end is an offset into queue_, so after the swap the pieces cut samples at the same places.
    pieces_.push_back({queue_.size(), deaf});
  }
  wake_.notify_one();
}

void ListeningThread::run() {
  Listeners listeners(sampleRate_);
  std::vector<float> samples;
  std::vector<Piece> pieces;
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
      // The swap hands queue_ the vector run() emptied, its capacity kept, so the lock is held
      // only for the exchange.
      samples.swap(queue_);
      pieces.swap(pieces_);
    }
    // The meter piece by piece: a deaf piece is no sign of a quiet input.
    std::size_t start = 0;
    for (const Piece& piece : pieces) {
      InputLevel::Block block;
      if (listeners.level.add(samples.data() + start, piece.end - start, block) && callbacks_.level) callbacks_.level(block);
      // Called after the deaf piece's blocks are metered, so the silence put in its place never
      // counts towards too quiet.
      if (piece.deaf) listeners.level.forgetQuiet();
      start = piece.end;
    }
    frames.clear();
    listeners.tracker.push(samples.data(), samples.size(), frames);
    for (const PitchFrame& frame : frames) listeners.segmenter.push(frame, told);
    tell();
    samples.clear();
    pieces.clear();
  }
  frames.clear();
  listeners.tracker.finish(frames);
  for (const PitchFrame& frame : frames) listeners.segmenter.push(frame, told);
  listeners.segmenter.finish(told);
  tell();
}
