#pragma once

#include "sound/AudioOutput.h"
#include "sound/FluidPtr.h"
#include "sound/PlayerClock.h"
#include "sound/SoundFontFile.h"

#include <fluidsynth.h>

#include <atomic>
#include <cstdint>
#include <memory>

// The synthesizer set up the one way this application uses it: FluidSynth's settings, a synth on
// MIDI channel 0 with its SoundFont, and FluidSynth's sequencer, which starts and stops scheduled
// notes on the synth's sample clock as the sound is rendered. The device player and the test
// renderers build on it.
//
// Threads: one controlling thread sets it up and sends events; one rendering thread at a time
// calls render(). The clock may be read from any thread.
class SynthCore : public AudioSource {
 public:
  static constexpr double kGain = 0.7;

  explicit SynthCore(PlayerClock::WhenSilent whenSilent = PlayerClock::WhenSilent::FollowsWallClock);
  ~SynthCore() override;
  SynthCore(const SynthCore&) = delete;
  SynthCore& operator=(const SynthCore&) = delete;

  // False when FluidSynth could not make a synth; failureDetails() then says why.
  bool isValid() const { return sequencer_ != nullptr; }
  QString failureDetails() const { return failureDetails_; }

  // Loads the SoundFont, or says what is wrong with it (FluidSynth's own words in `details`). Reads
  // only the file's headers: the samples of a program are read when it is chosen.
  SoundFontFile::Problem loadSoundFont(const SoundFontFile& file, QString* details = nullptr);

  // Program 1..128 on channel 0; others are ignored. Reads the program's samples on this thread.
  void setProgram(int program);
  // Velocity > 0 starts `note`, 0 stops it, at the next rendered block; notes outside 0..127 and
  // negative velocities are ignored.
  void noteNow(int note, int velocity);
  // The same at the moment atMs of the clock; a moment already past plays at once. At one moment
  // stops come before starts.
  void noteAt(int note, int velocity, std::int64_t atMs);
  // Drops every scheduled event; what sounds keeps sounding.
  void cancelScheduled();
  // Drops every scheduled event and silences every voice at once.
  void silence();

  // No voice sounds, not even a release tail.
  bool isSilent() const;
  // Something sent has not been played yet: an event due later, or a note (now, or at a moment
  // already reached) that no rendered block has taken up yet. The controlling thread only.
  bool hasUnplayed() const;

  PlayerClock& clock() { return clock_; }
  const PlayerClock& clock() const { return clock_; }

  // AudioSource: renders on the output's thread, letting the sequencer play what is due before
  // each 64-frame block.
  int sampleRate() const override { return sampleRate_; }
  void render(int frames, float* left, float* right) override;

 private:
  SynthCore(fluid_settings_t* settings, PlayerClock::WhenSilent whenSilent);
  static void onSequencerEvent(unsigned int time, fluid_event_t* event, fluid_sequencer_t* sequencer, void* data);

  // Declared in creation order: destroyed sequencer first, then synth, then settings.
  FluidPtr<fluid_settings_t, delete_fluid_settings> settings_;
  FluidPtr<fluid_synth_t, delete_fluid_synth> synth_;
  FluidPtr<fluid_sequencer_t, delete_fluid_sequencer> sequencer_;
  fluid_seq_id_t synthClient_ = -1;
  int sampleRate_;
  QString failureDetails_;
  void noteSent();

  // The latest moment an event was sent for, and the moment up to which the sequencer has played.
  std::atomic<std::int64_t> lastScheduledMs_{-1};
  std::atomic<std::int64_t> playedUpToMs_{-1};
  // Blocks rendered so far, and how many had been when the latest note was sent: the second block
  // after that one began after the note, so it has taken it up.
  std::atomic<std::int64_t> blocksRendered_{0};
  std::int64_t blocksAtLastSend_ = -2;
  PlayerClock clock_;
};
