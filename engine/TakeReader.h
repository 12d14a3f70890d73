#pragma once

#include <QString>
#include <QtGlobal>

#include <set>
#include <vector>

// One answer a played take gives: the note of note column `column` (1 … n) as its pitch class
// (C = 0), or the interval of interval column `column` (0 … n-1, the one before note column+1) as
// its signed size in semitones, Vocabulary::kNoInterval when the played step has no name in the
// list (more than an octave, or the same pitch again): that interval is left unanswered.
struct TakeAnswer {
  enum class Kind { Note, Interval };
  Kind kind = Kind::Note;
  int column = 0;
  int value = 0;

  // As its pop-up shows it: a note name in sharps or flats ("F#", "Gb"), an interval ("+M3", "----").
  QString text(bool sharps) const;
  bool operator==(const TakeAnswer&) const = default;
};

// Reads played pitches, from whatever source plays them, as answers to the row. Notes come in
// takes: a take ends after a silence of kPause (nothing held), or when it has filled the row's last
// note. A take that opens on the row's given first note (any octave) answers from the row's start;
// any other opens on the first note not yet answered. Each note after the first names its note
// (pitch class) and the interval from the note played before it, so a new take writes over what an
// earlier one answered from the point where it starts. Notes played while the row itself sounds
// answer nothing.
class TakeReader {
 public:
  // The silence that ends a take: long enough to think between notes, short enough that the
  // learner need not wait to start again.
  static constexpr qint64 kPauseMs = 2000;

  // A new row, starting on `firstNote` (a MIDI number), of `intervals` intervals (1 … 10). Ends
  // any take.
  void startRow(int firstNote, int intervals);

  // The row itself starts or stops sounding; its start ends any take.
  void setRowPlaying(bool playing);

  // A pitch (a MIDI number) began to sound at `ms` (any clock counting milliseconds, the same for
  // every call). `firstUnanswered` is the first note column (1 … n) whose note has no answer now,
  // n + 1 when every note has one. Returns the answers the note gives, in column order.
  std::vector<TakeAnswer> noteStarted(int pitch, qint64 ms, int firstUnanswered);
  // The pitch stopped sounding: silence is counted from the last pitch to end.
  void noteEnded(int pitch, qint64 ms);

  // Whether a take is going on: its next note would follow from the note played before.
  bool inTake() const { return nextColumn_ > 0; }

 private:
  std::vector<TakeAnswer> startTake(int pitch, int firstUnanswered);
  std::vector<TakeAnswer> fill(int pitch);
  void endTake();

  int firstNote_ = 0;
  int intervals_ = 0;
  bool rowPlaying_ = false;
  std::multiset<int> held_;
  qint64 lastSound_ = -1;    // when a pitch last began or ended; -1: nothing yet in this take
  int nextColumn_ = 0;       // the note column the take's next note fills; 0: no take
  int previousPitch_ = -1;   // the take's last played pitch; -1 before its first
};
