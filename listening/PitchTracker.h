#pragma once

#include "listening/PitchFrame.h"
#include "listening/PitchPath.h"
#include "listening/YinFrameAnalysis.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Follows the pitch of one voice or instrument in a mono stream, a frame every hop.
//
// A frame is 2048 samples at 44.1 or 48 kHz (4096 above): its first half is compared with itself
// at every lag up to half the frame, so the lowest pitch, 60 Hz (a period of 735 samples at
// 44.1 kHz, 800 at 48 kHz), still fits with a little room. The hop is an eighth of the frame
// (256 samples, 5.8 ms at 44.1 kHz): fine enough that a note is known a few milliseconds after it
// has held steady, and cheap, since one frame costs two FFTs of the frame's length.
//
// Each frame is told at once, its likeliest candidate (FrameByFrame). With FixedLagPath the
// candidates go through PitchPath, which picks among them the one that continues the line, and a
// frame is told PitchPath::kLagSeconds after it is heard: not the default, as on the listening
// corpus it finds more notes right overall but fewer of one voice patch's (benchmarks/2026-12-13-pitch.txt).
class PitchTracker {
 public:
  enum class Decoding { FixedLagPath, FrameByFrame };

  static constexpr double kLowestHz = 60;
  static constexpr double kHighestHz = 1500;
  // A frame quieter than this (-60 dBFS) has no pitch.
  static constexpr double kQuietestRms = 0.001;

  explicit PitchTracker(int sampleRate, Decoding decoding = Decoding::FrameByFrame);

  int sampleRate() const { return sampleRate_; }
  std::size_t frameSize() const { return analysis_.frameSize(); }
  std::size_t hopSize() const { return hopSize_; }
  double hopSeconds() const { return double(hopSize_) / sampleRate_; }
  // How much has been pushed, in seconds: the time "now" for whoever feeds the tracker.
  double secondsHeard() const { return double(samplesHeard_) / sampleRate_; }

  // Appends a frame to `frames` for every hop the new samples complete. Full scale is 1 or 32768.
  void push(const float* samples, std::size_t count, std::vector<PitchFrame>& frames);
  void push(const std::int16_t* samples, std::size_t count, std::vector<PitchFrame>& frames);

  // The sound has ended: tells the frames still waiting for the path.
  void finish(std::vector<PitchFrame>& frames);
  // Forgets what was heard: the next sample starts a new stream at time 0.
  void reset();

 private:
  void analysePending(std::vector<PitchFrame>& frames);
  PitchPath::Heard analyseFrame(const float* frame);

  int sampleRate_;
  std::size_t hopSize_;
  Decoding decoding_;
  YinFrameAnalysis analysis_;
  PitchPath path_;
  std::vector<float> pending_;
  std::size_t pendingStart_ = 0;  // the stream position of pending_[0]
  std::size_t samplesHeard_ = 0;
};
