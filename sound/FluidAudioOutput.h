#pragma once

#include "sound/AudioOutput.h"
#include "sound/FluidPtr.h"

#include <fluidsynth.h>

// The sound card through FluidSynth's own audio drivers, tried in turn: PulseAudio, PipeWire, ALSA.
// The player's fallback where no PulseAudio server answers its own output (PulseAudioOutput).
class FluidAudioOutput : public AudioOutput {
 public:
  struct Buffer {
    int periodFrames;  // frames rendered at a time: the audio thread wakes once per period
    int latencyMs;     // sound queued ahead of the speaker (PulseAudio's target length)
  };
  // A period of 256 frames (5.8 ms) with 20 ms queued. With a busy machine a 64-frame period and
  // 5 ms queued lost 0.9 to 3.6 % of the sound to underruns (gaps and clicks); this buffer lost
  // none with the other core busy (0.04 % under a load of 7 on two cores), and a press is heard
  // about 16 ms after it. The audio thread wakes every 5.8 ms instead of every 1.45 ms.
  static constexpr Buffer kBuffer{256, 20};

  // The factory the player uses by default.
  static AudioOutputFactory factory(Buffer buffer = kBuffer);

  // Sets PULSE_LATENCY_MSEC to the buffer's length unless the user has set it. Changes the
  // environment, so call it before other threads run.
  static void prepareEnvironment(Buffer buffer = kBuffer);

  ~FluidAudioOutput() override;
  FluidAudioOutput(const FluidAudioOutput&) = delete;
  FluidAudioOutput& operator=(const FluidAudioOutput&) = delete;

 private:
  FluidAudioOutput() = default;
  static std::unique_ptr<AudioOutput> open(AudioSource& source, Buffer buffer, QString* failure);
  static int pull(void* data, int frames, int nfx, float* fx[], int nout, float* out[]);

  AudioSource* source_ = nullptr;
  // Destroyed in reverse order: the driver (which stops its thread) before its settings.
  FluidPtr<fluid_settings_t, delete_fluid_settings> settings_;
  FluidPtr<fluid_audio_driver_t, delete_fluid_audio_driver> driver_;
};
