#pragma once

#include "sound/AudioOutput.h"

#include <chrono>
#include <memory>

// Closes an audio output on a thread of its own. Closing a device waits for its driver thread,
// which a sound server that stopped answering can hold for good; the player goes on meanwhile and
// only looks at how long the close has taken. The thread counts among the SoundThreads while it runs.
class OutputTeardown {
 public:
  using Clock = std::chrono::steady_clock;

  // Starts destroying `output`; `source`, which it pulls from, lives until the output is gone.
  OutputTeardown(std::unique_ptr<AudioOutput> output, std::shared_ptr<AudioSource> source);

  bool isDone() const;
  void waitDone() const;
  Clock::time_point startedAt() const { return startedAt_; }

 private:
  struct State;
  std::shared_ptr<State> state_;
  Clock::time_point startedAt_;
};
