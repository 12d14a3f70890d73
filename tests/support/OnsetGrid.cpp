#include "OnsetGrid.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace OnsetGrid {

Summary summary(std::vector<double> values) {
  Summary s;
  if (values.empty()) return s;
  std::sort(values.begin(), values.end());
  s.count = static_cast<int>(values.size());
  s.min = values.front();
  s.max = values.back();
  s.median = values[values.size() / 2];
  s.p99 = values[std::min(values.size() - 1, values.size() * 99 / 100)];
  return s;
}

namespace {

// How far each offset lies from the median offset: the grid's own latency does not count.
Summary aroundMedian(const std::vector<double>& offsets) {
  if (offsets.empty()) return {};
  std::vector<double> sorted = offsets;
  std::sort(sorted.begin(), sorted.end());
  const double offset = sorted[sorted.size() / 2];
  std::vector<double> result;
  for (double o : offsets) result.push_back(std::fabs(o - offset));
  return summary(result);
}

}  // namespace

Summary deviations(const std::vector<int>& onsetFrames, int sampleRate, double periodMs) {
  std::vector<double> offsets;
  for (int frame : onsetFrames) {
    const double ms = (frame - onsetFrames.front()) * 1000.0 / sampleRate;
    offsets.push_back(ms - std::round(ms / periodMs) * periodMs);
  }
  return aroundMedian(offsets);
}

Summary deviationsOnGrid(const std::vector<int>& onsetFrames, int sampleRate, double periodMs, int notes,
                         double windowMs) {
  if (onsetFrames.empty()) return {};
  std::vector<double> offsets;
  const double first = onsetFrames.front() * 1000.0 / sampleRate;
  for (int i = 0; i < notes; ++i) {
    const double expected = first + i * periodMs;
    double best = windowMs + 1;
    for (int frame : onsetFrames) {
      const double off = frame * 1000.0 / sampleRate - expected;
      if (std::fabs(off) < std::fabs(best)) best = off;
    }
    if (std::fabs(best) <= windowMs) offsets.push_back(best);
  }
  return aroundMedian(offsets);
}

void print(const char* what, const Summary& s, const char* unit) {
  std::printf("  %-44s n %4d  median %8.3f  p99 %8.3f  max %8.3f %s\n", what, s.count, s.median, s.p99, s.max, unit);
}

}  // namespace OnsetGrid
