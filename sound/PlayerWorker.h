#pragma once

#include "sound/AudioOutput.h"
#include "sound/DetachableSource.h"
#include "sound/OutputTeardown.h"
#include "sound/SlowStepWatch.h"
#include "sound/SoundFontFile.h"
#include "sound/SoundThreads.h"
#include "sound/SynthCore.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

// The thread behind the FluidSynth player, and what it shares with the player. The player only
// posts commands and reads flags and the clock, so the calling (GUI) thread never waits for
// FluidSynth, a file or a sound server; everything that can take long happens here: loading the
// SoundFont, choosing a program (which reads its samples), opening and closing the device.
//
// The audio path rests: once nothing has sounded for `restAfter`, with nothing waiting to be
// played (a command, a note not yet rendered, an event due later), the device is closed and no
// thread wakes for silence. The next note opens it afresh, so a sound server that went away and
// came back is found again; notes asked for meanwhile keep their places, since the clock stands
// still while the device opens. A device that stops pulling sound while open (its server quit or
// stalled) is closed as lost.
//
// A device is closed on a thread of its own (OutputTeardown), after cutting it off from the
// synthesizer, since a stalled sound server can hold its close for good. A server that does not
// answer while a device opens or closes is told to the user once.
//
// The thread holds the state alive by itself: when it is stuck in a step that does not answer, the
// player leaves it behind, and it cleans up whenever the step returns.
class PlayerWorker {
 public:
  using Ms = std::chrono::milliseconds;
  struct Settings {
    SoundFontFile soundFont;
    AudioOutputFactory openOutput;
    Ms restAfter;
    Ms patience;    // a set-up step or device open taking longer is reported to the user
    Ms retryAfter;  // after a device failed to open, notes are dropped for this long
  };
  struct Command {
    enum class Kind { Program, Note, NoteAt, Cancel } kind;
    int note = 0;      // or the program
    int velocity = 0;
    std::int64_t atMs = 0;
  };

  // A device that renders nothing for this long is taken as gone; the notes waiting for it are
  // dropped. It is as long as the clock waits for a device to start (PlayerClock::kMaxHold).
  static constexpr Ms kDeadAfter = PlayerClock::kMaxHold;
  // Notes held for a device that took longer than that to open are dropped: they would come late.
  static constexpr Ms kStaleAfter = PlayerClock::kMaxHold;

  explicit PlayerWorker(Settings settings);
  ~PlayerWorker();

  // The thread's body; `self` keeps the state alive while it runs, `member` counts the thread.
  static void run(std::shared_ptr<PlayerWorker> self, SoundThreads::Member member);

  // Player side: these never wait for the thread.
  void post(const Command& command);  // dropped until the SoundFont is loaded
  void setProgram(int program);       // remembered until then
  double nowMs() const { return core_.clock().nowMs(); }
  bool isReady() const { return ready_; }
  bool isAwake() const { return awake_; }
  bool hasFailed() const { return failed_; }
  // Commands posted that the thread has not taken up yet.
  bool hasCommands();
  int sampleRate() const { return core_.sampleRate(); }
  QString soundFontPath() const { return settings_.soundFont.path(); }
  // Asks the thread to silence everything, close the device and end once it is closed; reports
  // nothing more.
  void quit();
  // True once the thread has ended, waiting at most `timeout`.
  bool waitFinished(Ms timeout);

 private:
  using Clock = std::chrono::steady_clock;

  void main();
  bool setUp();
  bool openOutput();
  void handle(const std::vector<Command>& batch);
  void apply(const Command& command);
  void wake(const std::vector<Command>& batch);
  void applyWhileClosed(const std::vector<Command>& batch);
  void closeOutput();
  void watchOutput();
  void watchTeardowns();
  bool quitting();
  void reportUnlessQuitting(const QString& key, const QString& text, const QString& details = {});

  const Settings settings_;
  SynthCore core_;
  SlowStepWatch watch_;
  std::unique_ptr<AudioOutput> output_;
  std::shared_ptr<DetachableSource> outputSource_;  // what output_ pulls from
  std::vector<OutputTeardown> teardowns_;           // devices still closing

  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Command> commands_;
  int program_ = 1;
  bool quit_ = false;
  bool finished_ = false;
  std::atomic<bool> ready_{false}, awake_{false}, failed_{false};

  // The thread's own bookkeeping.
  Clock::time_point noRetryBefore_{};
  Clock::time_point quietSince_{};
  Clock::time_point lastProgress_{};
  std::int64_t lastFrames_ = 0;
};
