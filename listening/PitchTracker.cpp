#include "listening/PitchTracker.h"

#include <algorithm>
#include <cmath>

namespace {
std::size_t frameSizeFor(int sampleRate) { return sampleRate > 50000 ? 4096 : 2048; }
}  // namespace

PitchTracker::PitchTracker(int sampleRate, Decoding decoding)
    : sampleRate_(sampleRate), hopSize_(frameSizeFor(sampleRate) / 8), decoding_(decoding),
      analysis_(frameSizeFor(sampleRate), std::size_t(std::floor(sampleRate / kHighestHz)),
                std::size_t(std::ceil(sampleRate / kLowestHz))),
      path_(kLowestHz, kHighestHz, hopSeconds()) {
  pending_.reserve(2 * frameSize());
}

void PitchTracker::push(const float* samples, std::size_t count, std::vector<PitchFrame>& frames) {
  pending_.insert(pending_.end(), samples, samples + count);
  samplesHeard_ += count;
  analysePending(frames);
}

void PitchTracker::push(const std::int16_t* samples, std::size_t count, std::vector<PitchFrame>& frames) {
  for (std::size_t i = 0; i < count; ++i) pending_.push_back(float(samples[i]) / 32768.0f);
  samplesHeard_ += count;
  analysePending(frames);
}

void PitchTracker::finish(std::vector<PitchFrame>& frames) { path_.finish(frames); }

void PitchTracker::reset() {
  path_.reset();
  pending_.clear();
  pendingStart_ = 0;
  samplesHeard_ = 0;
}

void PitchTracker::analysePending(std::vector<PitchFrame>& frames) {
  std::size_t offset = 0;
  while (pending_.size() - offset >= frameSize()) {
    PitchPath::Heard heard = analyseFrame(pending_.data() + offset);
    const double start = double(pendingStart_ + offset) / sampleRate_;
    heard.frame.seconds += start;
    for (PitchCandidate& candidate : heard.candidates) candidate.seconds += start;
    if (decoding_ == Decoding::FrameByFrame) frames.push_back(heard.frame);
    else path_.push(std::move(heard), frames);
    offset += hopSize_;
  }
  pending_.erase(pending_.begin(), pending_.begin() + std::ptrdiff_t(offset));
  pendingStart_ += offset;
}

PitchPath::Heard PitchTracker::analyseFrame(const float* samples) {
  PitchPath::Heard heard;
  PitchFrame& frame = heard.frame;
  double energy = 0;
  for (std::size_t i = 0; i < frameSize(); ++i) energy += double(samples[i]) * samples[i];
  frame.rms = std::sqrt(energy / double(frameSize()));

  // A frame's time is the middle of the samples compared: the window and the window one period
  // on. A frame without a pitch takes a middling period.
  const auto middleFor = [this](double period) { return 0.5 * (double(frameSize()) / 2 + period) / sampleRate_; };
  const std::vector<PeriodCandidate>& candidates = analysis_.analyse(samples);
  const PeriodCandidate* likeliest = nullptr;
  for (const PeriodCandidate& candidate : candidates) {
    frame.voicedProbability += candidate.probability;
    if (!likeliest || candidate.probability > likeliest->probability) likeliest = &candidate;
  }
  double period = double(frameSize()) / 4;
  if (likeliest && frame.rms >= kQuietestRms) {
    frame.hz = sampleRate_ / likeliest->lag;
    period = likeliest->lag;
    for (const PeriodCandidate& candidate : candidates)
      heard.candidates.push_back({sampleRate_ / candidate.lag, candidate.probability, middleFor(candidate.lag)});
  }
  frame.seconds = middleFor(period);
  return heard;
}
