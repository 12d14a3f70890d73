#include "HeardRow.h"

#include "AudioAnalysis.h"

#include <algorithm>
#include <cmath>

namespace HeardRow {

std::vector<int> onsets(const std::vector<float>& sound, int sampleRate, int notes, double periodMs) {
  std::vector<int> found(notes, -1);
  const std::vector<int> attacks = AudioAnalysis::onsets(sound, sampleRate);
  if (attacks.empty() || notes == 0) return found;
  found[0] = attacks.front();
  const double reach = std::min(periodMs / 4, 50.0) * sampleRate / 1000;
  for (int i = 1; i < notes; ++i) {
    const double place = found[0] + i * periodMs * sampleRate / 1000;
    double nearest = reach;
    for (int attack : attacks) {
      const double distance = std::abs(attack - place);
      if (distance <= nearest) {
        nearest = distance;
        found[i] = attack;
      }
    }
  }
  return found;
}

double pitchHz(const std::vector<float>& sound, int sampleRate, int onset, double periodMs, double expectedHz) {
  const int begin = onset + static_cast<int>(periodMs / 2 * sampleRate / 1000);
  const int count = static_cast<int>(periodMs * 3 / 8 * sampleRate / 1000);
  return AudioAnalysis::fundamentalHz(sound, sampleRate, begin, count, expectedHz / 1.5, expectedHz * 1.5);
}

std::vector<Dropout> dropouts(const std::vector<float>& sound, int sampleRate, int from, int to, double minMs) {
  std::vector<Dropout> found;
  const int end = std::min(to, static_cast<int>(sound.size()));
  const int shortest = std::max(1, static_cast<int>(minMs * sampleRate / 1000));
  for (int i = std::max(0, from); i < end;) {
    if (sound[i] != 0.0f) {
      ++i;
      continue;
    }
    int j = i;
    while (j < end && sound[j] == 0.0f) ++j;
    if (j - i >= shortest) found.push_back({i, j - i});
    i = j;
  }
  return found;
}

}  // namespace HeardRow
