#pragma once

#include <array>

// The prior over YIN's threshold: a beta distribution of mean 0.15 (shape 2, 34/3) on thresholds
// 0.01 .. 1.00 in steps of 0.01. Most weight lies on the usual thresholds 0.05 .. 0.3; a dip must be
// deep to take most of it, so noise, whose dips stay shallow, keeps its frames unvoiced.
class ThresholdPrior {
 public:
  static const ThresholdPrior& instance();

  double highestThreshold() const { return 1.0; }

  // The weight of the thresholds s with low < s <= high.
  double weightBetween(double low, double high) const;

 private:
  ThresholdPrior();
  double weightUpTo(double threshold) const;

  static constexpr int kSteps = 100;
  std::array<double, kSteps + 1> cumulative_{};  // weight of thresholds <= i / kSteps
};
