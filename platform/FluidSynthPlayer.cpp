#include "platform/FluidSynthPlayer.h"

#include "platform/FluidLogCapture.h"
#include "platform/UserNotices.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kChannel = 0;
const char* const kDefaultSoundFont = "/usr/share/sounds/sf2/default-GM.sf2";

struct DriverChoice {
  const char* name;     // FluidSynth's audio.driver value
  const char* display;  // for the user
};
constexpr DriverChoice kDrivers[] = {
    {"pulseaudio", "PulseAudio"},
    {"pipewire", "PipeWire"},
    {"alsa", "ALSA"},
};

bool fromEnvironment(const FluidSynthPlayer::Options& options) {
  return options.soundFontPath.isEmpty() && !qEnvironmentVariableIsEmpty("VANTELO_SOUNDFONT");
}

QString resolvePath(const FluidSynthPlayer::Options& options) {
  if (!options.soundFontPath.isEmpty()) return options.soundFontPath;
  if (fromEnvironment(options)) return qEnvironmentVariable("VANTELO_SOUNDFONT");
  return FluidSynthPlayer::defaultSoundFontPath();
}

// The ways out of a SoundFont problem, depending on where the path came from.
QString soundFontRemedy(bool namedByEnvironment, bool reinstall) {
  if (namedByEnvironment)
    return QStringLiteral("Set VANTELO_SOUNDFONT to a working General MIDI SoundFont (.sf2 file), or "
                          "unset it to use %1 from the package fluid-soundfont-gm.")
        .arg(QString::fromLatin1(kDefaultSoundFont));
  if (reinstall)
    return QStringLiteral("Reinstall the package fluid-soundfont-gm (sudo apt-get install --reinstall "
                          "fluid-soundfont-gm) or set VANTELO_SOUNDFONT to a working General MIDI "
                          "SoundFont.");
  return QStringLiteral("Install the package fluid-soundfont-gm (sudo apt-get install fluid-soundfont-gm) "
                        "or set VANTELO_SOUNDFONT to a General MIDI SoundFont.");
}

void reportUnusable(const QString& path, bool namedByEnvironment, const QString& reason) {
  UserNotices::report(QStringLiteral("sound/soundfont-unusable"),
                      QStringLiteral("No sound: the file %1 is not a usable SoundFont (%2). %3")
                          .arg(path, reason, soundFontRemedy(namedByEnvironment, true)));
}

}  // namespace

// ---- CapturedAudio

FluidSynthPlayer::Clock::time_point FluidSynthPlayer::CapturedAudio::timeOf(double frame) const {
  const auto offset = std::chrono::duration<double>(frame / sampleRate);
  return startTime + std::chrono::duration_cast<Clock::duration>(offset);
}

double FluidSynthPlayer::CapturedAudio::frameAt(Clock::time_point time) const {
  return std::chrono::duration<double>(time - startTime).count() * sampleRate;
}

// ---- construction and teardown

FluidSynthPlayer::FluidSynthPlayer() : FluidSynthPlayer(Options{}) {}

FluidSynthPlayer::FluidSynthPlayer(Options options) : options_(std::move(options)) {
  path_ = resolvePath(options_);

  FluidLogCapture log;
  settings_.reset(new_fluid_settings());
  if (settings_) {
    fluid_settings_setnum(settings_.get(), "synth.gain", kGain);
    fluid_settings_setint(settings_.get(), "audio.period-size", kPeriodSize);
    fluid_settings_setint(settings_.get(), "audio.periods", kPeriods);
    // Samples are read when a program is chosen rather than all 141 MB at start-up.
    fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
    double rate = 0;
    if (fluid_settings_getnum(settings_.get(), "synth.sample-rate", &rate) == FLUID_OK && rate > 0)
      sampleRate_ = static_cast<int>(std::lround(rate));
    synth_.reset(new_fluid_synth(settings_.get()));
  }
  if (!synth_) {
    UserNotices::report(QStringLiteral("sound/synth-failed"),
                        QStringLiteral("No sound: the FluidSynth synthesizer could not be started (%1). "
                                       "Reinstall the package libfluidsynth3 and restart Vantelo.")
                            .arg(log.summary(QStringLiteral("no reason given"))));
    state_ = LoadState::Failed;
    return;
  }

  // The environment is changed here, on the constructing thread, never on the worker.
  if (options_.output == Options::Output::Device && qEnvironmentVariableIsEmpty("PULSE_LATENCY_MSEC")) {
    const int ms = static_cast<int>(std::ceil(bufferLatencySeconds() * 1000.0));
    qputenv("PULSE_LATENCY_MSEC", QByteArray::number(ms));
  }

  setupThread_ = std::thread([this] { setUp(); });
}

