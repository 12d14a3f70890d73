#pragma once

#include "sound/AudioOutput.h"

#include <mutex>

// An audio source that passes the rendering on to another until it is detached, and renders
// silence after. A device whose driver thread may outlive the wish to close it (stuck in a sound
// server that stopped answering) pulls from one of these: once detached, that thread can never
// reach the synthesizer again, whenever it wakes up, and another device may render meanwhile.
class DetachableSource : public AudioSource {
 public:
  explicit DetachableSource(AudioSource& target) : sampleRate_(target.sampleRate()), target_(&target) {}

  int sampleRate() const override { return sampleRate_; }
  void render(int frames, float* left, float* right) override;

  // Returns once a render in progress has finished; no render reaches the target after.
  void detach();

 private:
  const int sampleRate_;
  std::mutex mutex_;  // held for one render: taken by one thread each period, never contended but at detach
  AudioSource* target_;
};
