/*
 * Forwards each render to its target under a mutex, and writes silence into both channels once
 * detach has cleared the target.
 */
#include "sound/DetachableSource.h"

#include <algorithm>

void DetachableSource::render(int frames, float* left, float* right) {
  std::lock_guard lock(mutex_);
  if (target_) {
    target_->render(frames, left, right);
    return;
  }
  std::fill(left, left + frames, 0.0f);
  std::fill(right, right + frames, 0.0f);
}

void DetachableSource::detach() {
  std::lock_guard lock(mutex_);
  target_ = nullptr;
}
