#include "listening/ThresholdPrior.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kShapeA = 2.0;
constexpr double kShapeB = 34.0 / 3.0;  // mean kShapeA / (kShapeA + kShapeB) = 0.15
}  // namespace

const ThresholdPrior& ThresholdPrior::instance() {
  static const ThresholdPrior prior;
  return prior;
}

ThresholdPrior::ThresholdPrior() {
  std::array<double, kSteps + 1> density{};
  double total = 0;
  for (int i = 1; i <= kSteps; ++i) {
    const double s = double(i) / kSteps;
    density[i] = std::pow(s, kShapeA - 1) * std::pow(1 - s, kShapeB - 1);
    total += density[i];
  }
  for (int i = 1; i <= kSteps; ++i) cumulative_[i] = cumulative_[i - 1] + density[i] / total;
}

double ThresholdPrior::weightUpTo(double threshold) const {
  const int index = std::clamp(int(std::floor(threshold * kSteps + 1e-9)), 0, kSteps);
  return cumulative_[index];
}

double ThresholdPrior::weightBetween(double low, double high) const {
  return high > low ? std::max(0.0, weightUpTo(high) - weightUpTo(low)) : 0.0;
}
