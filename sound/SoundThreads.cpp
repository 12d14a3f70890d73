/*
 * Keeps one process-wide count under a mutex. Each live Member adds one, and leave() takes it away
 * once and wakes waitUntilNone(), which returns true at once when the count is already zero.
 */
#include "sound/SoundThreads.h"

#include <condition_variable>
#include <mutex>

namespace {
std::mutex mutex;
std::condition_variable changed;
int count = 0;
}  // namespace

namespace SoundThreads {

Member::Member() {
  std::lock_guard lock(mutex);
  ++count;
}

void Member::leave() {
  if (!active_) return;
  active_ = false;
  std::lock_guard lock(mutex);
  --count;
  changed.notify_all();
}

int running() {
  std::lock_guard lock(mutex);
  return count;
}

bool waitUntilNone(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex);
  return changed.wait_for(lock, timeout, [] { return count == 0; });
}

}  // namespace SoundThreads
