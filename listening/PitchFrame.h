#pragma once

#include <cmath>

// What the pitch tracker heard in one frame.
struct PitchFrame {
  // The middle of the stretch of sound the pitch was heard in, from the first sample heard: with the
  // period it moves a little within the frame, so a moving pitch is placed where it was.
  double seconds = 0;
  // A frame is taken as pitched when its pitch is at least this likely.
  static constexpr double kVoicedProbability = 0.5;

  double hz = 0;                 // the likeliest pitch; 0 when none at all, or the frame is too quiet
  double voicedProbability = 0;  // how likely the frame is pitched at all, 0 .. 1
  double rms = 0;                // the frame's level, full scale = 1

  bool voiced() const { return hz > 0 && voicedProbability >= kVoicedProbability; }
  // The pitch as a MIDI note number with a fraction: 69 is A 440 Hz, 69.5 a quarter tone above.
  double midi() const { return 69.0 + 12.0 * std::log2(hz / 440.0); }
};
