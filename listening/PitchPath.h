#pragma once

#include "listening/PitchFrame.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// One reading of a frame's period that some YIN threshold would give: its pitch, how likely it is,
// and where in time the frame's samples compared at that period lie.
struct PitchCandidate {
  double hz = 0;
  double probability = 0;
  double seconds = 0;
};

// The second stage of the probabilistic YIN (Mauch and Dixon, 2014): a hidden Markov model whose
// states are pitch bins, each voiced or unvoiced, observed through the candidates of each frame and
// decoded by Viterbi. A pitch moves little from frame to frame and a voice seldom starts or stops,
// so a frame whose candidates are all faint (an ensemble's beating, a breathy voice) takes the
// candidate that continues the line around it. Frames surely pitched on their own are left as
// heard (see decide()).
//
// Decoding is online with a fixed lag: frame t is decided once frame t + lagFrames is in, by
// following the best path back from there. The answer comes lagFrames later, a bounded delay; the
// path chosen is the whole track's best path wherever paths have merged within the lag, as they
// nearly always have.
class PitchPath {
 public:
  static constexpr double kLagSeconds = 0.03;
  static constexpr int kBinsPerSemitone = 5;
  // Frame to frame a pitch moves at most kGlideSemitones along a line (vibrato and glides move far
  // less in one hop), or leaps anywhere with kLeapProbability (a step between notes).
  static constexpr double kGlideSemitones = 1.0;
  static constexpr double kLeapProbability = 0.002;
  static constexpr double kSwitchVoicingProbability = 0.01;
  // How far the candidates' own probabilities are trusted: what is left stays with "unvoiced".
  static constexpr double kCandidateTrust = 0.5;
  // A frame less surely pitched that lies on the path, at least this likely, is told as surely
  // pitched.
  static constexpr double kCarriedProbability = 0.3;

  // A frame as heard: its level and likeliest reading (the frame as the tracker alone would tell
  // it), and all its candidates.
  struct Heard {
    PitchFrame frame;
    std::vector<PitchCandidate> candidates;
  };

  PitchPath(double lowestHz, double highestHz, double hopSeconds);

  std::size_t lagFrames() const { return lagFrames_; }

  // Takes the next frame; appends the frame lagFrames back, decided, to `decided`.
  void push(Heard heard, std::vector<PitchFrame>& decided);
  // Decides the frames still waiting, as the sound has ended.
  void finish(std::vector<PitchFrame>& decided);
  void reset();

 private:
  int binOf(double hz) const;
  void observe(const Heard& heard);
  void step();
  int stateBack(std::size_t framesBack) const;
  PitchFrame decide(const Heard& heard, int state) const;

  double lowestMidi_;
  int bins_;
  int glideBins_;
  std::size_t lagFrames_;
  std::vector<float> glideLog_;        // log weight of a move by 0 .. glideBins_ bins along a line
  float leapLog_ = 0;
  std::vector<float> observation_;     // log likelihood of this frame in each state
  std::vector<float> best_;            // log probability of the best path into each state
  std::vector<float> next_;
  std::vector<std::vector<std::uint16_t>> cameFrom_;  // a ring of lagFrames_ + 1 frames
  std::vector<Heard> waiting_;                        // a ring of the same frames, as heard
  std::size_t framesIn_ = 0;
};
