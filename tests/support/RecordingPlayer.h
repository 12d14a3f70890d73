#pragma once

#include "sound/NotePlayer.h"

#include <QElapsedTimer>
#include <QList>

#include <memory>
#include <optional>

// A note player that keeps every request and plays it on a clock of its own: real time by default,
// or a manual clock that only the test moves. A note sounds from its start until a stop of the
// same pitch; scheduled events take effect when the clock reaches them, stops before starts at the
// same moment, as FluidSynth's sequencer orders them.
class RecordingPlayer : public NotePlayer {
 public:
  struct Call {
    enum Kind { Note, Instrument } kind;
    int note;       // or the program for Instrument
    int velocity;   // 0 for Instrument
    qint64 atMs;    // the moment it takes effect on the player's clock (the call's moment if not scheduled)
    bool scheduled = false;
    bool cancelled = false;  // a scheduled event dropped by cancelScheduled() before its moment
    bool played = false;     // a scheduled event whose moment has come
  };

  RecordingPlayer();
  void setInstrument(int program) override;
  void playNote(int note, int velocity) override;
  std::int64_t nowMs() override;
  void playNoteAt(int note, int velocity, std::int64_t atMs) override;
  void cancelScheduled() override;

  // Every request in the order made.
  QList<Call> calls;
  // The note events that were or will be played (not cancelled), in playing order.
  QList<Call> playOrder() const;
  // Notes sounding at the player's clock now, in the order started.
  QList<int> sounding();
  // The notes of playOrder() that start, in order.
  QList<int> notesStarted() const;
  // Scheduled events still waiting for their moment.
  int pendingCount();
  void clear();
  int program() const { return program_; }

  // A scheduled event reaches the player this long after the call, as with a player thread that
  // wakes late: one whose moment has passed by then takes effect on arrival.
  void setPostDelay(qint64 ms) { postDelayMs_ = ms; }

  // From now on the clock stands still except when advance() moves it.
  void useManualClock(qint64 startMs = 0);
  void advance(qint64 ms);

  // Makes a fresh recorder at each call, for the application or the main window to play through;
  // latest() is the last one it made.
  static NotePlayerFactory factory();
  static RecordingPlayer* latest();

 private:
  qint64 now() const;
  void catchUp();  // plays the scheduled events whose moment has come

  QElapsedTimer clock_;
  std::optional<qint64> manualNow_;
  QList<int> sounding_;
  int program_ = 0;
  qint64 postDelayMs_ = 0;
};