FluidSynthPlayer::~FluidSynthPlayer() {
  if (setupThread_.joinable()) setupThread_.join();
  {
    std::lock_guard lock(captureMutex_);
    stopCapture_ = true;
  }
  captureWake_.notify_all();
  if (captureThread_.joinable()) captureThread_.join();
  if (synth_) fluid_synth_all_notes_off(synth_.get(), -1);
  // The members now go in reverse order: driver, synth, settings.
}

QString FluidSynthPlayer::defaultSoundFontPath() { return QString::fromLatin1(kDefaultSoundFont); }

QString FluidSynthPlayer::soundFontPath() const { return path_; }

int FluidSynthPlayer::sampleRate() const { return sampleRate_; }

double FluidSynthPlayer::bufferLatencySeconds() const {
  return double(kPeriodSize) * kPeriods / sampleRate_;
}

// ---- the worker

void FluidSynthPlayer::setUp() {
  if (options_.output == Options::Output::Device) openAudioDriver();
  const bool ok = loadSoundFont();

  std::lock_guard lock(mutex_);
  if (ok) {
    fluid_synth_program_change(synth_.get(), kChannel, program_ - 1);
    if (options_.output == Options::Output::Capture) {
      captureStart_ = Clock::now();
      captureThread_ = std::thread([this] { captureLoop(); });
    }
  }
  state_ = ok ? LoadState::Ready : LoadState::Failed;
  loaded_.notify_all();
}

void FluidSynthPlayer::openAudioDriver() {
  QStringList reasons;
  for (const DriverChoice& choice : kDrivers) {
    FluidLogCapture log;
    if (fluid_settings_setstr(settings_.get(), "audio.driver", choice.name) != FLUID_OK) {
      reasons << QStringLiteral("%1: not built into this FluidSynth").arg(QLatin1String(choice.display));
      continue;
    }
    driver_.reset(new_fluid_audio_driver(settings_.get(), synth_.get()));
    if (driver_) return;
    reasons << QStringLiteral("%1: %2").arg(QLatin1String(choice.display),
                                            log.summary(QStringLiteral("failed")));
  }
  UserNotices::report(QStringLiteral("sound/no-audio-device"),
                      QStringLiteral("No sound: no audio device could be opened (tried %1). Check that "
                                     "your sound system is running and that no other program holds the "
                                     "sound card, then restart Vantelo.")
                          .arg(reasons.join(QStringLiteral("; "))));
}

bool FluidSynthPlayer::loadSoundFont() {
  const bool fromEnv = fromEnvironment(options_);
  const QFileInfo info(path_);
  if (!info.exists()) {
    const QString where = fromEnv ? QStringLiteral("%1 named by VANTELO_SOUNDFONT").arg(path_) : path_;
    UserNotices::report(QStringLiteral("sound/soundfont-missing"),
                        QStringLiteral("No sound: the SoundFont %1 is missing. %2")
                            .arg(where, soundFontRemedy(fromEnv, false)));
    return false;
  }
  if (info.isDir()) {
    reportUnusable(path_, fromEnv, QStringLiteral("it is a folder, not a file"));
    return false;
  }
  QFile probe(path_);
  if (!probe.open(QIODevice::ReadOnly)) {
    reportUnusable(path_, fromEnv, QStringLiteral("it cannot be read: %1").arg(probe.errorString()));
    return false;
  }
  probe.close();

  const QByteArray native = QFile::encodeName(path_);
  FluidLogCapture log;
  if (!fluid_is_soundfont(native.constData())) {
    reportUnusable(path_, fromEnv,
                   log.summary(QStringLiteral("it does not start like a SoundFont file")));
    return false;
  }
  if (fluid_synth_sfload(synth_.get(), native.constData(), 1) == FLUID_FAILED) {
    reportUnusable(path_, fromEnv, log.summary(QStringLiteral("FluidSynth could not load it")));
    return false;
  }
  return true;
}

