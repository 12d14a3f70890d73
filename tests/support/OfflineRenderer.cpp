#include "OfflineRenderer.h"

#include <cmath>

OfflineRenderer::OfflineRenderer(const QString& soundFontPath)
    : problem_(core_.loadSoundFont(SoundFontFile(soundFontPath))) {}

int OfflineRenderer::frames(double seconds) const { return static_cast<int>(std::lround(seconds * sampleRate())); }

std::vector<float> OfflineRenderer::render(int frames) {
  std::vector<float> out(static_cast<size_t>(std::max(0, frames)), 0.0f);
  if (!soundReady() || out.empty()) return out;
  std::vector<float> left(out.size()), right(out.size());
  core_.render(frames, left.data(), right.data());
  for (size_t i = 0; i < out.size(); ++i) out[i] = 0.5f * (left[i] + right[i]);
  return out;
}

void OfflineRenderer::setInstrument(int program) {
  if (soundReady()) core_.setProgram(program);
}

void OfflineRenderer::playNote(int note, int velocity) {
  if (soundReady()) core_.noteNow(note, velocity);
}

std::int64_t OfflineRenderer::nowMs() { return static_cast<std::int64_t>(std::floor(core_.clock().nowMs())); }

void OfflineRenderer::playNoteAt(int note, int velocity, std::int64_t atMs) {
  if (soundReady()) core_.noteAt(note, velocity, atMs);
}

void OfflineRenderer::cancelScheduled() { core_.cancelScheduled(); }
