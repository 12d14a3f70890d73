#pragma once

#include "platform/AudioOutput.h"

#include <fluidsynth.h>

// The sound card through FluidSynth's own audio drivers, tried in turn: PulseAudio, PipeWire, ALSA.
class FluidAudioOutput : public AudioOutput {
 public:
  struct Buffer {
    int periodFrames;  // frames rendered at a time: the audio thread wakes once per period
    int latencyMs;     // sound queued ahead of the speaker (PulseAudio's target length)
  };
  // A period of 256 frames (5.8 ms) with 20 ms queued: no underrun with the other core busy, and a
  // press on a key is heard about 20 ms later. A 64-frame period under 5 ms lost sound to
  // underruns whenever the machine was busy.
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
  template <auto Delete>
  struct Deleter {
    template <typename T>
    void operator()(T* p) const { Delete(p); }
  };
  std::unique_ptr<fluid_settings_t, Deleter<delete_fluid_settings>> settings_;
  std::unique_ptr<fluid_audio_driver_t, Deleter<delete_fluid_audio_driver>> driver_;
};
