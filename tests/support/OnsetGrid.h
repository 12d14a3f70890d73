#pragma once

#include <vector>

// How far note onsets found in a sound lie from a tempo's grid, for the benchmarks.
namespace OnsetGrid {

struct Summary {
  int count = 0;
  double min = 0, median = 0, p99 = 0, max = 0;
};

Summary summary(std::vector<double> values);

// |onset_i - (offset + i * period)| in ms, the offset chosen as the median of onset_i - i * period,
// so one late first note does not shift every figure.
Summary deviations(const std::vector<int>& onsetFrames, int sampleRate, double periodMs);

void print(const char* what, const Summary& s, const char* unit);

}  // namespace OnsetGrid
