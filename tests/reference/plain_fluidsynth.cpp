// The sound benchmarks' reference: a plain FluidSynth program, linking FluidSynth alone, that plays
// a row of notes through FluidSynth's stock PulseAudio driver with the application's buffer (a
// 256-frame period and 20 ms, or PULSE_LATENCY_MSEC when the caller sets it), so that a benchmark can tell what the
// sound server and the machine lose from what the application loses.
//   plain_fluidsynth SOUNDFONT PROGRAM PERIOD_MS NOTE...
// The notes go on FluidSynth's sequencer, timed by the synthesizer's samples, one period each
// (PROGRAM is General MIDI's 1..128). Prints "playing" once they are scheduled and exits after the
// last one has faded.
#include <fluidsynth.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

constexpr int kPeriodFrames = 256;
constexpr int kSampleRate = 44100;
constexpr double kGain = 0.7;             // as loud as the application
constexpr unsigned kLeadMs = 50;          // the first note is scheduled ahead, as every later one
constexpr int kFadeMs = 800;

int fail(const char* what) {
  std::fprintf(stderr, "plain_fluidsynth: %s\n", what);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) return fail("usage: plain_fluidsynth SOUNDFONT PROGRAM PERIOD_MS NOTE...");
  const int program = std::atoi(argv[2]);
  const unsigned periodMs = static_cast<unsigned>(std::atoi(argv[3]));
  std::vector<short> notes;
  for (int i = 4; i < argc; ++i) notes.push_back(static_cast<short>(std::atoi(argv[i])));
  // libpulse reads the length from the environment; set here, the reference does not depend on
  // whether the process that started it had set it for itself.
  setenv("PULSE_LATENCY_MSEC", "20", 0);
  const int latencyMs = std::atoi(std::getenv("PULSE_LATENCY_MSEC"));

  fluid_settings_t* settings = new_fluid_settings();
  fluid_settings_setnum(settings, "synth.sample-rate", kSampleRate);
  fluid_settings_setnum(settings, "synth.gain", kGain);
  fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
  fluid_settings_setstr(settings, "audio.driver", "pulseaudio");
  fluid_settings_setint(settings, "audio.period-size", kPeriodFrames);
  fluid_settings_setint(settings, "audio.periods", latencyMs * kSampleRate / 1000 / kPeriodFrames + 1);
  fluid_synth_t* synth = new_fluid_synth(settings);
  int status = 0;
  fluid_audio_driver_t* driver = nullptr;
  fluid_sequencer_t* sequencer = nullptr;
  if (!synth || fluid_synth_sfload(synth, argv[1], 1) == FLUID_FAILED) {
    status = fail("the SoundFont could not be loaded");
  } else if (fluid_synth_program_change(synth, 0, program - 1); !(driver = new_fluid_audio_driver(settings, synth))) {
    status = fail("the PulseAudio driver could not be started");
  } else {
    sequencer = new_fluid_sequencer2(0);  // timed by the synthesizer's samples
    const fluid_seq_id_t destination = fluid_sequencer_register_fluidsynth(sequencer, synth);
    const unsigned start = fluid_sequencer_get_tick(sequencer) + kLeadMs;
    for (size_t i = 0; i < notes.size(); ++i) {
      for (const bool on : {false, true}) {
        fluid_event_t* event = new_fluid_event();
        fluid_event_set_source(event, -1);
        fluid_event_set_dest(event, destination);
        if (on)
          fluid_event_noteon(event, 0, notes[i], 100);
        else
          fluid_event_noteoff(event, 0, notes[i]);
        const unsigned at = start + periodMs * static_cast<unsigned>(on ? i : i + 1);
        fluid_sequencer_send_at(sequencer, event, at, 1);
        delete_fluid_event(event);
      }
    }
    std::printf("playing\n");
    std::fflush(stdout);
    std::this_thread::sleep_for(std::chrono::milliseconds(kLeadMs + periodMs * notes.size() + kFadeMs));
  }
  // Reverse order: the driver stops pulling before the synthesizer and its settings go.
  if (driver) delete_fluid_audio_driver(driver);
  if (sequencer) delete_fluid_sequencer(sequencer);
  if (synth) delete_fluid_synth(synth);
  delete_fluid_settings(settings);
  return status;
}
