#include "support/AudioAnalysis.h"

#include <algorithm>
#include <cmath>
#include <complex>

namespace {

// Magnitude of the Hann-windowed spectrum of x[0, count) at `hz`.
double magnitudeAt(const float* x, int count, double hz, int sampleRate) {
  const std::complex<double> step = std::polar(1.0, -2.0 * M_PI * hz / sampleRate);
  std::complex<double> phasor = 1.0, sum = 0.0;
  for (int i = 0; i < count; ++i) {
    const double window = 0.5 - 0.5 * std::cos(2.0 * M_PI * i / count);
    sum += window * double(x[i]) * phasor;
    phasor *= step;
  }
  return std::abs(sum);
}

// Refines a period-based estimate in the spectrum: the frequency within +-3 % whose first four
// harmonics hold the most energy. Period estimates on real strings drift sharp because their
// upper partials are stretched; the lowest partials are nearly harmonic.
double refineInSpectrum(const float* x, int count, double coarse, int sampleRate) {
  constexpr int kHarmonics = 4, kSteps = 120;
  std::vector<double> score(kSteps + 1);
  for (int s = 0; s <= kSteps; ++s) {
    const double hz = coarse * (0.97 + 0.06 * s / kSteps);
    for (int h = 1; h <= kHarmonics && h * hz < 0.45 * sampleRate; ++h)
      score[s] += magnitudeAt(x, count, h * hz, sampleRate);
  }
  const int best = static_cast<int>(std::max_element(score.begin(), score.end()) - score.begin());
  double position = best;
  if (best > 0 && best < kSteps) {
    const double a = score[best - 1], b = score[best], c = score[best + 1];
    const double curvature = a - 2.0 * b + c;
    if (curvature < 0.0) position += 0.5 * (a - c) / curvature;
  }
  return coarse * (0.97 + 0.06 * position / kSteps);
}

}  // namespace

double AudioAnalysis::fundamentalHz(const std::vector<float>& samples, int sampleRate, int begin, int count,
                                    double minHz, double maxHz, double threshold) {
  if (begin < 0 || count <= 0 || sampleRate <= 0 || minHz <= 0 || maxHz <= minHz) return 0.0;
  count = std::min<long long>(count, static_cast<long long>(samples.size()) - begin);
  const int maxLag = static_cast<int>(std::ceil(sampleRate / minHz));
  const int minLag = std::max(2, static_cast<int>(std::floor(sampleRate / maxHz)));
  const int window = count - maxLag - 1;
  if (window < maxLag) return 0.0;

  const float* x = samples.data() + begin;
  // difference[lag] = sum over the window of (x[j] - x[j + lag])^2
  std::vector<double> normalised(static_cast<size_t>(maxLag) + 2, 1.0);
  double running = 0.0;
  for (int lag = 1; lag <= maxLag + 1; ++lag) {
    double d = 0.0;
    for (int j = 0; j < window; ++j) {
      const double diff = double(x[j]) - double(x[j + lag]);
      d += diff * diff;
    }
    running += d;
    normalised[lag] = running > 0.0 ? d * lag / running : 1.0;
  }

  int best = -1;
  for (int lag = minLag; lag <= maxLag; ++lag) {
    if (normalised[lag] < threshold) {
      while (lag + 1 <= maxLag && normalised[lag + 1] < normalised[lag]) ++lag;
      best = lag;
      break;
    }
  }
  if (best < 0) {  // no clear dip: take the deepest one, if it is a dip at all
    best = static_cast<int>(std::min_element(normalised.begin() + minLag, normalised.begin() + maxLag + 1) -
                            normalised.begin());
    if (normalised[best] > 0.5) return 0.0;
  }

  double lag = best;
  if (best > 1 && best <= maxLag) {
    const double a = normalised[best - 1], b = normalised[best], c = normalised[best + 1];
    const double curvature = a - 2.0 * b + c;
    if (curvature > 0.0) lag += 0.5 * (a - c) / curvature;
  }
  return refineInSpectrum(x, count, sampleRate / lag, sampleRate);
}

double AudioAnalysis::rms(const std::vector<float>& samples, int begin, int count) {
  const long long from = std::max(0, begin);
  const long long to = std::min<long long>(static_cast<long long>(samples.size()), (long long)begin + count);
  if (to <= from) return 0.0;
  double sum = 0.0;
  for (long long i = from; i < to; ++i) sum += double(samples[i]) * samples[i];
  return std::sqrt(sum / double(to - from));
}

double AudioAnalysis::peak(const std::vector<float>& samples, int begin, int count) {
  const long long from = std::max(0, begin);
  const long long to = std::min<long long>(static_cast<long long>(samples.size()), (long long)begin + count);
  double most = 0.0;
  for (long long i = from; i < to; ++i) most = std::max(most, double(std::fabs(samples[i])));
  return most;
}

std::vector<int> AudioAnalysis::onsets(const std::vector<float>& samples, int sampleRate, double minLevel,
                                       double ratio, double windowMs, double minGapMs) {
  constexpr int kHop = 32;
  // The slope rather than the signal: a new attack is rich in high partials, while the tail of a
  // released note has lost them, so the rise stands out even when the notes overlap.
  std::vector<float> slope(samples.size());
  for (size_t i = 1; i < samples.size(); ++i) slope[i] = samples[i] - samples[i - 1];
  const int hops = static_cast<int>(samples.size() / kHop);
  const int windowHops = std::max(1, static_cast<int>(std::lround(windowMs * 1e-3 * sampleRate / kHop)));
  const int minGap = std::max(1, static_cast<int>(std::lround(minGapMs * 1e-3 * sampleRate / kHop)));
  // hop[k]: level of hop k alone; level[k]: level of the window of hops ending with hop k.
  std::vector<double> hop(static_cast<size_t>(hops)), level(static_cast<size_t>(hops));
  double energy = 0.0;
  for (int k = 0; k < hops; ++k) {
    hop[k] = rms(slope, k * kHop, kHop);
    energy += hop[k] * hop[k];
    if (k >= windowHops) energy -= hop[k - windowHops] * hop[k - windowHops];
    level[k] = std::sqrt(std::max(0.0, energy / windowHops));
  }

  std::vector<int> found;
  for (int k = 0; k < hops; ++k) {
    if (level[k] < minLevel) continue;
    double before = 0.0;  // the loudest window that ended before this one began
    for (int j = std::max(0, k - 2 * windowHops); j <= k - windowHops; ++j) before = std::max(before, level[j]);
    if (level[k] <= ratio * before) continue;
    // The rise lies within this window: the note starts at its first hop clearly above what went before.
    const double threshold = std::max(1.5 * before, minLevel);
    int start = std::max(0, k - windowHops + 1);
    while (start < k && hop[start] < threshold) ++start;
    found.push_back(start * kHop);
    k = start + minGap - 1;
  }
  return found;
}

double AudioAnalysis::noteHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }
