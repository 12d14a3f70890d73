#include "RecordingPlayer.h"

#include <algorithm>

namespace {
RecordingPlayer* latestPlayer = nullptr;

// Playing order: by moment, stops before starts at the same moment, otherwise as requested.
bool playsBefore(const RecordingPlayer::Call& a, const RecordingPlayer::Call& b) {
  if (a.atMs != b.atMs) return a.atMs < b.atMs;
  return (a.velocity == 0) && (b.velocity > 0);
}
}  // namespace

RecordingPlayer::RecordingPlayer() { clock_.start(); }

qint64 RecordingPlayer::now() const { return manualNow_ ? *manualNow_ : clock_.elapsed(); }

std::int64_t RecordingPlayer::nowMs() {
  catchUp();
  return now();
}

void RecordingPlayer::useManualClock(qint64 startMs) {
  catchUp();
  manualNow_ = startMs;
}

void RecordingPlayer::advance(qint64 ms) {
  if (!manualNow_) return;
  *manualNow_ += ms;
  catchUp();
}

void RecordingPlayer::setInstrument(int program) {
  catchUp();
  program_ = program;
  calls.append({Call::Instrument, program, 0, now()});
}

void RecordingPlayer::playNote(int note, int velocity) {
  catchUp();
  calls.append({Call::Note, note, velocity, now()});
  if (velocity > 0)
    sounding_.append(note);
  else
    sounding_.removeAll(note);  // a stop ends every voice of that pitch, as a synthesizer does
}

void RecordingPlayer::playNoteAt(int note, int velocity, std::int64_t atMs) {
  catchUp();
  const qint64 at = std::max<qint64>(atMs, now() + postDelayMs_);
  calls.append({Call::Note, note, velocity, at, true});
  catchUp();
}

void RecordingPlayer::cancelScheduled() {
  catchUp();
  for (Call& call : calls)
    if (call.scheduled && !call.played) call.cancelled = true;
}

void RecordingPlayer::catchUp() {
  const qint64 t = now();
  QList<Call*> due;
  for (Call& call : calls)
    if (call.scheduled && !call.cancelled && !call.played && call.atMs <= t) due.append(&call);
  std::stable_sort(due.begin(), due.end(), [](const Call* a, const Call* b) { return playsBefore(*a, *b); });
  for (Call* call : due) {
    call->played = true;
    if (call->velocity > 0)
      sounding_.append(call->note);
    else
      sounding_.removeAll(call->note);
  }
}

QList<RecordingPlayer::Call> RecordingPlayer::playOrder() const {
  QList<Call> order;
  for (const Call& call : calls)
    if (call.kind == Call::Note && !call.cancelled) order.append(call);
  std::stable_sort(order.begin(), order.end(), playsBefore);
  return order;
}

QList<int> RecordingPlayer::sounding() {
  catchUp();
  return sounding_;
}

QList<int> RecordingPlayer::notesStarted() const {
  QList<int> notes;
  for (const Call& call : playOrder())
    if (call.velocity > 0) notes.append(call.note);
  return notes;
}

int RecordingPlayer::pendingCount() {
  catchUp();
  return static_cast<int>(std::count_if(calls.begin(), calls.end(), [](const Call& call) {
    return call.scheduled && !call.cancelled && !call.played;
  }));
}

void RecordingPlayer::clear() {
  calls.clear();
  sounding_.clear();
}

NotePlayerFactory RecordingPlayer::factory() {
  return [] {
    auto player = std::make_unique<RecordingPlayer>();
    latestPlayer = player.get();
    return player;
  };
}

RecordingPlayer* RecordingPlayer::latest() { return latestPlayer; }
