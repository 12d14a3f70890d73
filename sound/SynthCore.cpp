/*
 * Builds FluidSynth's settings, the synth and a sequencer whose client forwards note events to the
 * synth, then renders in 64-frame blocks, playing the sequencer up to the clock's position before
 * each block. Validity rests on the sequencer: if the synth, the sequencer or its client cannot be
 * made, the other methods do nothing and render() writes silence. The controlling thread sends
 * notes directly or as timed events, and the rendering thread publishes through atomics how many
 * blocks it has rendered and how far the sequencer has played, which hasUnplayed() compares with
 * what was sent.
 */
#include "sound/SynthCore.h"

#include "platform/Midi.h"
#include "sound/FluidLogCapture.h"

#include <QFile>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kChannel = 0;
constexpr int kBlockFrames = 64;  // FluidSynth renders in blocks of this size

fluid_settings_t* newSettings() {
  fluid_settings_t* settings = new_fluid_settings();
  if (settings) {
    fluid_settings_setnum(settings, "synth.gain", SynthCore::kGain);
    // Samples are read when a program is chosen rather than all 141 MB at start-up.
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
  }
  return settings;
}

int sampleRateOf(fluid_settings_t* settings) {
  double rate = 0;
  if (settings && fluid_settings_getnum(settings, "synth.sample-rate", &rate) == FLUID_OK && rate > 0)
    return static_cast<int>(std::lround(rate));
  // Used when there are no settings or they hold no positive rate.
  return 44100;
}

}  // namespace

SynthCore::SynthCore(PlayerClock::WhenSilent whenSilent)
    : SynthCore(newSettings(), whenSilent) {}

SynthCore::SynthCore(fluid_settings_t* settings, PlayerClock::WhenSilent whenSilent)
    : settings_(settings), sampleRate_(sampleRateOf(settings)), clock_(sampleRate_, whenSilent) {
  FluidLogCapture log;
  if (settings_) synth_.reset(new_fluid_synth(settings_.get()));
  if (synth_) {
    // Not the system timer: the sequencer is advanced by render(), on the sample clock.
    sequencer_.reset(new_fluid_sequencer2(0));
    if (sequencer_)
      synthClient_ = fluid_sequencer_register_client(sequencer_.get(), "synth", &SynthCore::onSequencerEvent,
                                                     synth_.get());
    // A failed registration drops the sequencer, so isValid() is false.
    if (synthClient_ == FLUID_FAILED) sequencer_.reset();
  }
  if (!sequencer_) failureDetails_ = log.summary(QStringLiteral("no reason given"));
}

SynthCore::~SynthCore() {
  // Unregisters while the sequencer and synth still exist; the members are destroyed only after
  // this body.
  if (sequencer_) fluid_sequencer_unregister_client(sequencer_.get(), synthClient_);
}

SoundFontFile::Problem SynthCore::loadSoundFont(const SoundFontFile& file, QString* details) {
  if (!isValid()) return SoundFontFile::Problem::Damaged;
  FluidLogCapture log;
  SoundFontFile::Problem problem = file.checkBeforeLoading();
  // FluidSynth reads the file only when the checks found nothing; its messages go to details
  // either way.
  if (problem == SoundFontFile::Problem::None &&
      fluid_synth_sfload(synth_.get(), QFile::encodeName(file.path()).constData(), 1) == FLUID_FAILED)
    problem = file.explainFailedLoad();
  if (details) *details = log.summary({});
  return problem;
}

void SynthCore::setProgram(int program) {
  if (!isValid() || !Midi::isProgram(program)) return;
  // Programs 1..128 become FluidSynth's 0..127, so program 1 is 0.
  fluid_synth_program_change(synth_.get(), kChannel, program - 1);
}

void SynthCore::noteNow(int note, int velocity) {
  if (!isValid() || !Midi::isNote(note) || velocity < 0) return;
  if (velocity > 0)
    fluid_synth_noteon(synth_.get(), kChannel, note, std::min(velocity, Midi::kMaxVelocity));
  else
    fluid_synth_noteoff(synth_.get(), kChannel, note);
  // Records the block count, so hasUnplayed() stays true until two more blocks render.
  noteSent();
}

