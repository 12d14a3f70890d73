/*
 * Each sample feeds a running peak and sum of squares. When blockFrames_ samples have gathered,
 * these become a Block, the quiet and clipping clocks move on, and the sums start again. One call
 * may complete several blocks, but only the last is written.
 */
#include "listening/InputLevel.h"

#include <algorithm>
#include <cmath>

InputLevel::InputLevel(int sampleRate)
    : blockFrames_(std::max<std::size_t>(1, std::size_t(std::lround(sampleRate * kBlockSeconds)))) {}

double InputLevel::dbfs(double value) { return value > 0 ? std::max(kSilenceDbfs, 20 * std::log10(value)) : kSilenceDbfs; }

bool InputLevel::add(const float* samples, std::size_t count, Block& block) {
  bool completed = false;
  for (std::size_t i = 0; i < count; ++i) {
    const double sample = std::abs(double(samples[i]));
    peak_ = std::max(peak_, sample);
    squares_ += sample * sample;
    if (++framesInBlock_ < blockFrames_) continue;
    block.peakDbfs = dbfs(peak_);
    block.rmsDbfs = dbfs(std::sqrt(squares_ / double(framesInBlock_)));
    quietSeconds_ = block.rmsDbfs < kTooQuietDbfs ? quietSeconds_ + kBlockSeconds : 0;
    sinceClipSeconds_ = peak_ >= kClippingPeak ? 0 : sinceClipSeconds_ + kBlockSeconds;
    // Clipping wins over too quiet, and lasts about 20 blocks after the clipped one.
    block.judgement = sinceClipSeconds_ < kClippingSeconds ? Judgement::Clipping
                      : quietSeconds_ >= kQuietSeconds    ? Judgement::TooQuiet
                                                          : Judgement::Fine;
    completed = true;
    framesInBlock_ = 0;
    peak_ = squares_ = 0;
  }
  return completed;
}
