/*
 * Reads the clock as a base plus either rendered frames or elapsed wall time, depending on the
 * regime. hold, release and the first renderPositionMs after them rebase it at each switch, so the
 * reading carries on from where it stood.
 */
#include "sound/PlayerClock.h"

#include <algorithm>

PlayerClock::PlayerClock(int sampleRate, WhenSilent whenSilent)
    : msPerFrame_(1000.0 / sampleRate), whenSilent_(whenSilent), since_(WallClock::now()) {}

double PlayerClock::currentMsLocked(WallClock::time_point now) const {
  const double elapsedMs = std::chrono::duration<double, std::milli>(now - since_).count();
  switch (regime_) {
    case Regime::Samples:
      return baseMs_ + double(frames_.load(std::memory_order_acquire) - framesAtBase_) * msPerFrame_;
    case Regime::Held:
      // Held stays at the base for kMaxHold, then runs on with wall time: after 3500 ms held it
      // reads base + 500.
      return baseMs_ + std::max(0.0, elapsedMs - double(kMaxHold.count()));
    case Regime::Wall:
      break;
  }
  // Wall regime: base plus elapsed time, or the base alone in StandsStill mode.
  return whenSilent_ == WhenSilent::FollowsWallClock ? baseMs_ + elapsedMs : baseMs_;
}

double PlayerClock::nowMs() const {
  std::lock_guard lock(mutex_);
  return currentMsLocked(WallClock::now());
}

void PlayerClock::hold() {
  std::lock_guard lock(mutex_);
  const WallClock::time_point now = WallClock::now();
  baseMs_ = currentMsLocked(now);
  since_ = now;
  if (whenSilent_ == WhenSilent::FollowsWallClock) regime_ = Regime::Held;
  rendering_ = false;
}

void PlayerClock::release() {
  std::lock_guard lock(mutex_);
  const WallClock::time_point now = WallClock::now();
  baseMs_ = currentMsLocked(now);
  since_ = now;
  regime_ = Regime::Wall;
  rendering_ = false;
}

double PlayerClock::renderPositionMs() {
  // Only the first call after hold or release takes the lock; later calls read the rendering
  // thread's own copies without locking.
  if (!rendering_.load(std::memory_order_acquire)) {
    std::lock_guard lock(mutex_);
    baseMs_ = currentMsLocked(WallClock::now());
    framesAtBase_ = frames_.load(std::memory_order_acquire);
    regime_ = Regime::Samples;
    renderBaseMs_ = baseMs_;
    renderFramesAtBase_ = framesAtBase_;
    rendering_ = true;
  }
  return renderBaseMs_ + double(frames_.load(std::memory_order_relaxed) - renderFramesAtBase_) * msPerFrame_;
}

void PlayerClock::advance(int frames) { frames_.fetch_add(frames, std::memory_order_release); }
