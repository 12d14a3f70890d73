#pragma once

#include <chrono>

// Counts the threads of ours that may be inside FluidSynth or a sound server's library. A sound
// server that stops answering can hold such a thread for good; the application asks at exit
// whether one is still there, since none may run on while the process's static objects go.
namespace SoundThreads {

// Held by such a thread for as long as it may call into the library. Made by the thread that
// starts it, so that it counts from before the thread runs.
class Member {
 public:
  Member();
  ~Member() { leave(); }
  Member(Member&& other) noexcept : active_(other.active_) { other.active_ = false; }
  Member& operator=(Member&&) = delete;
  Member(const Member&) = delete;
  Member& operator=(const Member&) = delete;

  // The thread is done with the library (idempotent).
  void leave();

 private:
  bool active_ = true;
};

int running();

// True once no such thread runs, waiting at most `timeout`.
bool waitUntilNone(std::chrono::milliseconds timeout);

}  // namespace SoundThreads
