#include "engine/ProgressSummary.h"

#include "engine/TwoProportionTest.h"
#include "engine/Vocabulary.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace ProgressSummary {

namespace {

using Kind = AnswerCount::Kind;

// The values a kind names: intervals -12 … +12 (0 names none), pitch classes 0 … 11.
int lowest(Kind kind) { return kind == Kind::Interval ? -12 : 0; }
int valueCount(Kind kind) { return kind == Kind::Interval ? 25 : 12; }
bool names(Kind kind, int value) {
  if (kind == Kind::Interval) return value != 0 && std::abs(value) <= 12;
  return value >= 0 && value < 12;
}

// Counts of asked × given, in the last 30 days and before them; a flat table keeps the sum over
// hundreds of days of counts a single pass.
struct Tally {
  static constexpr int kMax = 25;
  std::array<std::array<int, kMax>, kMax> recent{};
  std::array<std::array<int, kMax>, kMax> earlier{};
  std::array<int, kMax> recentTotal{};
  std::array<int, kMax> earlierTotal{};
};

QString spokenPitchClass(int pitchClass) {
  const QString name = valueName(Kind::Note, pitchClass);
  const qsizetype slash = name.indexOf(QLatin1Char('/'));
  if (slash < 0) return Vocabulary::spokenNoteName(name);
  return Vocabulary::spokenNoteName(name.left(slash)) + QStringLiteral(" or ") +
         Vocabulary::spokenNoteName(name.mid(slash + 1));
}

}  // namespace

bool inSpan(QDate day, QDate today, Span span) {
  if (span == Span::AllTime) return true;
  return day <= today && day > today.addDays(-kSpanDays);
}

namespace {
// The span's day totals in day order, those of the same day joined.
std::vector<DayTotals> joinedDays(const std::vector<DayTotals>& days, QDate today, Span span) {
  std::vector<DayTotals> kept;
  for (const DayTotals& day : days)
    if (day.checks > 0 && inSpan(day.day, today, span)) kept.push_back(day);
  std::stable_sort(kept.begin(), kept.end(), [](const DayTotals& a, const DayTotals& b) { return a.day < b.day; });
  std::vector<DayTotals> joined;
  for (const DayTotals& day : kept) {
    if (joined.empty() || joined.back().day != day.day) {
      joined.push_back(day);
      continue;
    }
    DayTotals& same = joined.back();
    same.checks += day.checks;
    same.scoreSum += day.scoreSum;
    same.timedChecks += day.timedChecks;
    same.secondsSum += day.secondsSum;
    same.firstChecks += day.firstChecks;
    same.rechecksTo100 += day.rechecksTo100;
  }
  return joined;
}
}  // namespace

std::vector<DayRow> dayRows(const std::vector<DayTotals>& days, QDate today, Span span) {
  std::vector<DayRow> rows;
  for (const DayTotals& day : joinedDays(days, today, span)) {
    DayRow row{day.day, day.checks, std::nullopt, std::nullopt};
    if (day.firstChecks > 0) row.meanScore = day.scoreSum / day.firstChecks;
    if (day.timedChecks > 0) row.meanSecondsTo100 = day.secondsSum / day.timedChecks;
    rows.push_back(row);
  }
  return rows;
}

SpanTotals totals(const std::vector<DayTotals>& days, QDate today, Span span) {
  DayTotals sum;
  SpanTotals result;
  for (const DayTotals& day : joinedDays(days, today, span)) {
    ++result.days;
    sum.checks += day.checks;
    sum.scoreSum += day.scoreSum;
    sum.timedChecks += day.timedChecks;
    sum.secondsSum += day.secondsSum;
    sum.firstChecks += day.firstChecks;
    sum.rechecksTo100 += day.rechecksTo100;
  }
  result.checks = sum.checks;
  result.firstChecks = sum.firstChecks;
  result.timedChecks = sum.timedChecks;
  if (sum.firstChecks > 0) result.meanScore = sum.scoreSum / sum.firstChecks;
  if (sum.timedChecks > 0) {
    result.meanSecondsTo100 = sum.secondsSum / sum.timedChecks;
    result.meanRechecksTo100 = double(sum.rechecksTo100) / sum.timedChecks;
  }
  return result;
}

