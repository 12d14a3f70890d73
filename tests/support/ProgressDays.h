#pragma once

#include "engine/ProgressData.h"

#include <QDate>

// Days and answer counts of a history for the Progress window's tests, counted in days before a
// fixed today.
namespace ProgressDays {

inline const QDate kToday(2026, 12, 13);

// A day of `checks` checks, each its row's first.
inline DayTotals day(int daysAgo, int checks, double scoreSum, int timed = 0, double secondsSum = 0) {
  return DayTotals{kToday.addDays(-daysAgo), checks, scoreSum, timed, secondsSum, checks, 0};
}

inline AnswerCount interval(int daysAgo, int asked, int given, int count) {
  return AnswerCount{kToday.addDays(-daysAgo), AnswerCount::Kind::Interval, asked, given, count};
}

inline AnswerCount note(int daysAgo, int asked, int given, int count) {
  return AnswerCount{kToday.addDays(-daysAgo), AnswerCount::Kind::Note, asked, given, count};
}

}  // namespace ProgressDays
