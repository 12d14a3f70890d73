#pragma once

#include <fluidsynth.h>

#include <string>
#include <vector>

// Renders rows of notes offline through FluidSynth with a General MIDI SoundFont, each note with
// its own detuning and the row with an optional vibrato, both through the pitch wheel: the
// listening corpus, made here rather than recorded. The render is dry (no reverb, no chorus).
class CorpusRenderer {
 public:
  struct Note {
    int midi = 60;
    double cents = 0;  // detuning, through the pitch wheel
    double onSeconds = 0;
    double offSeconds = 0;
  };
  struct Row {
    int program = 0;
    std::vector<Note> notes;
    double vibratoHz = 0;
    double vibratoCents = 0;
    double seconds = 0;  // the whole render, the release tail included
  };

  static constexpr int kSampleRate = 44100;

  explicit CorpusRenderer(const std::string& soundFontPath);
  ~CorpusRenderer();
  CorpusRenderer(const CorpusRenderer&) = delete;
  CorpusRenderer& operator=(const CorpusRenderer&) = delete;

  bool ready() const { return soundFont_ >= 0; }
  // Mono, the mean of left and right.
  std::vector<float> render(const Row& row);

 private:
  fluid_settings_t* settings_;
  fluid_synth_t* synth_;
  int soundFont_ = -1;
};
