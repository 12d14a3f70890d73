/*
 * Destroys an output and then its source on a detached thread, and sets a done flag under a mutex
 * and condition variable that isDone and waitDone read.
 */
#include "sound/OutputTeardown.h"

#include "sound/SoundThreads.h"

#include <condition_variable>
#include <mutex>
#include <thread>

struct OutputTeardown::State {
  mutable std::mutex mutex;
  mutable std::condition_variable changed;
  bool done = false;
};

OutputTeardown::OutputTeardown(std::unique_ptr<AudioOutput> output, std::shared_ptr<AudioSource> source)
    : state_(std::make_shared<State>()), startedAt_(Clock::now()) {
  // Detached: nobody can wait for a thread that may never return; it frees all it holds when it does.
  std::thread([state = state_, output = std::move(output), source = std::move(source),
               member = SoundThreads::Member()]() mutable {
    // The output goes first, since it pulls from the source until it is destroyed.
    output.reset();
    source.reset();
    {
      std::lock_guard lock(state->mutex);
      state->done = true;
      state->changed.notify_all();
    }
    // Left last, after the output and source are freed and any waiters are woken.
    member.leave();
  }).detach();
}

bool OutputTeardown::isDone() const {
  std::lock_guard lock(state_->mutex);
  return state_->done;
}

void OutputTeardown::waitDone() const {
  std::unique_lock lock(state_->mutex);
  state_->changed.wait(lock, [this] { return state_->done; });
}
