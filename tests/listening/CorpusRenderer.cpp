#include "CorpusRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr int kBlock = 64;               // the pitch wheel moves at most this often (1.5 ms)
constexpr double kBendRangeCents = 200;  // General MIDI's default wheel range

int wheelFor(double cents) {
  return std::clamp(int(std::lround(8192 + cents / kBendRangeCents * 8192)), 0, 16383);
}
}  // namespace

CorpusRenderer::CorpusRenderer(const std::string& soundFontPath)
    : settings_(new_fluid_settings()), synth_(nullptr) {
  fluid_settings_setnum(settings_, "synth.sample-rate", kSampleRate);
  fluid_settings_setnum(settings_, "synth.gain", 0.4);
  // Dry, as a microphone close to the singer or the instrument hears it.
  fluid_settings_setint(settings_, "synth.reverb.active", 0);
  fluid_settings_setint(settings_, "synth.chorus.active", 0);
  synth_ = new_fluid_synth(settings_);
  soundFont_ = fluid_synth_sfload(synth_, soundFontPath.c_str(), 1);
}

CorpusRenderer::~CorpusRenderer() {
  delete_fluid_synth(synth_);
  delete_fluid_settings(settings_);
}

std::vector<float> CorpusRenderer::render(const Row& row) {
  fluid_synth_system_reset(synth_);
  fluid_synth_program_change(synth_, 0, row.program);
  const auto total = std::size_t(row.seconds * kSampleRate);
  std::vector<float> out(total);
  std::vector<float> left(kBlock), right(kBlock);
  std::size_t nextOn = 0, nextOff = 0;
  double detune = 0;
  for (std::size_t at = 0; at < total; at += kBlock) {
    const double t = double(at) / kSampleRate;
    while (nextOff < row.notes.size() && row.notes[nextOff].offSeconds <= t)
      fluid_synth_noteoff(synth_, 0, row.notes[nextOff++].midi);
    const bool starting = nextOn < row.notes.size() && row.notes[nextOn].onSeconds <= t;
    if (starting) detune = row.notes[nextOn].cents;
    const double sway = row.vibratoCents * std::sin(2 * std::numbers::pi * row.vibratoHz * t);
    fluid_synth_pitch_bend(synth_, 0, wheelFor(detune + sway));
    if (starting) fluid_synth_noteon(synth_, 0, row.notes[nextOn++].midi, 100);
    const int count = int(std::min<std::size_t>(kBlock, total - at));
    fluid_synth_write_float(synth_, count, left.data(), 0, 1, right.data(), 0, 1);
    for (int i = 0; i < count; ++i) out[at + std::size_t(i)] = 0.5f * (left[std::size_t(i)] + right[std::size_t(i)]);
  }
  return out;
}
