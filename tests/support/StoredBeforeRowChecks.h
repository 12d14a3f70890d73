#pragma once

#include "SampleChecks.h"

#include <vector>

// The checks in tests/data/progress-version2.sqlite, a history file written by the build of the
// layout before each check knew its place in its row (version 2), in the order they were stored,
// each with the place in its row that the upgrade is to find: a row's checks follow one another, a
// check of another row or one after a check at 100 % starts a new row.
namespace StoredBeforeRowChecks {

struct Stored {
  CheckRecord check;
  int checkOfRow = 1;  // 1 for the row's first check, 2 for its first re-check …
};

inline std::vector<Stored> checks() {
  const QDate monday(2026, 11, 30);
  const QDate tuesday(2026, 12, 1);
  // Row A, C4 +m6 -P4: +m6 heard as +M6 and so the notes after it, then mended to 100 %.
  CheckRecord heard = SampleChecks::answered(monday, 25);
  heard.intervals = 2;
  heard.rowIntervals = {8, -5};
  heard.intervalAnswers = {9, -5};
  heard.intervalRight = {false, true};
  heard.noteAnswers = {0, 9, 4};
  heard.noteRight = {false, false, true};
  CheckRecord mended = heard;
  mended.checkedUtc = heard.checkedUtc.addSecs(20);
  mended.intervalAnswers = {8, -5};
  mended.intervalRight = {true, true};
  mended.noteAnswers = {0, 8, 3};
  mended.noteRight = {false, true, true};
  mended.score = 100;
  mended.secondsTo100 = 41;
  // Row C: checked twice unchanged on Monday, and again on Tuesday after mending.
  CheckRecord rowC = SampleChecks::answered(monday, 37.5);
  rowC.checkedUtc = mended.checkedUtc.addSecs(90);
  CheckRecord rowCTuesday = SampleChecks::answered(tuesday, 75);
  rowCTuesday.intervalAnswers = {4, -1, Vocabulary::kNoInterval};
  rowCTuesday.noteAnswers = {0, 4, 3, CheckRecord::kNoNote};
  return {
      {heard, 1},
      {mended, 2},
      {SampleChecks::allRight(monday, 62, 3, 20), 1},  // row B, right at once
      {rowC, 1},
      {rowC, 2},
      {rowCTuesday, 3},
      // The same row as B twice: after a check at 100 % the next check is a new row.
      {SampleChecks::allRight(tuesday, 62, 3, 15), 1},
      {SampleChecks::allRight(tuesday, 62, 3, 12), 1},
  };
}

}  // namespace StoredBeforeRowChecks
