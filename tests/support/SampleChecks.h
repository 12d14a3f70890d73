#pragma once

#include "engine/CheckRecord.h"
#include "engine/Vocabulary.h"

#include <QTimeZone>

// Checks as the main window records them, for the history's tests and benchmark.
namespace SampleChecks {

// A row C4 +M3 (E4) -m2 (Eb4) +P5 (Bb4), answered: +M3 right, "+m2" for -m2, "----" for +P5; notes
// E right, "D" for Eb, "--" for Bb. `score` and `seconds` as given.
inline CheckRecord answered(const QDate& day, double score = 37.5, std::optional<int> seconds = std::nullopt) {
  CheckRecord check;
  check.checkedUtc = QDateTime(day, QTime(14, 30, 5, 250), Qt::UTC);
  check.localDay = day;
  check.tickedSizes[1 - 1] = check.tickedSizes[3 - 1] = check.tickedSizes[4 - 1] = check.tickedSizes[7 - 1] = true;
  check.intervals = 3;
  check.range = 14;
  check.tempo = 96;
  check.repeats = 2;
  check.instrument = 41;
  check.sharps = false;
  check.startOnC = true;
  check.firstNote = 60;
  check.rowIntervals = {4, -1, 7};
  check.intervalAnswers = {4, 1, Vocabulary::kNoInterval};
  check.intervalRight = {true, false, false};
  check.noteAnswers = {0, 4, 2, CheckRecord::kNoNote};
  check.noteRight = {false, true, false, false};
  check.score = score;
  check.secondsTo100 = seconds;
  return check;
}

// A row of one interval, answered right: `interval` up from `firstNote`.
inline CheckRecord allRight(const QDate& day, int firstNote, int interval, int seconds) {
  CheckRecord check = answered(day, 100, seconds);
  check.intervals = 1;
  check.firstNote = firstNote;
  check.rowIntervals = {interval};
  check.intervalAnswers = {interval};
  check.intervalRight = {true};
  check.noteAnswers = {firstNote % 12, (firstNote + interval) % 12};
  check.noteRight = {false, true};
  return check;
}

}  // namespace SampleChecks
