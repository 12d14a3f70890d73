#pragma once

#include <QDate>
#include <QDateTime>

#include <array>
#include <optional>
#include <vector>

// One Check in Test mode as the learner's history keeps it: when, with which settings, the row that
// was played, every answer given with its mark, and the outcome.
struct CheckRecord {
  static constexpr int kNoNote = -1;  // a note pop-up left at "--"

  QDateTime checkedUtc;  // the moment of the check, in UTC
  QDate localDay;        // the learner's calendar day of that moment

  // The settings the row was made and played with.
  std::array<bool, 12> tickedSizes{};  // sizes 1 (m2) … 12 (P8)
  int intervals = 0;                   // 1 … 10
  int range = 0;                       // semitones from middle C
  int tempo = 0;                       // beats per minute
  int repeats = 0;                     // the Repeat slider's value
  int instrument = 1;                  // General MIDI program 1 … 128
  bool sharps = false;                 // note names spelled with sharps (else flats)
  bool startOnC = false;

  // The row: its first note (MIDI) and `intervals` signed intervals in semitones.
  int firstNote = 60;
  std::vector<int> rowIntervals;

  // The answers, one per interval and one per note (intervals + 1), with their marks. An interval
  // answer is signed semitones, Vocabulary::kNoInterval for "----"; a note answer is a pitch class
  // (C = 0 … B = 11) or kNoNote. The first note is given: noteRight[0] is never set.
  std::vector<int> intervalAnswers;
  std::vector<bool> intervalRight;
  std::vector<int> noteAnswers;
  std::vector<bool> noteRight;

  double score = 0;                  // per cent
  std::optional<int> secondsTo100;   // set on the check that first reached 100 %

  // The check's place among the checks of its row: 1 for the row's first check (what was heard), 2
  // for the re-check after the learner mended answers the marks showed wrong, and so on.
  int checkOfRow = 1;
  bool firstCheck() const { return checkOfRow == 1; }

  // The MIDI note of the row's note `column` (0 … intervals).
  int rowNote(int column) const {
    int note = firstNote;
    for (int i = 0; i < column && i < int(rowIntervals.size()); ++i) note += rowIntervals[std::size_t(i)];
    return note;
  }
};