void SynthCore::noteSent() { blocksAtLastSend_ = blocksRendered_.load(std::memory_order_acquire); }

void SynthCore::noteAt(int note, int velocity, std::int64_t atMs) {
  if (!isValid() || !Midi::isNote(note) || velocity < 0) return;
  fluid_event_t* event = new_fluid_event();
  if (!event) return;
  fluid_event_set_source(event, -1);
  fluid_event_set_dest(event, synthClient_);
  // A stop is a note-off event, never a note-on of velocity 0: the sequencer orders note-ons
  // last among the events of one moment, so that a stop and a start at one moment restrike.
  if (velocity > 0)
    fluid_event_noteon(event, kChannel, short(note), short(std::min(velocity, Midi::kMaxVelocity)));
  else
    fluid_event_noteoff(event, kChannel, short(note));
  // The sequencer takes unsigned ticks: a negative moment becomes 0, which is already past and
  // plays at once.
  const std::int64_t at = std::clamp<std::int64_t>(atMs, 0, 0xffffffffLL);
  fluid_sequencer_send_at(sequencer_.get(), event, static_cast<unsigned int>(at), 1);
  delete_fluid_event(event);
  // A plain read and then a store; only the controlling thread writes this value.
  lastScheduledMs_ = std::max(lastScheduledMs_.load(), at);
  noteSent();
}

void SynthCore::cancelScheduled() {
  if (!isValid()) return;
  fluid_sequencer_remove_events(sequencer_.get(), -1, synthClient_, -1);
  // With nothing scheduled, hasUnplayed() then rests on rendered blocks alone.
  lastScheduledMs_ = -1;
}

void SynthCore::silence() {
  if (!isValid()) return;
  cancelScheduled();
  fluid_synth_all_sounds_off(synth_.get(), -1);
}

bool SynthCore::isSilent() const { return !isValid() || fluid_synth_get_active_voice_count(synth_.get()) == 0; }

bool SynthCore::hasUnplayed() const {
  // A note sent when 10 blocks had rendered stays unplayed until 12 have; the initial -2 means
  // nothing is pending at start.
  if (blocksRendered_.load(std::memory_order_acquire) < blocksAtLastSend_ + 2) return true;
  return lastScheduledMs_.load() > playedUpToMs_.load(std::memory_order_acquire);
}

void SynthCore::render(int frames, float* left, float* right) {
  if (!isValid()) {
    std::fill(left, left + frames, 0.0f);
    std::fill(right, right + frames, 0.0f);
    return;
  }
  for (int done = 0; done < frames;) {
    // 150 frames render as blocks of 64, 64 and 22.
    const int block = std::min(kBlockFrames, frames - done);
    const auto ms = static_cast<std::int64_t>(std::max(0.0, clock_.renderPositionMs()));
    fluid_sequencer_process(sequencer_.get(), static_cast<unsigned int>(ms));
    fluid_synth_write_float(synth_.get(), block, left + done, 0, 1, right + done, 0, 1);
    // These release stores pair with the acquire loads in hasUnplayed() and noteSent(), so a
    // counted block is seen together with its position.
    playedUpToMs_.store(ms, std::memory_order_release);
    blocksRendered_.fetch_add(1, std::memory_order_release);
    clock_.advance(block);
    done += block;
  }
}

void SynthCore::onSequencerEvent(unsigned int, fluid_event_t* event, fluid_sequencer_t*, void* data) {
  // data is the synth given at registration; only note-on and note-off events are forwarded.
  auto* synth = static_cast<fluid_synth_t*>(data);
  switch (fluid_event_get_type(event)) {
    case FLUID_SEQ_NOTEON:
      fluid_synth_noteon(synth, fluid_event_get_channel(event), fluid_event_get_key(event),
                         fluid_event_get_velocity(event));
      break;
    case FLUID_SEQ_NOTEOFF:
      fluid_synth_noteoff(synth, fluid_event_get_channel(event), fluid_event_get_key(event));
      break;
    default:
      break;
  }
}
