#include "HeardRow.h"

#include "AudioAnalysis.h"

#include <algorithm>

namespace HeardRow {

std::vector<int> onsets(const std::vector<float>& sound, int sampleRate, int notes, double periodMs) {
  std::vector<int> found(notes, -1);
  const std::vector<int> fromSilence = AudioAnalysis::onsets(sound, sampleRate);
  if (fromSilence.empty() || notes == 0) return found;
  found[0] = fromSilence.front();
  const int size = static_cast<int>(sound.size());
  for (int i = 1; i < notes; ++i) {
    const int from = found[0] + static_cast<int>(i * periodMs * sampleRate / 1000) - sampleRate / 20;
    const int to = std::min(size, from + sampleRate / 8);
    if (from < 0 || from >= to) continue;
    const std::vector<float> stretch(sound.begin() + from, sound.begin() + to);
    // The stretch opens on the earlier tail, which the detector takes for an attack of its own.
    const std::vector<int> attacks = AudioAnalysis::onsets(stretch, sampleRate);
    const auto attack =
        std::find_if(attacks.begin(), attacks.end(), [sampleRate](int frame) { return frame > sampleRate / 50; });
    if (attack != attacks.end()) found[i] = from + *attack;
  }
  return found;
}

double pitchHz(const std::vector<float>& sound, int sampleRate, int onset, double periodMs, double expectedHz) {
  const int begin = onset + static_cast<int>(periodMs / 2 * sampleRate / 1000);
  const int count = static_cast<int>(periodMs * 3 / 8 * sampleRate / 1000);
  return AudioAnalysis::fundamentalHz(sound, sampleRate, begin, count, expectedHz / 1.5, expectedHz * 1.5);
}

}  // namespace HeardRow
