#pragma once

#include <vector>

// Measurements on mono float audio for the sound tests: the fundamental of a note, its level, and
// where notes start. Positions and lengths are in frames.
class AudioAnalysis {
 public:
  // The fundamental frequency of samples[begin, begin + count) in Hz, by the YIN method: the lag
  // at which the signal best repeats itself (cumulative-mean-normalised difference function, first
  // dip under `threshold`), then refined in the spectrum to the frequency whose first four
  // harmonics are strongest (within 3 % of the period estimate). Finds the fundamental even when it
  // is weak, as in low piano notes, and is not pulled sharp by stretched upper partials. 0 when
  // nothing in [minHz, maxHz] repeats or the window is too short (more than two periods of minHz).
  static double fundamentalHz(const std::vector<float>& samples, int sampleRate, int begin, int count,
                              double minHz = 25.0, double maxHz = 4500.0, double threshold = 0.15);

  // Root mean square of samples[begin, begin + count), clipped to the buffer; 0 for an empty range.
  static double rms(const std::vector<float>& samples, int begin, int count);

  // Largest absolute sample value of samples[begin, begin + count), clipped to the buffer.
  static double peak(const std::vector<float>& samples, int begin, int count);

  // Frames where a note starts. Works on the slope of the signal (first difference), which
  // stresses attacks over the tails of earlier notes: an onset is where the slope's level over a
  // window of `windowMs` rises above `minLevel` and above `ratio` times the loudest window that
  // ended before it began; it is placed at the first 32-frame hop of that window louder than 1.5
  // times the earlier level. After an onset the next `minGapMs` are not searched. Meant for
  // struck or plucked sounds (piano): notes 150 ms apart are found 0-6 ms after they start, notes
  // from silence within 2 ms. Slow attacks (bowed strings, winds) are found late or not at all.
  static std::vector<int> onsets(const std::vector<float>& samples, int sampleRate, double minLevel = 1e-4,
                                 double ratio = 2.0, double windowMs = 5.0, double minGapMs = 50.0);

  // Equal-tempered frequency of MIDI note `note` (A4 = note 69 = 440 Hz).
  static double noteHz(int note);
};
