#pragma once

#include <vector>

// How far note onsets found in a sound lie from a tempo's grid, for the benchmarks.
namespace OnsetGrid {

struct Summary {
  int count = 0;
  double min = 0, median = 0, p99 = 0, max = 0;
};

Summary summary(std::vector<double> values);

// How far each onset lies from its nearest place on the grid offset + k * period, in ms; the offset
// is the median over all onsets, so one late first note does not shift every figure, and a note the
// detector missed does not shift the ones after it.
Summary deviations(const std::vector<int>& onsetFrames, int sampleRate, double periodMs);

// The same for a row of `notes` notes from silence: the first onset starts the grid, and each later
// note is the onset nearest its place within `windowMs` (none there: missed, not counted). Clicks
// and dropouts elsewhere are not taken for notes.
Summary deviationsOnGrid(const std::vector<int>& onsetFrames, int sampleRate, double periodMs, int notes,
                         double windowMs);

void print(const char* what, const Summary& s, const char* unit);

}  // namespace OnsetGrid