void FluidSynthPlayer::captureLoop() {
  std::vector<float> left(kPeriodSize), right(kPeriodSize);
  std::vector<Command> due;
  std::unique_lock lock(captureMutex_);
  for (;;) {
    const auto toTime = [this](long long frame) {
      return captureStart_ + std::chrono::duration_cast<Clock::duration>(
                                 std::chrono::duration<double>(double(frame) / sampleRate_));
    };
    const Clock::time_point blockStart = toTime(captureFrame_);
    // Rendering a block only once its end has passed means every call made before its start is queued.
    if (captureWake_.wait_until(lock, toTime(captureFrame_ + kPeriodSize), [this] { return stopCapture_; }))
      return;
    due.clear();
    while (!pending_.empty() && pending_.front().time <= blockStart) {
      due.push_back(pending_.front());
      pending_.pop_front();
    }
    lock.unlock();
    for (const Command& command : due) applyCommand(command);
    fluid_synth_write_float(synth_.get(), kPeriodSize, left.data(), 0, 1, right.data(), 0, 1);
    lock.lock();
    for (int i = 0; i < kPeriodSize; ++i) captured_.push_back(0.5f * (left[i] + right[i]));
    captureFrame_ += kPeriodSize;
  }
}

// ---- calls from the application

FluidSynthPlayer::LoadState FluidSynthPlayer::waitForLoad() {
  std::unique_lock lock(mutex_);
  loaded_.wait(lock, [this] { return state_ != LoadState::Loading; });
  return state_;
}

bool FluidSynthPlayer::soundReady() { return waitForLoad() == LoadState::Ready; }

bool FluidSynthPlayer::deviceOpen() {
  waitForLoad();
  std::lock_guard lock(mutex_);
  return driver_ != nullptr;
}

void FluidSynthPlayer::applyCommand(const Command& command) {
  if (command.note < 0)
    fluid_synth_program_change(synth_.get(), kChannel, command.value - 1);
  else if (command.value > 0)
    fluid_synth_noteon(synth_.get(), kChannel, command.note, std::min(command.value, 127));
  else
    fluid_synth_noteoff(synth_.get(), kChannel, command.note);
}

void FluidSynthPlayer::send(int note, int value) {
  if (options_.output == Options::Output::Capture) {
    std::lock_guard lock(captureMutex_);
    pending_.push_back(Command{Clock::now(), note, value});
    return;
  }
  applyCommand(Command{Clock::now(), note, value});
}

void FluidSynthPlayer::setInstrument(int program) {
  if (program < 1 || program > 128) return;
  std::lock_guard lock(mutex_);
  program_ = program;
  if (state_ == LoadState::Ready) send(-1, program);
}

void FluidSynthPlayer::playNote(int note, int velocity) {
  if (note < 0 || note > 127 || velocity < 0) return;
  if (waitForLoad() != LoadState::Ready) return;
  send(note, velocity);
}

std::int64_t FluidSynthPlayer::nowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count();
}

// Until the synthesizer's own sequencer takes these, a scheduled event plays when asked for, but
// for the capture used by tests, which renders it at its moment.
void FluidSynthPlayer::playNoteAt(int note, int velocity, std::int64_t atMs) {
  if (options_.output != Options::Output::Capture) return playNote(note, velocity);
  if (note < 0 || note > 127 || velocity < 0 || waitForLoad() != LoadState::Ready) return;
  const Clock::time_point at{std::chrono::milliseconds(atMs)};
  std::lock_guard lock(captureMutex_);
  auto it = pending_.begin();
  while (it != pending_.end() && (it->time < at || (it->time == at && !(velocity == 0 && it->value > 0)))) ++it;
  pending_.insert(it, Command{at, note, velocity});
}

void FluidSynthPlayer::cancelScheduled() {
  std::lock_guard lock(captureMutex_);
  const Clock::time_point now = Clock::now();
  std::erase_if(pending_, [now](const Command& command) { return command.time > now; });
}

std::vector<float> FluidSynthPlayer::renderOffline(int frames) {
  if (options_.output != Options::Output::Offline || frames <= 0) return {};
  std::vector<float> out(static_cast<size_t>(frames), 0.0f);
  if (waitForLoad() != LoadState::Ready) return out;
  std::vector<float> left(out.size()), right(out.size());
  fluid_synth_write_float(synth_.get(), frames, left.data(), 0, 1, right.data(), 0, 1);
  for (size_t i = 0; i < out.size(); ++i) out[i] = 0.5f * (left[i] + right[i]);
  return out;
}

FluidSynthPlayer::CapturedAudio FluidSynthPlayer::takeCapture() {
  CapturedAudio audio;
  audio.sampleRate = sampleRate_;
  if (options_.output != Options::Output::Capture || waitForLoad() != LoadState::Ready) return audio;
  std::lock_guard lock(captureMutex_);
  audio.startTime = captureStart_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
                                        double(captureFrame_ - static_cast<long long>(captured_.size())) / sampleRate_));
  audio.samples.swap(captured_);
  return audio;
}
