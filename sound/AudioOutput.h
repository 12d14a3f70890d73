#pragma once

#include <QString>

#include <functional>
#include <memory>

// What an audio output plays: stereo sound rendered on the output's own thread, `frames` frames
// into each of `left` and `right`.
class AudioSource {
 public:
  virtual ~AudioSource() = default;
  virtual int sampleRate() const = 0;
  virtual void render(int frames, float* left, float* right) = 0;
};

// An open audio device. It pulls sound from its source for as long as it exists; destroying it
// stops the pulling before the destructor returns. A device that goes away while open (the sound
// server quits) simply stops pulling.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
};

// Opens a device playing `source`, or returns null and puts the reason in `failure` (technical
// words, for the standard error stream). Called on the player's worker thread; it may block.
using AudioOutputFactory =
    std::function<std::unique_ptr<AudioOutput>(AudioSource& source, QString* failure)>;
