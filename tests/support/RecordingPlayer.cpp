#include "RecordingPlayer.h"

namespace {
RecordingPlayer* latestPlayer = nullptr;
}

RecordingPlayer::RecordingPlayer() { clock_.start(); }

void RecordingPlayer::setInstrument(int program) {
  program_ = program;
  calls.append({Call::Instrument, program, 0, clock_.nsecsElapsed()});
}

void RecordingPlayer::playNote(int note, int velocity) {
  calls.append({Call::Note, note, velocity, clock_.nsecsElapsed()});
  if (velocity > 0)
    sounding_.append(note);
  else
    sounding_.removeAll(note);  // a note-off ends every voice of that pitch, as a synthesizer does
}

QList<int> RecordingPlayer::sounding() const { return sounding_; }

QList<int> RecordingPlayer::notesStarted() const {
  QList<int> notes;
  for (const Call& call : calls)
    if (call.kind == Call::Note && call.velocity > 0) notes.append(call.note);
  return notes;
}

void RecordingPlayer::installAsDefault() {
  setNotePlayerFactory([] {
    auto player = std::make_unique<RecordingPlayer>();
    latestPlayer = player.get();
    return player;
  });
}

RecordingPlayer* RecordingPlayer::latest() { return latestPlayer; }
