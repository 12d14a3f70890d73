#include "listening/PitchPath.h"

#include <algorithm>
#include <cmath>


namespace {

// The likelihood left to a voiced state no candidate falls in: not zero, so a path held through a
// frame without a reading near it stays possible.
constexpr double kNoCandidate = 1e-5;

double midiOf(double hz) { return 69.0 + 12.0 * std::log2(hz / 440.0); }

std::size_t framesIn(double seconds, double hopSeconds) {
  return std::max<std::size_t>(1, std::size_t(std::ceil(seconds / hopSeconds - 1e-9)));
}

}  // namespace

PitchPath::PitchPath(double lowestHz, double highestHz, double hopSeconds)
    : lowestMidi_(midiOf(lowestHz)),
      bins_(int(std::ceil((midiOf(highestHz) - lowestMidi_) * kBinsPerSemitone)) + 1),
      glideBins_(int(std::lround(kGlideSemitones * kBinsPerSemitone))),
      lagFrames_(framesIn(kLagSeconds, hopSeconds)),
      observation_(2 * std::size_t(bins_)),
      best_(2 * std::size_t(bins_)),
      next_(2 * std::size_t(bins_)),
      cameFrom_(lagFrames_ + 1, std::vector<std::uint16_t>(2 * std::size_t(bins_))),
      waiting_(lagFrames_ + 1) {
  // A triangle over -glideBins_ .. glideBins_: a small move is likelier than a large one.
  double total = 0;
  for (int d = -glideBins_; d <= glideBins_; ++d) total += glideBins_ + 1 - std::abs(d);
  for (int d = 0; d <= glideBins_; ++d)
    glideLog_.push_back(float(std::log((1 - kLeapProbability) * (glideBins_ + 1 - d) / total)));
  leapLog_ = float(std::log(kLeapProbability / bins_));
}

int PitchPath::binOf(double hz) const {
  return std::clamp(int(std::lround((midiOf(hz) - lowestMidi_) * kBinsPerSemitone)), 0, bins_ - 1);
}

void PitchPath::reset() {
  framesIn_ = 0;
  for (Heard& heard : waiting_) heard = Heard{};
}

void PitchPath::push(Heard heard, std::vector<PitchFrame>& decided) {
  observe(heard);
  step();
  waiting_[framesIn_ % waiting_.size()] = std::move(heard);
  ++framesIn_;
  if (framesIn_ <= lagFrames_) return;
  const std::size_t frame = framesIn_ - 1 - lagFrames_;
  decided.push_back(decide(waiting_[frame % waiting_.size()], stateBack(lagFrames_)));
}

void PitchPath::finish(std::vector<PitchFrame>& decided) {
  const std::size_t undecided = std::min(framesIn_, lagFrames_);
  for (std::size_t back = undecided; back-- > 0;) {
    const std::size_t frame = framesIn_ - 1 - back;
    decided.push_back(decide(waiting_[frame % waiting_.size()], stateBack(back)));
  }
  reset();
}

// Voiced bin b: the trusted share of the candidates that fall in it. Unvoiced (any bin): what the
// candidates leave, spread over the bins.
void PitchPath::observe(const Heard& heard) {
  std::fill(observation_.begin(), observation_.begin() + bins_, 0.0f);
  double voiced = 0;
  for (const PitchCandidate& candidate : heard.candidates) {
    observation_[std::size_t(binOf(candidate.hz))] += float(kCandidateTrust * candidate.probability);
    voiced += kCandidateTrust * candidate.probability;
  }
  for (int b = 0; b < bins_; ++b)
    observation_[std::size_t(b)] = float(std::log(std::max<double>(observation_[std::size_t(b)], kNoCandidate)));
  const float unvoiced = float(std::log(std::max(1 - voiced, kNoCandidate) / bins_));
  std::fill(observation_.begin() + bins_, observation_.end(), unvoiced);
}

