#pragma once

#include "sound/AudioOutput.h"
#include "sound/NotePlayer.h"

#include <QString>

#include <chrono>
#include <memory>
#include <thread>

class PlayerWorker;

// The application's note player: FluidSynth with a General MIDI SoundFont, on MIDI channel 0.
//
// Every call returns at once. The SoundFont is loaded and the audio device opened on a worker
// thread; calls made before the SoundFont is in are dropped, except the instrument, which is
// applied once it is. Notes placed with playNoteAt() are played by FluidSynth's sequencer on the
// synthesizer's sample clock, so a late caller does not move them. After a few seconds of silence
// the audio path rests (the device is closed) and the next note opens it again, without losing
// that note. When there is no usable SoundFont or no audio device, or the set-up does not answer,
// the player stays silent, keeps accepting calls, and says once through UserNotices what is wrong.
// It never touches a widget.
class FluidSynthPlayer : public NotePlayer {
 public:
  struct Options {
    // Empty: $VANTELO_SOUNDFONT when set, else the default path.
    QString soundFontPath;
    // Empty: the sound card through a PulseAudio server (PulseAudioOutput), else through
    // FluidSynth's drivers (FluidAudioOutput).
    AudioOutputFactory openOutput;
    std::chrono::milliseconds restAfter{5000};
    // A set-up step or a device open that has not finished by then is reported to the user.
    std::chrono::milliseconds patience{8000};
    // After a device failed to open, notes wait this long before they try again.
    std::chrono::milliseconds retryAfter{1000};
  };

  FluidSynthPlayer();
  explicit FluidSynthPlayer(Options options);
  // Silences everything and closes the device. Waits at most 200 ms for the worker: one stuck in a
  // call that does not answer is left to finish on its own (SoundThreads counts it).
  ~FluidSynthPlayer() override;
  FluidSynthPlayer(const FluidSynthPlayer&) = delete;
  FluidSynthPlayer& operator=(const FluidSynthPlayer&) = delete;

  void setInstrument(int program) override;
  void playNote(int note, int velocity) override;
  std::int64_t nowMs() override;
  void playNoteAt(int note, int velocity, std::int64_t atMs) override;
  void cancelScheduled() override;

  // The state, for tests and benchmarks; none of these waits.
  bool isReady() const;   // the SoundFont is loaded: notes are played
  bool isAwake() const;   // an audio device is open
  bool hasFailed() const; // no usable SoundFont: silent for good
  bool hasPendingCalls() const;  // calls made that its thread has not taken up yet
  QString soundFontPath() const;
  int sampleRate() const;

 private:
  std::shared_ptr<PlayerWorker> worker_;
  std::thread thread_;
};
