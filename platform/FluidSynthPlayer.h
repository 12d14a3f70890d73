#pragma once

#include "platform/NotePlayer.h"

#include <QString>

#include <fluidsynth.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>


// The application's note player: FluidSynth with a General MIDI SoundFont, on MIDI channel 0.
//
// The constructor returns at once; the SoundFont (and, for Output::Device, the audio driver) is set
// up on a worker thread. setInstrument() called meanwhile is remembered and applied once the
// SoundFont is in; playNote() waits for the load to finish. When there is no usable SoundFont or no
// audio device, the player stays silent, accepts every call, and says once through UserNotices what
// is wrong. It never touches a widget.
class FluidSynthPlayer : public NotePlayer {
 public:
  using Clock = std::chrono::steady_clock;

  struct Options {
    enum class Output {
      Device,   // a real-time audio driver (PulseAudio, PipeWire or ALSA, whichever opens)
      Offline,  // nothing plays by itself; renderOffline() pulls samples on the caller's thread
      Capture,  // a worker renders at real-time pace into memory; see takeCapture()
    };
    // Empty: $VANTELO_SOUNDFONT when set, else defaultSoundFontPath().
    QString soundFontPath;
    Output output = Output::Device;
  };

  // What a Capture run played. Mono (the mean of FluidSynth's left and right channels), at
  // sampleRate; samples[i] left FluidSynth at startTime + i / sampleRate. A call to playNote() or
  // setInstrument() at time t takes effect at the first 64-frame block starting at or after t, so
  // an onset lies 0 to 64 frames after the call.
  struct CapturedAudio {
    std::vector<float> samples;
    Clock::time_point startTime;
    int sampleRate = 0;

    Clock::time_point timeOf(double frame) const;
    double frameAt(Clock::time_point time) const;
  };

  static constexpr int kPeriodSize = 64;  // frames per audio period and per capture block
  static constexpr int kPeriods = 3;      // periods in the device buffer
  static constexpr double kGain = 0.7;

  FluidSynthPlayer();
  explicit FluidSynthPlayer(Options options);
  ~FluidSynthPlayer() override;
  FluidSynthPlayer(const FluidSynthPlayer&) = delete;
  FluidSynthPlayer& operator=(const FluidSynthPlayer&) = delete;

  // Program 1..128 selects General MIDI program `program - 1` on channel 0; others are ignored.
  void setInstrument(int program) override;
  // Velocity > 0 starts `note`, 0 stops it; notes outside 0..127 are ignored.
  void playNote(int note, int velocity) override;
  std::int64_t nowMs() override;
  void playNoteAt(int note, int velocity, std::int64_t atMs) override;
  void cancelScheduled() override;

  // Waits for the SoundFont load to finish; true when a SoundFont is loaded and notes will sound.
  bool soundReady();
  // True when an audio driver is running (Output::Device only); waits for the set-up like soundReady().
  bool deviceOpen();
  // The SoundFont file this player uses.
  QString soundFontPath() const;
  int sampleRate() const;
  // Seconds of audio between FluidSynth and the speaker in Device mode (period size x periods).
  double bufferLatencySeconds() const;

  // Output::Offline: renders `frames` frames now; mono, the mean of left and right. Silence when no
  // SoundFont is loaded; empty in the other output modes.
  std::vector<float> renderOffline(int frames);

  // Output::Capture: the audio rendered since the previous take (or since the SoundFont was ready).
  // Empty in the other output modes and when no SoundFont is loaded.
  CapturedAudio takeCapture();

  // The file used when neither Options nor $VANTELO_SOUNDFONT name one.
  static QString defaultSoundFontPath();

 private:
  enum class LoadState { Loading, Ready, Failed };
  struct Command {
    Clock::time_point time;
    int note;      // -1: program change
    int value;     // velocity or program
  };
  template <auto Delete>
  struct Deleter {
    template <typename T>
    void operator()(T* p) const { Delete(p); }
  };

  void setUp();
  bool loadSoundFont();
  void openAudioDriver();
  void captureLoop();
  void send(int note, int value);
  void applyCommand(const Command& command);
  LoadState waitForLoad();

  Options options_;
  QString path_;
  int sampleRate_ = 44100;

  // Declared in creation order so that they are destroyed driver first, then synth, then settings.
  std::unique_ptr<fluid_settings_t, Deleter<delete_fluid_settings>> settings_;
  std::unique_ptr<fluid_synth_t, Deleter<delete_fluid_synth>> synth_;
  std::unique_ptr<fluid_audio_driver_t, Deleter<delete_fluid_audio_driver>> driver_;

  mutable std::mutex mutex_;
  std::condition_variable loaded_;
  LoadState state_ = LoadState::Loading;
  int program_ = 1;  // applied when the load finishes

  // Capture mode.
  std::mutex captureMutex_;
  std::condition_variable captureWake_;
  bool stopCapture_ = false;
  std::deque<Command> pending_;
  std::vector<float> captured_;
  Clock::time_point captureStart_;  // time of captured_[0]
  long long captureFrame_ = 0;      // frames rendered since the capture started
  std::thread captureThread_;

  std::thread setupThread_;
};
