#pragma once

#include "engine/ToneRow.h"

#include <cstdint>
#include <vector>

// The playback sequencer's rules: which note of the row each tick plays, when the row ends, and
// where the ticks fall on the player's clock. It plays the row straight through (Repeat 0:
// 1, 2, …, n + 1) or interval by interval, each interval's two notes struck `repeat` times over
// (Repeat r: 1 2 1 2 …, 2 3 2 3 …), one note per tick.
class Sequencer {
 public:
  enum class State { Idle, Playing, Ending };

  struct Step {
    int note = 0;              // the note this tick starts
    int position = 1;          // its 1-based index in the row
    std::int64_t atMs = 0;     // its moment on the player's clock
    bool rowEnds = false;      // the last tick: the row ends one period later
  };

  // A note start (velocity 100) or release (velocity 0) for the player to play at atMs.
  struct ScheduledNote {
    int note = 0;
    int velocity = 0;
    std::int64_t atMs = 0;
    bool operator==(const ScheduledNote&) const = default;
  };

  State state() const { return state_; }
  bool sounding() const { return state_ != State::Idle; }

  // 1-based index into the row of the note the next tick plays, after the step it takes first.
  int position() const { return position_; }
  int repeats() const { return repeats_; }
  // The note the last tick started, and its 1-based index in the row.
  int LastNote() const { return LastNote_; }
  int lastPosition() const { return lastPosition_; }

  // The Repeat setting (0 … 9): ticks per interval group, and the row starts again from its
  // first note at the next tick, whatever the state.
  void setRepeat(int setting);

  // Playing from the first note, whose tick falls at nowMs.
  void start(std::int64_t nowMs);
  // One tick of a row of `intervals` intervals.
  Step tick(const ToneRow& row, int intervals);
  // The tick that would come next, leaving the sequencer as it is.
  Step peek(const ToneRow& row, int intervals) const;
  // The start of the note the next tick plays, at its moment.
  ScheduledNote nextStart(const ToneRow& row, int intervals) const;
  // What a tick leaves to schedule, one period ahead of the sound: the release of the note it
  // started at the next moment and, unless the row is ending there, the next note's start at that
  // same moment, after the release, so that a repeated pitch is struck again.
  std::vector<ScheduledNote> afterTick(const ToneRow& row, int intervals) const;
  // Back to Idle, the natural end of the row or Stop; the next play starts from the first note.
  void stop() {
    state_ = State::Idle;
    position_ = 1;
  }

  // The note period in milliseconds. A change while sounding keeps the phase: the next tick falls
  // one new period after the last one, or at nowMs if that moment has passed.
  void setPeriod(int ms, std::int64_t nowMs);
  int periodMs() const { return periodMs_; }
  // The moment of the next tick (or of the row's end, while Ending).
  std::int64_t nextAtMs() const { return nextAtMs_; }

 private:
  State state_ = State::Idle;
  int position_ = 1;
  int repeats_ = 2;
  int RepeatCount_ = 0;
  int RepeatToggle_ = 0;
  int LastNote_ = 0;
  int lastPosition_ = 1;
  int repeatSetting_ = 0;
  int periodMs_ = 1000;
  std::int64_t lastAtMs_ = 0;
  std::int64_t nextAtMs_ = 0;
};
