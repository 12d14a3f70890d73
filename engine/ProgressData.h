#pragma once

#include "engine/AnswerTally.h"
#include "engine/CheckRecord.h"

#include <QDate>
#include <QString>

#include <vector>

// What the history holds, summed per day: what the Progress window draws.
struct DayTotals {
  QDate day;
  int checks = 0;           // every check, re-checks included
  double scoreSum = 0;      // per cent, summed over the day's first checks
  int timedChecks = 0;      // checks that reached 100 % and carry a time
  double secondsSum = 0;    // their times to 100 %, summed
  int firstChecks = 0;      // checks that were their row's first
  int rechecksTo100 = 0;    // the re-checks the timed checks' rows took before reaching 100 %, summed

  bool operator==(const DayTotals&) const = default;
};

struct ProgressData {
  std::vector<DayTotals> days;        // in day order, days without checks left out
  std::vector<AnswerCount> answers;   // every day's answer counts, of first checks only

  // Counts one more check in, as the history's own sums count it: its day's totals and, for a
  // row's first check, its answers. Costs the few entries it touches, not the whole history.
  void add(const CheckRecord& check);
};
