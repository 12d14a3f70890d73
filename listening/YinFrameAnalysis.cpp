#include "listening/YinFrameAnalysis.h"

#include "listening/ThresholdPrior.h"

#include <algorithm>
#include <cassert>
#include <cmath>

YinFrameAnalysis::YinFrameAnalysis(std::size_t frameSize, std::size_t minLag, std::size_t maxLag)
    : frameSize_(frameSize), window_(frameSize / 2), minLag_(std::max<std::size_t>(minLag, 2)),
      maxLag_(maxLag), fft_(frameSize), spectrum_(frameSize), product_(frameSize),
      squaresBefore_(frameSize + 1), difference_(frameSize / 2), normalised_(frameSize / 2) {
  assert(maxLag_ + 1 < window_ && minLag_ < maxLag_);
}

const std::vector<PeriodCandidate>& YinFrameAnalysis::analyse(const float* frame) {
  computeDifference(frame);
  normalise();
  findCandidates();
  return candidates_;
}

// d(lag) = sum over the window of (x[j] - x[j + lag])^2 = e(0) + e(lag) - 2 r(lag), where e(lag)
// is the energy of the window shifted by lag and r(lag) the correlation of the window with the
// frame. r comes from one FFT of both signals packed as real and imaginary parts and one inverse:
// the window is zero past its end and the frame is the FFT's length, so for lags within the frame
// the circular correlation is the plain one.
void YinFrameAnalysis::computeDifference(const float* frame) {
  const std::size_t n = frameSize_;
  squaresBefore_[0] = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const double x = frame[i];
    spectrum_[i] = {i < window_ ? x : 0.0, x};
    squaresBefore_[i + 1] = squaresBefore_[i] + x * x;
  }
  fft_.forward(spectrum_);
  for (std::size_t k = 0; k < n; ++k) {
    const std::complex<double> z = spectrum_[k];
    const std::complex<double> mirror = std::conj(spectrum_[(n - k) % n]);
    const std::complex<double> windowPart = 0.5 * (z + mirror);
    const std::complex<double> framePart = std::complex<double>(0, -0.5) * (z - mirror);
    product_[k] = std::conj(windowPart) * framePart;
  }
  fft_.inverse(product_);
  const double windowEnergy = squaresBefore_[window_];
  for (std::size_t lag = 0; lag < window_; ++lag) {
    const double shiftedEnergy = squaresBefore_[lag + window_] - squaresBefore_[lag];
    difference_[lag] = std::max(0.0, windowEnergy + shiftedEnergy - 2 * product_[lag].real());
  }
}

// d'(lag) = d(lag) / (mean of d over 1 .. lag); 1 at lag 0 and wherever that mean is zero.
void YinFrameAnalysis::normalise() {
  normalised_[0] = 1;
  double sum = 0;
  for (std::size_t lag = 1; lag < window_; ++lag) {
    sum += difference_[lag];
    normalised_[lag] = sum > 0 ? difference_[lag] * double(lag) / sum : 1;
  }
}

void YinFrameAnalysis::findCandidates() {
  candidates_.clear();
  const ThresholdPrior& prior = ThresholdPrior::instance();
  double lowestSoFar = prior.highestThreshold();
  for (std::size_t lag = minLag_; lag <= maxLag_; ++lag) {
    const double value = normalised_[lag];
    const bool dip = value < normalised_[lag - 1] && value <= normalised_[lag + 1];
    if (!dip || value >= lowestSoFar) continue;
    // The thresholds above this dip and at most the lowest dip before it pick this one.
    const double probability = prior.weightBetween(value, lowestSoFar);
    lowestSoFar = value;
    if (probability > 0) candidates_.push_back({refinedLag(lag), probability, value});
  }
}

// The vertex of the parabola through the dip and its two neighbours, taken on the plain difference:
// the normalised one leans with its running mean, which pulls its dip off the period (by several
// lags where the dip is broad, as for a low sine), so the lag first slides down to the plain dip.
double YinFrameAnalysis::refinedLag(std::size_t lag) const {
  while (lag > 1 && difference_[lag - 1] < difference_[lag]) --lag;
  while (lag + 2 < window_ && difference_[lag + 1] < difference_[lag]) ++lag;
  const double before = difference_[lag - 1];
  const double at = difference_[lag];
  const double after = difference_[lag + 1];
  const double curvature = before - 2 * at + after;
  if (curvature <= 0) return double(lag);
  const double shift = 0.5 * (before - after) / curvature;
  return double(lag) + std::clamp(shift, -0.5, 0.5);
}
