#pragma once

#include <cmath>

// A note heard: where it starts and ends and its pitch, the median of its frames.
struct SungNote {
  int number = 0;  // counts the notes of a stream from 1; a note is told twice under one number
  double startSeconds = 0;
  double endSeconds = 0;  // its last pitched frame so far; final once ended
  double midi = 0;        // the MIDI note number with a fraction: 60.18 is C4, 18 cents sharp
  bool settled = false;  // told again once it has lasted a while: its pitch is surer
  bool ended = false;

  int nearestMidi() const { return int(std::lround(midi)); }
  int pitchClass() const { return ((nearestMidi() % 12) + 12) % 12; }  // C = 0 … B = 11
  // How far from the nearest equal-tempered note, -50 .. +50.
  double cents() const { return 100.0 * (midi - nearestMidi()); }
};
