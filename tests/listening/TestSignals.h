#pragma once

// Sound made for the listening tests and the corpus benchmark, with its pitch known at every sample.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <numbers>
#include <random>
#include <vector>

namespace TestSignals {

inline double hzOfMidi(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }
inline double midiOfHz(double hz) { return 69.0 + 12.0 * std::log2(hz / 440.0); }
inline double centsBetween(double hz, double referenceHz) { return 1200.0 * std::log2(hz / referenceHz); }

// One tone; amplitude 0 is a rest. The pitch glides from hz to endHz (evenly in cents) and sways
// around that by the vibrato.
struct Tone {
  double hz = 440;
  double seconds = 0.5;
  double amplitude = 0.5;
  std::vector<double> harmonics = {1.0};  // the amplitude of harmonic 1, 2, ...
  double endHz = 0;                       // 0: no glide
  double vibratoHz = 0;
  double vibratoCents = 0;
  double fadeSeconds = 0.005;             // at each end; 0 joins the tone to its neighbours

  double hzAt(double t) const {
    double base = hz;
    if (endHz > 0) base = hz * std::pow(endHz / hz, t / seconds);
    const double sway = vibratoCents * std::sin(2 * std::numbers::pi * vibratoHz * t);
    return base * std::pow(2.0, sway / 1200.0);
  }
};

inline std::vector<double> sawtooth(int count = 40) {
  std::vector<double> amplitudes;
  for (int k = 1; k <= count; ++k) amplitudes.push_back(1.0 / k);
  return amplitudes;
}

// Renders the tones one after another; the phase runs on across tones, so a legato step is clean.
inline std::vector<float> render(int rate, const std::vector<Tone>& tones) {
  std::vector<float> out;
  double phase = 0;  // in cycles of the fundamental
  for (const Tone& tone : tones) {
    const auto count = std::size_t(tone.seconds * rate);
    double peak = 0;
    for (double h : tone.harmonics) peak += std::abs(h);
    for (std::size_t i = 0; i < count; ++i) {
      const double t = double(i) / rate;
      const double hz = tone.hzAt(t);
      double value = 0;
      for (std::size_t h = 0; h < tone.harmonics.size(); ++h)
        if (hz * double(h + 1) < 0.45 * rate)
          value += tone.harmonics[h] * std::sin(2 * std::numbers::pi * double(h + 1) * phase);
      double gain = tone.amplitude / (peak > 0 ? peak : 1);
      if (tone.fadeSeconds > 0)
        gain *= std::clamp(std::min(t, tone.seconds - t) / tone.fadeSeconds, 0.0, 1.0);
      out.push_back(float(gain * value));
      phase += hz / rate;
      phase -= std::floor(phase);
    }
  }
  return out;
}

// Adds `other` into `samples` from sample `at` on, growing `samples` as needed.
inline void mixIn(std::vector<float>& samples, const std::vector<float>& other, std::size_t at) {
  samples.resize(std::max(samples.size(), at + other.size()));
  for (std::size_t i = 0; i < other.size(); ++i) samples[at + i] += other[i];
}

inline double rmsOf(const std::vector<float>& samples) {
  double sum = 0;
  for (float s : samples) sum += double(s) * s;
  return samples.empty() ? 0 : std::sqrt(sum / double(samples.size()));
}

// Adds white noise of the given level (rms, full scale = 1), the same for a given seed.
inline void addNoise(std::vector<float>& samples, double rms, unsigned seed = 1) {
  std::mt19937 random(seed);
  std::normal_distribution<double> gauss(0.0, rms);
  for (float& s : samples) s = float(s + gauss(random));
}

inline void clip(std::vector<float>& samples, double level) {
  for (float& s : samples) s = float(std::clamp<double>(s, -level, level));
}

// Writes a 16-bit mono WAV file, for a player such as paplay.
inline bool writeWav(const std::string& path, const std::vector<float>& samples, int rate) {
  std::ofstream file(path, std::ios::binary);
  const auto put32 = [&file](std::uint32_t v) { for (int i = 0; i < 4; ++i) file.put(char((v >> (8 * i)) & 0xff)); };
  const auto put16 = [&file](std::uint16_t v) { file.put(char(v & 0xff)).put(char(v >> 8)); };
  const auto dataBytes = std::uint32_t(samples.size() * 2);
  file << "RIFF";
  put32(36 + dataBytes);
  file << "WAVEfmt ";
  put32(16);
  put16(1);  // PCM
  put16(1);  // mono
  put32(std::uint32_t(rate));
  put32(std::uint32_t(rate * 2));
  put16(2);
  put16(16);
  file << "data";
  put32(dataBytes);
  for (float s : samples) put16(std::uint16_t(std::int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767))));
  return bool(file);
}

}  // namespace TestSignals
