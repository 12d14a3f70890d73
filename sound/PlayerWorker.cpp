#include "sound/PlayerWorker.h"

#include "platform/Midi.h"
#include "platform/UserNotices.h"

#include <algorithm>

namespace {

// How often the thread looks at an open device: whether it still pulls sound, and whether it may rest.
constexpr std::chrono::milliseconds kPoll{200};

QString noDeviceNotice() {
  return QStringLiteral("No sound: no audio device could be opened. Check that your sound system (PulseAudio or "
                        "PipeWire) is running and that no other program holds the sound card; the sound comes "
                        "back by itself once the device can be opened.");
}

QString deviceNoAnswerNotice(int seconds) {
  return QStringLiteral("No sound: the sound system has not answered for %1. Check that PulseAudio or "
                        "PipeWire is running and responding; the sound starts by itself when it answers.")
      .arg(UserNotices::seconds(seconds));
}

bool startsSound(const PlayerWorker::Command& command) {
  using Kind = PlayerWorker::Command::Kind;
  return (command.kind == Kind::Note || command.kind == Kind::NoteAt) && command.velocity > 0;
}

}  // namespace

PlayerWorker::PlayerWorker(Settings settings)
    : settings_(std::move(settings)), watch_(settings_.patience) {}

PlayerWorker::~PlayerWorker() = default;

void PlayerWorker::run(std::shared_ptr<PlayerWorker> self, SoundThreads::Member member) {
  self->main();
  {
    std::lock_guard lock(self->mutex_);
    self->finished_ = true;
    self->changed_.notify_all();
  }
  self.reset();  // when the player has gone, FluidSynth's objects are freed here
  member.leave();
}

// ---- the player's side

void PlayerWorker::post(const Command& command) {
  std::lock_guard lock(mutex_);
  if (!ready_ || quit_) return;
  commands_.push_back(command);
  changed_.notify_all();
}

void PlayerWorker::setProgram(int program) {
  if (!Midi::isProgram(program)) return;
  std::lock_guard lock(mutex_);
  program_ = program;
  if (ready_ && !quit_) {
    commands_.push_back(Command{Command::Kind::Program, program});
    changed_.notify_all();
  }
}

void PlayerWorker::quit() {
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
    changed_.notify_all();
  }
  watch_.stop();
}

bool PlayerWorker::waitFinished(Ms timeout) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, timeout, [this] { return finished_; });
}

bool PlayerWorker::hasCommands() {
  std::lock_guard lock(mutex_);
  return !commands_.empty();
}

bool PlayerWorker::quitting() {
  std::lock_guard lock(mutex_);
  return quit_;
}

void PlayerWorker::reportUnlessQuitting(const QString& key, const QString& text, const QString& details) {
  if (!quitting()) UserNotices::report(key, text, details);
}

// ---- the thread

void PlayerWorker::main() {
  if (!setUp()) {
    failed_ = true;
    return;
  }
  openOutput();
  std::vector<Command> batch;
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      const auto due = [this] { return quit_ || !commands_.empty(); };
      if (output_ || !teardowns_.empty())
        changed_.wait_for(lock, kPoll, due);
      else
        changed_.wait(lock, due);
      if (quit_) break;
      batch.swap(commands_);
      commands_.clear();
    }
    handle(batch);
    batch.clear();
    if (output_) watchOutput();
    watchTeardowns();
  }
  core_.silence();
  closeOutput();
  // The player waits for this only so long; a close stuck in a server is left to end on its own.
  for (const OutputTeardown& teardown : teardowns_) teardown.waitDone();
}

bool PlayerWorker::setUp() {
  if (!core_.isValid()) {
    reportUnlessQuitting(QStringLiteral("sound/synth-failed"),
                         QStringLiteral("No sound: the FluidSynth synthesizer could not be started. Reinstall "
                                        "the package libfluidsynth3 and restart Vantelo."),
                         core_.failureDetails());
    return false;
  }
  const SoundFontFile& file = settings_.soundFont;
  const int patienceSeconds = int(std::chrono::ceil<std::chrono::seconds>(settings_.patience).count());
  watch_.begin(QStringLiteral("sound/soundfont-no-answer"), file.describeNoAnswer(patienceSeconds));
  QString details;
  const SoundFontFile::Problem problem = core_.loadSoundFont(file, &details);
  watch_.end();
  if (problem != SoundFontFile::Problem::None) {
    const bool missing = problem == SoundFontFile::Problem::Missing;
    reportUnlessQuitting(missing ? QStringLiteral("sound/soundfont-missing") : QStringLiteral("sound/soundfont-unusable"),
                         file.describe(problem), details);
    return false;
  }
  // The program's samples are read outside the lock, so that the player is never held up.
  int program = 1;
  {
    std::lock_guard lock(mutex_);
    program = program_;
  }
  core_.setProgram(program);
  std::lock_guard lock(mutex_);
  ready_ = true;
  if (program_ != program) commands_.push_back(Command{Command::Kind::Program, program_});
  return !quit_;
}

