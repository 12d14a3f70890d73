#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>

// The note player's clock, in milliseconds from its creation. While an audio output pulls sound it
// is the synthesizer's sample clock: it moves only as frames are rendered, so a note placed on it
// lands on its frame however late the thread that asked for it ran. While nothing is rendered (no
// device, the audio path resting) it follows the wall clock, so that a window timing its lights by
// it does not stall. While a device is being opened it stands still for a short while, so that the
// notes asked for meanwhile keep their distances when the sound starts.
class PlayerClock {
 public:
  using WallClock = std::chrono::steady_clock;
  enum class WhenSilent {
    FollowsWallClock,  // the device player
    StandsStill,       // offline rendering: only rendered frames move the clock
  };

  // How long a device may take to open and start pulling sound while it holds the clock, before
  // the clock runs on with the wall clock. A sound server resuming a suspended device (a wireless
  // headset among them) may take a second or two: the notes asked for meanwhile wait for it.
  static constexpr std::chrono::milliseconds kMaxHold{3000};

  explicit PlayerClock(int sampleRate, WhenSilent whenSilent = WhenSilent::FollowsWallClock);

  // Any thread.
  double nowMs() const;
  std::int64_t framesRendered() const { return frames_.load(std::memory_order_acquire); }

  // The controlling thread, while no output renders: a device is being opened (hold), or none
  // renders any more (release).
  void hold();
  void release();

  // The rendering thread: the moment of the next frame to render, then the frames rendered. The
  // first call after hold() or release() joins the sample clock onto the time reached so far.
  double renderPositionMs();
  void advance(int frames);

 private:
  enum class Regime { Wall, Held, Samples };
  double currentMsLocked(WallClock::time_point now) const;

  const double msPerFrame_;
  const WhenSilent whenSilent_;

  mutable std::mutex mutex_;
  Regime regime_ = Regime::Wall;
  double baseMs_ = 0;                 // the clock's reading at `since_` or at `framesAtBase_`
  WallClock::time_point since_;
  std::int64_t framesAtBase_ = 0;

  std::atomic<std::int64_t> frames_{0};
  std::atomic<bool> rendering_{false};  // the rendering thread has joined the sample clock
  // Used by the rendering thread alone.
  double renderBaseMs_ = 0;
  std::int64_t renderFramesAtBase_ = 0;
};
