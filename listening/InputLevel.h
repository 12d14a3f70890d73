#pragma once

#include <cstddef>

// The input's level, block by block (kBlockSeconds, about 20 a second): its peak and RMS in dBFS,
// and a judgement a learner can act on: too quiet to follow, or clipping.
class InputLevel {
 public:
  static constexpr double kBlockSeconds = 0.05;
  static constexpr double kSilenceDbfs = -120;  // what a block of zeros reads
  // Too quiet: no block louder than kTooQuietDbfs (RMS) for kQuietSeconds. A voice a hand's width
  // from a laptop microphone reads about -30 dBFS; the tracker hears down to -60.
  static constexpr double kTooQuietDbfs = -50;
  static constexpr double kQuietSeconds = 2.0;
  // Clipping: a peak at full scale, told for kClippingSeconds after it.
  static constexpr double kClippingPeak = 0.995;
  static constexpr double kClippingSeconds = 1.0;

  enum class Judgement { Fine, TooQuiet, Clipping };

  struct Block {
    double peakDbfs = kSilenceDbfs;
    double rmsDbfs = kSilenceDbfs;
    Judgement judgement = Judgement::Fine;
  };

  explicit InputLevel(int sampleRate);

  // Adds samples (full scale 1); returns true when they complete a block, written to `block`.
  bool add(const float* samples, std::size_t count, Block& block);
  // The input was not listened to for a while (silence put in its place): that is no sign of a
  // quiet input, so the quiet time starts again.
  void forgetQuiet() { quietSeconds_ = 0; }

 private:
  static double dbfs(double value);

  std::size_t blockFrames_;
  std::size_t framesInBlock_ = 0;
  double peak_ = 0;
  double squares_ = 0;
  double quietSeconds_ = 0;
  double sinceClipSeconds_ = kClippingSeconds;
};