Trend trendOf(int recentCount, int recentTotal, int earlierCount, int earlierTotal) {
  if (recentTotal <= 0) return Trend::NotLately;
  if (earlierCount <= 0 || earlierTotal <= 0) return Trend::New;
  if (recentTotal < kTrendMinimumAnswers || earlierTotal < kTrendMinimumAnswers) return Trend::TooFew;
  const double z = TwoProportionTest::z(recentCount, recentTotal, earlierCount, earlierTotal);
  if (std::abs(z) < TwoProportionTest::kCriticalZ) return Trend::Steady;
  return z > 0 ? Trend::Rising : Trend::Falling;
}

std::vector<Confusion> confusions(const std::vector<AnswerCount>& answers, Kind kind, QDate today, Span span) {
  const QDate recentFrom = today.addDays(-(kTrendDays - 1));
  const int low = lowest(kind);
  Tally tally;
  for (const AnswerCount& entry : answers) {
    if (entry.kind != kind || entry.count <= 0 || !names(kind, entry.asked) || !names(kind, entry.given)) continue;
    if (!inSpan(entry.day, today, span)) continue;
    const int a = entry.asked - low;
    const int g = entry.given - low;
    if (entry.day >= recentFrom) {
      tally.recent[a][g] += entry.count;
      tally.recentTotal[a] += entry.count;
    } else {
      tally.earlier[a][g] += entry.count;
      tally.earlierTotal[a] += entry.count;
    }
  }
  std::vector<Confusion> found;
  for (int a = 0; a < valueCount(kind); ++a) {
    for (int g = 0; g < valueCount(kind); ++g) {
      const int count = tally.recent[a][g] + tally.earlier[a][g];
      if (a == g || count == 0) continue;
      found.push_back(Confusion{kind, a + low, g + low, count, tally.recentTotal[a] + tally.earlierTotal[a],
                                trendOf(tally.recent[a][g], tally.recentTotal[a], tally.earlier[a][g],
                                        tally.earlierTotal[a])});
    }
  }
  std::sort(found.begin(), found.end(), [](const Confusion& x, const Confusion& y) {
    if (x.count != y.count) return x.count > y.count;
    // The larger share first: x.count / x.total > y.count / y.total, without division.
    const qint64 left = qint64(x.count) * y.total;
    const qint64 right = qint64(y.count) * x.total;
    if (left != right) return left > right;
    if (x.asked != y.asked) return x.asked < y.asked;
    return x.given < y.given;
  });
  return found;
}

QString valueName(Kind kind, int value) {
  if (kind == Kind::Interval) return Vocabulary::convertInterval(value);
  static const char* const kNames[12] = {"C",     "C#/Db", "D",     "D#/Eb", "E",     "F",
                                         "F#/Gb", "G",     "G#/Ab", "A",     "A#/Bb", "B"};
  return names(kind, value) ? QString::fromLatin1(kNames[value]) : QString();
}

QString spokenValueName(Kind kind, int value) {
  if (kind == Kind::Interval) return Vocabulary::spokenInterval(Vocabulary::convertInterval(value));
  return spokenPitchClass(value);
}

QString confusionText(const Confusion& c) {
  return QStringLiteral("%1 answered as %2: %3 of %4")
      .arg(valueName(c.kind, c.asked), valueName(c.kind, c.given))
      .arg(c.count)
      .arg(c.total);
}

QString spokenConfusionText(const Confusion& c) {
  return QStringLiteral("%1 answered as %2: %3 of %4")
      .arg(spokenValueName(c.kind, c.asked), spokenValueName(c.kind, c.given))
      .arg(c.count)
      .arg(c.total);
}

QString trendText(Trend trend) {
  switch (trend) {
    case Trend::New: return QStringLiteral("new");
    case Trend::Rising: return QStringLiteral("more often");
    case Trend::Falling: return QStringLiteral("less often");
    case Trend::Steady: return QStringLiteral("steady");
    case Trend::NotLately: return QStringLiteral("not played");
    case Trend::TooFew: return QStringLiteral("too few answers");
  }
  return {};
}

}  // namespace ProgressSummary
