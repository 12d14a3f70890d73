#include "engine/GraphGeometry.h"

#include <algorithm>
#include <cmath>

namespace GraphGeometry {

namespace {
int component(double value) { return std::clamp(static_cast<int>(value), 0, 255); }
}  // namespace

double scaleFactor(Kind kind) { return kind == Kind::Percentage ? 1.0 : 0.1666; }

const ResultsSeries::Series& valuesOf(const ResultsSeries& results, int graph) {
  switch (graph) {
    case 0: return results.Scores();
    case 1: return results.TimeTo100s();
    case 2: return results.AverageScores();
    default: return results.Average100s();
  }
}

EntryWindow entryWindow(int counter) {
  if (counter >= kSlots) return {counter - kSlots, kSlots};
  return {0, std::max(counter, 0)};
}

// The products are evaluated left to right in doubles, so row 110 gives 254 red, not 255.
Rgb lineColour(int row) {
  const double fromTop = row - 10;
  return {component(fromTop * 2.55), component(200 - fromTop * 200 * 0.01), 0};
}

Rgb dotColour(double height) {
  const double below = 100 - height;
  return {component(below * 2.55), component(255 - below * 200 * 0.01), 0};
}

std::vector<int> gridRows(double step, int height) {
  std::vector<int> rows;
  if (step <= 0) return rows;
  double y = height - 10;
  while (y > 0) {
    y -= step;
    rows.push_back(static_cast<int>(y));
  }
  return rows;
}

// The sine runs from -1.53 to 1.7 over the 20 steps: the curve leaves the first point almost flat,
// passes the middle height at j = 10 and flattens again just short of the second point.
int curvedStepRow(double m, double t, int j) {
  return static_cast<int>((m - t) * 0.5 * std::sin((j - 10) * 0.17) + (kBaseline - (m + t) * 0.5));
}

int straightStepRow(double m, double t, int j) { return static_cast<int>(kBaseline - (m + (t - m) * j * 0.05)); }

}  // namespace GraphGeometry
