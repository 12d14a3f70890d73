#pragma once

#include "listening/FourierTransform.h"

#include <complex>
#include <cstddef>
#include <vector>

// One dip of the normalised difference function that a threshold would pick: its period in
// samples (refined between lags) and how likely it is the period, from the thresholds that pick it.
struct PeriodCandidate {
  double lag = 0;
  double probability = 0;
  double depth = 1;  // the normalised difference at the dip: 0 is perfectly periodic
};

// The YIN analysis of one frame (de Cheveigné and Kawahara, 2002), with the threshold taken as a
// distribution rather than one value (Mauch and Dixon, 2014): the frame's first half is compared
// with itself shifted by each lag; the difference, normalised by its running mean, dips near zero
// at the period and its multiples. Each threshold picks the first dip below it; a dip's
// probability is the prior weight of the thresholds that pick it. What is left over (thresholds
// below every dip) is the chance the frame has no pitch.
class YinFrameAnalysis {
 public:
  // frameSize: a power of two; lags are looked at from minLag to maxLag (both below frameSize / 2).
  YinFrameAnalysis(std::size_t frameSize, std::size_t minLag, std::size_t maxLag);

  std::size_t frameSize() const { return frameSize_; }

  // Analyses frameSize samples; the candidates come in the order of their lags.
  const std::vector<PeriodCandidate>& analyse(const float* frame);

  // Of the last frame analysed, for lags 0 .. frameSize / 2 - 1.
  const std::vector<double>& difference() const { return difference_; }
  const std::vector<double>& normalisedDifference() const { return normalised_; }

 private:
  void computeDifference(const float* frame);
  void normalise();
  void findCandidates();
  double refinedLag(std::size_t lag) const;

  std::size_t frameSize_;
  std::size_t window_;
  std::size_t minLag_;
  std::size_t maxLag_;
  FourierTransform fft_;
  std::vector<std::complex<double>> spectrum_;
  std::vector<std::complex<double>> product_;
  std::vector<double> squaresBefore_;  // running sum of the squared samples
  std::vector<double> difference_;
  std::vector<double> normalised_;
  std::vector<PeriodCandidate> candidates_;
};
