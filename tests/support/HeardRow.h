#pragma once

#include <vector>

// A row of notes on a fixed grid as found in a recording (mono float audio): where each note
// starts, and the pitch it sounds. Positions are in frames.
namespace HeardRow {

// The first onset from silence starts the grid; each later note is the first attack in a short
// stretch around its place on the grid, short enough that the tail of the note before cannot
// hide it. -1 for a note with no attack near its place.
std::vector<int> onsets(const std::vector<float>& sound, int sampleRate, int notes, double periodMs);

// The fundamental of the note starting at `onset`, measured in the second half of its period, when
// the previous note's release has died away, and searched within a fifth of `expectedHz`, so that
// the blend of two tails cannot pass for a low common tone.
double pitchHz(const std::vector<float>& sound, int sampleRate, int onset, double periodMs, double expectedHz);

}  // namespace HeardRow