bool PlayerWorker::openOutput() {
  const int patienceSeconds = int(std::chrono::ceil<std::chrono::seconds>(settings_.patience).count());
  watch_.begin(QStringLiteral("sound/device-no-answer"), deviceNoAnswerNotice(patienceSeconds));
  QString failure;
  auto source = std::make_shared<DetachableSource>(core_);
  std::unique_ptr<AudioOutput> output = settings_.openOutput(*source, &failure);
  watch_.end();
  const Clock::time_point now = Clock::now();
  if (!output) {
    noRetryBefore_ = now + settings_.retryAfter;
    reportUnlessQuitting(QStringLiteral("sound/no-audio-device"), noDeviceNotice(), failure);
    return false;
  }
  output_ = std::move(output);
  outputSource_ = std::move(source);
  awake_ = true;
  quietSince_ = lastProgress_ = now;
  lastFrames_ = core_.clock().framesRendered();
  return true;
}

void PlayerWorker::closeOutput() {
  if (!output_) return;
  // Not awake from the moment closing begins: whoever sees the device closed sees the player resting.
  awake_ = false;
  outputSource_->detach();
  core_.clock().release();
  teardowns_.emplace_back(std::move(output_), std::move(outputSource_));
}

void PlayerWorker::watchTeardowns() {
  std::erase_if(teardowns_, [](const OutputTeardown& teardown) { return teardown.isDone(); });
  const bool stuck = std::any_of(teardowns_.begin(), teardowns_.end(), [this](const OutputTeardown& teardown) {
    return Clock::now() - teardown.startedAt() > settings_.patience;
  });
  if (stuck) {
    const int patienceSeconds = int(std::chrono::ceil<std::chrono::seconds>(settings_.patience).count());
    reportUnlessQuitting(QStringLiteral("sound/device-no-answer"), deviceNoAnswerNotice(patienceSeconds));
  }
}

void PlayerWorker::apply(const Command& command) {
  switch (command.kind) {
    case Command::Kind::Program:
      core_.setProgram(command.note);
      break;
    case Command::Kind::Note:
      core_.noteNow(command.note, command.velocity);
      break;
    case Command::Kind::NoteAt:
      core_.noteAt(command.note, command.velocity, command.atMs);
      break;
    case Command::Kind::Cancel:
      core_.cancelScheduled();
      break;
  }
}

void PlayerWorker::handle(const std::vector<Command>& batch) {
  if (output_) {
    for (const Command& command : batch) apply(command);
  } else if (std::any_of(batch.begin(), batch.end(), startsSound)) {
    wake(batch);
  } else {
    applyWhileClosed(batch);
  }
}

void PlayerWorker::applyWhileClosed(const std::vector<Command>& batch) {
  // Nothing sounds, so stops do not matter; the program does, and a Cancel still empties what is
  // queued, so that nothing of it sounds when the device opens again.
  for (const Command& command : batch)
    if (command.kind == Command::Kind::Program || command.kind == Command::Kind::Cancel) apply(command);
}

void PlayerWorker::wake(const std::vector<Command>& batch) {
  if (Clock::now() < noRetryBefore_) {
    applyWhileClosed(batch);
    return;
  }
  // The notes go in while the clock stands still, so that they keep their distances however long
  // the device takes to open, and the first block rendered already holds the first note.
  const Clock::time_point start = Clock::now();
  core_.clock().hold();
  for (const Command& command : batch) apply(command);
  if (!openOutput()) {
    core_.silence();
    core_.clock().release();
    return;
  }
  if (Clock::now() - start > kStaleAfter) core_.silence();
}

void PlayerWorker::watchOutput() {
  const Clock::time_point now = Clock::now();
  const std::int64_t frames = core_.clock().framesRendered();
  if (frames != lastFrames_) {
    lastFrames_ = frames;
    lastProgress_ = now;
  } else if (now - lastProgress_ > kDeadAfter) {
    // The device stopped pulling sound: its server went away. The next note opens a device afresh.
    core_.silence();
    closeOutput();
    return;
  }
  if (!core_.isSilent() || core_.hasUnplayed() || hasCommands()) {
    quietSince_ = now;
  } else if (now - quietSince_ >= settings_.restAfter) {
    closeOutput();
  }
}
