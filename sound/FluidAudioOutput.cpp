/*
 * Opens a FluidSynth audio driver that pulls stereo sound from an AudioSource, trying PulseAudio,
 * PipeWire and ALSA in turn. open sets up the settings from the buffer. It keeps the first driver
 * that opens, and for each failed one it adds a reason taken from FluidSynth's log. The driver's
 * thread then calls pull once per period, and pull forwards to the source.
 */
#include "sound/FluidAudioOutput.h"

#include "sound/AudioLibraryLog.h"
#include "sound/FluidLogCapture.h"

#include <QStringList>

#include <algorithm>

namespace {

struct DriverChoice {
  const char* name;     // FluidSynth's audio.driver value
  const char* display;  // for the messages
};
constexpr DriverChoice kDrivers[] = {
    {"pulseaudio", "PulseAudio"},
    {"pipewire", "PipeWire"},
    {"alsa", "ALSA"},
};

}  // namespace

AudioOutputFactory FluidAudioOutput::factory(Buffer buffer) {
  return [buffer](AudioSource& source, QString* failure) { return open(source, buffer, failure); };
}

void FluidAudioOutput::prepareEnvironment(Buffer buffer) {
  if (qEnvironmentVariableIsEmpty("PULSE_LATENCY_MSEC"))
    qputenv("PULSE_LATENCY_MSEC", QByteArray::number(buffer.latencyMs));
}

FluidAudioOutput::~FluidAudioOutput() = default;

std::unique_ptr<AudioOutput> FluidAudioOutput::open(AudioSource& source, Buffer buffer, QString* failure) {
  std::unique_ptr<FluidAudioOutput> output(new FluidAudioOutput);
  output->source_ = &source;
  output->settings_.reset(new_fluid_settings());
  if (!output->settings_) {
    if (failure) *failure = QStringLiteral("FluidSynth could not make its settings");
    return nullptr;
  }
  fluid_settings_t* settings = output->settings_.get();
  fluid_settings_setnum(settings, "synth.sample-rate", source.sampleRate());
  fluid_settings_setint(settings, "audio.period-size", buffer.periodFrames);
  // Enough periods to cover the latency, and at least 2. At 44100 Hz with 20 ms and 256 frames:
  // 20*44100/1000 = 882, 882/256 = 3, +1 gives 4.
  fluid_settings_setint(settings, "audio.periods", std::max(2, buffer.latencyMs * source.sampleRate() / 1000 /
                                                                   buffer.periodFrames + 1));

  AudioLibraryLog::install();
  QStringList reasons;
  for (const DriverChoice& choice : kDrivers) {
    // A fresh capture for each try, so each reason quotes only that driver's messages.
    FluidLogCapture log;
    if (fluid_settings_setstr(settings, "audio.driver", choice.name) != FLUID_OK) {
      reasons << QStringLiteral("%1: not built into this FluidSynth").arg(QLatin1String(choice.display));
      continue;
    }
    // The driver's thread may call pull at once with output as its data, which is why source_ is
    // set first.
    output->driver_.reset(new_fluid_audio_driver2(settings, &FluidAudioOutput::pull, output.get()));
    if (output->driver_) return output;
    reasons << QStringLiteral("%1: %2").arg(QLatin1String(choice.display), log.summary(QStringLiteral("failed")));
  }
  if (failure) *failure = reasons.join(QStringLiteral("; "));
  return nullptr;
}

int FluidAudioOutput::pull(void* data, int frames, int, float*[], int nout, float* out[]) {
  // render needs both a left and a right buffer, so fewer than two fails the period.
  if (nout < 2) return FLUID_FAILED;
  static_cast<FluidAudioOutput*>(data)->source_->render(frames, out[0], out[1]);
  return FLUID_OK;
}
