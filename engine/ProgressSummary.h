#pragma once

#include "engine/ProgressData.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

// What the Progress window shows, worked out from the history summed per day: the days of a span
// with their checks and means, and the answers most often confused, each with its trend.
namespace ProgressSummary {

// The days shown: the last 90 (today and the 89 before it) or every day with checks.
enum class Span { Last90Days, AllTime };
constexpr int kSpanDays = 90;
// The trend compares the last 30 days (today and the 29 before it) with the days of the span before them.
constexpr int kTrendDays = 30;
// Below this many answers to `asked` in the last 30 days or before them, a change of share tells
// nothing yet.
constexpr int kTrendMinimumAnswers = 10;

// Whether `day` lies in the span as of `today`. All time holds every day, even one after today
// (a clock that was set ahead); the last 90 days stop at today.
bool inSpan(QDate day, QDate today, Span span);

// One day with checks.
struct DayRow {
  QDate day;
  int checks = 0;
  std::optional<double> meanScore;         // per cent, over first checks; none when the day had none
  std::optional<double> meanSecondsTo100;  // over the checks that reached 100 %; none when none did

  bool operator==(const DayRow&) const = default;
};

// The days of the span that have checks, in day order (totals of the same day joined).
std::vector<DayRow> dayRows(const std::vector<DayTotals>& days, QDate today, Span span);

// The span as a whole, weighted by checks. Scores count first checks: what was heard, not what was
// mended once the marks were seen; how many re-checks it took to reach 100 % is told apart.
struct SpanTotals {
  int days = 0;
  int checks = 0;
  int firstChecks = 0;
  int timedChecks = 0;  // checks that reached 100 %
  double meanScore = 0;  // over first checks
  std::optional<double> meanSecondsTo100;
  std::optional<double> meanRechecksTo100;  // per row that reached 100 %
};
SpanTotals totals(const std::vector<DayTotals>& days, QDate today, Span span);

// How often `asked` has been answered as `given` lately, against before. The share is the part of
// the answers to `asked` that named `given`. NotLately: `asked` was not answered in the last 30
// days. New: never confused this way before them. TooFew: under kTrendMinimumAnswers answers in
// either part. Else Rising or Falling when the two shares differ beyond chance (a two-proportion
// z-test, two-sided at 5 %), Steady when they do not.
enum class Trend { New, Rising, Falling, Steady, NotLately, TooFew };
Trend trendOf(int recentCount, int recentTotal, int earlierCount, int earlierTotal);

// `asked` answered as `given` (asked != given), `count` times, in the span.
struct Confusion {
  AnswerCount::Kind kind = AnswerCount::Kind::Interval;
  int asked = 0;   // signed semitones, or a pitch class (C = 0 … B = 11)
  int given = 0;
  int count = 0;
  int total = 0;   // how often `asked` was answered at all, right or wrong, in the span
  Trend trend = Trend::Steady;

  bool operator==(const Confusion&) const = default;
};

// The confusions of one kind in the span, most frequent first, then by the larger share of
// `asked`, then by `asked` and `given`. Values that name no interval (beyond an octave) or no
// pitch class are left out.
std::vector<Confusion> confusions(const std::vector<AnswerCount>& answers, AnswerCount::Kind kind, QDate today,
                                  Span span);

// The name of an interval as the answer row writes it ("+m6"), of a pitch class with both
// spellings where it has two ("F#/Gb", "G"), whatever spelling the learner uses.
QString valueName(AnswerCount::Kind kind, int value);
// The same as a screen reader speaks it ("up minor sixth", "F sharp or G flat").
QString spokenValueName(AnswerCount::Kind kind, int value);

// "+m6 answered as +M6: 12 of 40", "F#/Gb answered as G: 3 of 10".
QString confusionText(const Confusion& confusion);
QString spokenConfusionText(const Confusion& confusion);
// "more often", "less often", "steady", "new", "not played", "too few answers".
QString trendText(Trend trend);

}  // namespace ProgressSummary
