#include "sound/FluidSynthPlayer.h"

#include "platform/Midi.h"
#include "sound/FluidAudioOutput.h"
#include "sound/OutputFallback.h"
#include "sound/PlayerWorker.h"
#include "sound/PulseAudioOutput.h"

#include <cmath>

namespace {
using Kind = PlayerWorker::Command::Kind;
// Long enough for a device to close normally (a few milliseconds); the application's close must
// not wait long for one whose sound server does not answer.
constexpr std::chrono::milliseconds kQuitPatience{100};
}  // namespace

FluidSynthPlayer::FluidSynthPlayer() : FluidSynthPlayer(Options{}) {}

FluidSynthPlayer::FluidSynthPlayer(Options options) {
  // FluidSynth's own drivers serve where no PulseAudio server (nor PipeWire's) answers.
  if (!options.openOutput)
    options.openOutput = firstOutputThatOpens({PulseAudioOutput::factory(), FluidAudioOutput::factory()});
  worker_ = std::make_shared<PlayerWorker>(PlayerWorker::Settings{SoundFontFile(options.soundFontPath),
                                                                  std::move(options.openOutput), options.restAfter,
                                                                  options.patience, options.retryAfter});
  thread_ = std::thread(&PlayerWorker::run, worker_, SoundThreads::Member());
}

FluidSynthPlayer::~FluidSynthPlayer() {
  worker_->quit();
  if (worker_->waitFinished(kQuitPatience))
    thread_.join();
  else
    thread_.detach();  // it holds the state it uses, and frees it when the stuck call returns
}

void FluidSynthPlayer::setInstrument(int program) { worker_->setProgram(program); }

void FluidSynthPlayer::playNote(int note, int velocity) {
  if (!Midi::isNote(note) || velocity < 0) return;
  worker_->post({Kind::Note, note, velocity});
}

std::int64_t FluidSynthPlayer::nowMs() { return static_cast<std::int64_t>(std::floor(worker_->nowMs())); }

void FluidSynthPlayer::playNoteAt(int note, int velocity, std::int64_t atMs) {
  if (!Midi::isNote(note) || velocity < 0) return;
  worker_->post({Kind::NoteAt, note, velocity, atMs});
}

void FluidSynthPlayer::cancelScheduled() { worker_->post({Kind::Cancel}); }

bool FluidSynthPlayer::isReady() const { return worker_->isReady(); }
bool FluidSynthPlayer::isAwake() const { return worker_->isAwake(); }
bool FluidSynthPlayer::hasFailed() const { return worker_->hasFailed(); }
bool FluidSynthPlayer::hasPendingCalls() const { return worker_->hasCommands(); }
QString FluidSynthPlayer::soundFontPath() const { return worker_->soundFontPath(); }
int FluidSynthPlayer::sampleRate() const { return worker_->sampleRate(); }
