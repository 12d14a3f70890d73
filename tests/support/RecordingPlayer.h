#pragma once

#include "platform/NotePlayer.h"

#include <QElapsedTimer>
#include <QList>

#include <memory>

// A note player that keeps every call with the moment it was made, and knows which notes are
// sounding: a note sounds from velocity 100 until velocity 0 for the same note.
class RecordingPlayer : public NotePlayer {
 public:
  struct Call {
    enum Kind { Note, Instrument } kind;
    int note;      // or the program for Instrument
    int velocity;  // 0 for Instrument
    qint64 atNs;   // since the player was made
  };

  RecordingPlayer();
  void setInstrument(int program) override;
  void playNote(int note, int velocity) override;

  QList<Call> calls;
  QList<int> sounding() const;  // notes started and not stopped, in the order started
  QList<int> notesStarted() const;
  void clear() { calls.clear(); sounding_.clear(); }
  int program() const { return program_; }

  // Makes every new main window play through a fresh recorder, and returns the latest one made.
  static void installAsDefault();
  static RecordingPlayer* latest();

 private:
  QElapsedTimer clock_;
  QList<int> sounding_;
  int program_ = 0;
};