void PitchPath::step() {
  const std::size_t states = observation_.size();
  std::vector<std::uint16_t>& cameFrom = cameFrom_[framesIn_ % cameFrom_.size()];
  if (framesIn_ == 0) {
    best_ = observation_;
    std::fill(cameFrom.begin(), cameFrom.end(), 0);
    return;
  }
  const float stayLog = float(std::log(1 - kSwitchVoicingProbability));
  const float switchLog = float(std::log(kSwitchVoicingProbability));
  // The best state of each voicing, for a leap from anywhere.
  const auto bestVoiced = std::max_element(best_.begin(), best_.begin() + bins_) - best_.begin();
  const auto bestUnvoiced = std::max_element(best_.begin() + bins_, best_.end()) - best_.begin();
  for (std::size_t state = 0; state < states; ++state) {
    const bool voiced = state < std::size_t(bins_);
    const int bin = int(voiced ? state : state - std::size_t(bins_));
    const std::size_t sameBase = voiced ? 0 : std::size_t(bins_);
    const std::size_t otherBase = voiced ? std::size_t(bins_) : 0;
    const auto leapSame = std::size_t(voiced ? bestVoiced : bestUnvoiced);
    const auto leapOther = std::size_t(voiced ? bestUnvoiced : bestVoiced);
    float top = best_[leapSame] + leapLog_ + stayLog;
    std::size_t from = leapSame;
    if (best_[leapOther] + leapLog_ + switchLog > top) {
      top = best_[leapOther] + leapLog_ + switchLog;
      from = leapOther;
    }
    const int low = std::max(0, bin - glideBins_), high = std::min(bins_ - 1, bin + glideBins_);
    for (int b = low; b <= high; ++b) {
      const float glide = glideLog_[std::size_t(std::abs(b - bin))];
      const float same = best_[sameBase + std::size_t(b)] + glide + stayLog;
      if (same > top) {
        top = same;
        from = sameBase + std::size_t(b);
      }
      const float other = best_[otherBase + std::size_t(b)] + glide + switchLog;
      if (other > top) {
        top = other;
        from = otherBase + std::size_t(b);
      }
    }
    next_[state] = top + observation_[state];
    cameFrom[state] = std::uint16_t(from);
  }
  // Kept near zero, so that long streams do not wear out the floats' range.
  const float highest = *std::max_element(next_.begin(), next_.end());
  for (std::size_t state = 0; state < states; ++state) best_[state] = next_[state] - highest;
}

// The state framesBack frames before the newest on the best path into the newest.
int PitchPath::stateBack(std::size_t framesBack) const {
  std::size_t state = std::size_t(std::max_element(best_.begin(), best_.end()) - best_.begin());
  for (std::size_t i = 0; i < framesBack; ++i)
    state = cameFrom_[(framesIn_ - 1 - i) % cameFrom_.size()][state];
  return int(state);
}

// A frame surely pitched on its own is told as heard: the path, which follows the likeliest line,
// would also carry a fading note's steady subharmonic on. A less sure frame the path finds voiced
// takes the candidate in the path's bin and, when likely enough, is told as surely pitched: a
// stretch of an ensemble's beating or a breathy voice on the line of a note.
PitchFrame PitchPath::decide(const Heard& heard, int state) const {
  PitchFrame frame = heard.frame;
  if (state >= bins_ || frame.voicedProbability >= PitchFrame::kVoicedProbability) return frame;
  const PitchCandidate* nearest = nullptr;
  int nearestDistance = glideBins_ + 1;
  for (const PitchCandidate& candidate : heard.candidates) {
    const int distance = std::abs(binOf(candidate.hz) - state);
    if (distance < nearestDistance) {
      nearestDistance = distance;
      nearest = &candidate;
    }
  }
  if (!nearest) return frame;
  frame.hz = nearest->hz;
  frame.seconds = nearest->seconds;
  if (frame.voicedProbability >= kCarriedProbability) frame.voicedProbability = PitchFrame::kVoicedProbability;
  return frame;
}
