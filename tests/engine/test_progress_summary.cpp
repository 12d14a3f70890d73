// The history as the Progress window shows it: the days of a span with their means, the answers
// confused with their counts, order and trend, and the words for them.
#include "engine/ProgressSummary.h"

#include <QtTest>

using namespace ProgressSummary;
using Kind = AnswerCount::Kind;

Q_DECLARE_METATYPE(std::vector<DayTotals>)
Q_DECLARE_METATYPE(std::vector<AnswerCount>)
Q_DECLARE_METATYPE(ProgressSummary::Span)
Q_DECLARE_METATYPE(ProgressSummary::Trend)

namespace {

const QDate kToday(2026, 12, 13);

// A day of `checks` checks, each its row's first unless `firstChecks` says fewer.
DayTotals day(int daysAgo, int checks, double scoreSum, int timed = 0, double secondsSum = 0, int firstChecks = -1,
              int rechecksTo100 = 0) {
  return DayTotals{kToday.addDays(-daysAgo), checks,    scoreSum, timed, secondsSum,
                   firstChecks < 0 ? checks : firstChecks, rechecksTo100};
}

AnswerCount interval(int daysAgo, int asked, int given, int count) {
  return AnswerCount{kToday.addDays(-daysAgo), Kind::Interval, asked, given, count};
}

AnswerCount note(int daysAgo, int asked, int given, int count) {
  return AnswerCount{kToday.addDays(-daysAgo), Kind::Note, asked, given, count};
}

// A day row as "days ago: checks, mean score, mean time" ("-" for none), to compare as text.
QStringList describe(const std::vector<DayRow>& rows) {
  QStringList lines;
  for (const DayRow& row : rows)
    lines << QStringLiteral("%1: %2, %3, %4")
                 .arg(row.day.daysTo(kToday))
                 .arg(row.checks)
                 .arg(row.meanScore ? QString::number(*row.meanScore) : QStringLiteral("-"))
                 .arg(row.meanSecondsTo100 ? QString::number(*row.meanSecondsTo100) : QStringLiteral("-"));
  return lines;
}

QStringList describe(const std::vector<Confusion>& found) {
  QStringList lines;
  for (const Confusion& c : found) lines << confusionText(c) + QStringLiteral(" (") + trendText(c.trend) + ')';
  return lines;
}

}  // namespace

class ProgressSummaryTest : public QObject {
  Q_OBJECT
 private slots:
  void dayRows_data();
  void dayRows();
  void spanTotals();
  void spanTotalsCountFirstChecks();
  void trend_data();
  void trend();
  void confusions_data();
  void confusions();
  void texts_data();
  void texts();
};

void ProgressSummaryTest::dayRows_data() {
  QTest::addColumn<std::vector<DayTotals>>("days");
  QTest::addColumn<Span>("span");
  QTest::addColumn<QStringList>("rows");
  const std::vector<DayTotals> edges = {day(90, 1, 10), day(89, 1, 20), day(0, 1, 30), day(-1, 1, 40)};
  QTest::newRow("last 90 days: today and the 89 before")
      << edges << Span::Last90Days << QStringList{"89: 1, 20, -", "0: 1, 30, -"};
  QTest::newRow("all time: every day, even one after today")
      << edges << Span::AllTime << QStringList{"90: 1, 10, -", "89: 1, 20, -", "0: 1, 30, -", "-1: 1, 40, -"};
  QTest::newRow("the time is the mean of the timed checks alone")
      << std::vector<DayTotals>{day(3, 4, 300, 2, 150), day(2, 2, 100, 0, 0)} << Span::Last90Days
      << QStringList{"3: 4, 75, 75", "2: 2, 50, -"};
  QTest::newRow("days in any order, one day given twice, empty days left out")
      << std::vector<DayTotals>{day(1, 1, 100, 1, 40), day(5, 0, 0), day(7, 2, 90), day(1, 3, 100, 1, 80)}
      << Span::AllTime << QStringList{"7: 2, 45, -", "1: 4, 50, 60"};
  QTest::newRow("the score is the mean of the first checks alone")
      << std::vector<DayTotals>{day(2, 7, 387.5, 2, 100, 5, 2)} << Span::AllTime << QStringList{"2: 7, 77.5, 50"};
  QTest::newRow("a day of re-checks alone has no score")
      << std::vector<DayTotals>{day(1, 2, 0, 1, 30, 0, 1)} << Span::AllTime << QStringList{"1: 2, -, 30"};
  QTest::newRow("one day given twice: first checks joined too")
      << std::vector<DayTotals>{day(1, 2, 0, 1, 30, 0, 1), day(1, 3, 150, 0, 0, 2, 0)} << Span::AllTime
      << QStringList{"1: 5, 75, 30"};
  QTest::newRow("no days") << std::vector<DayTotals>{} << Span::AllTime << QStringList{};
}

void ProgressSummaryTest::dayRows() {
  QFETCH(std::vector<DayTotals>, days);
  QFETCH(Span, span);
  QFETCH(QStringList, rows);
  QCOMPARE(describe(ProgressSummary::dayRows(days, kToday, span)), rows);
}

void ProgressSummaryTest::spanTotals() {
  const std::vector<DayTotals> days = {day(120, 10, 1000, 10, 600), day(1, 3, 150, 1, 30), day(0, 1, 90)};
  const SpanTotals recent = totals(days, kToday, Span::Last90Days);
  QCOMPARE(recent.days, 2);
  QCOMPARE(recent.checks, 4);
  QCOMPARE(recent.meanScore, 60.0);
  QCOMPARE(recent.meanSecondsTo100, std::optional<double>(30));
  // Weighted by checks, not by days.
  const SpanTotals all = totals(days, kToday, Span::AllTime);
  QCOMPARE(all.checks, 14);
  QCOMPARE(all.timedChecks, 11);
  QCOMPARE(all.meanScore, 1240.0 / 14);
  QCOMPARE(all.meanSecondsTo100, std::optional<double>(630.0 / 11));
  QVERIFY(!totals({day(0, 2, 80)}, kToday, Span::AllTime).meanSecondsTo100.has_value());
}

// Scores count what was heard; re-checks count as checks and in the re-checks it took to reach 100 %.
void ProgressSummaryTest::spanTotalsCountFirstChecks() {
  // Five rows: three never mended, two mended to 100 % with a re-check each, the next day.
  const std::vector<DayTotals> days = {day(1, 5, 387.5, 0, 0, 5, 0), day(0, 2, 0, 2, 90, 0, 2)};
  const SpanTotals sum = totals(days, kToday, Span::AllTime);
  QCOMPARE(sum.checks, 7);
  QCOMPARE(sum.firstChecks, 5);
  QCOMPARE(sum.meanScore, 77.5);
  QCOMPARE(sum.meanRechecksTo100, std::optional<double>(1));
  // Rows right at once took none; no row at 100 %, no figure.
  QCOMPARE(totals({day(0, 4, 400, 4, 80)}, kToday, Span::AllTime).meanRechecksTo100, std::optional<double>(0));
  QVERIFY(!totals({day(0, 2, 80)}, kToday, Span::AllTime).meanRechecksTo100.has_value());
  // A span of re-checks alone scores nothing rather than dividing by none.
  QCOMPARE(totals({day(0, 2, 0, 1, 30, 0, 1)}, kToday, Span::AllTime).meanScore, 0.0);
}

void ProgressSummaryTest::trend_data() {
  QTest::addColumn<int>("recentCount");
  QTest::addColumn<int>("recentTotal");
  QTest::addColumn<int>("earlierCount");
  QTest::addColumn<int>("earlierTotal");
  QTest::addColumn<Trend>("trend");
  QTest::newRow("not answered lately") << 0 << 0 << 5 << 10 << Trend::NotLately;
  QTest::newRow("never confused before") << 2 << 10 << 0 << 10 << Trend::New;
  QTest::newRow("never asked before") << 2 << 3 << 0 << 0 << Trend::New;
  // At least 10 answers to the interval in each part.
  QTest::newRow("9 answers lately are too few") << 9 << 9 << 1 << 100 << Trend::TooFew;
  QTest::newRow("9 answers before are too few") << 1 << 100 << 9 << 9 << Trend::TooFew;
  QTest::newRow("10 answers in each are enough") << 6 << 10 << 1 << 10 << Trend::Rising;
  // z = (p1 - p2) / sqrt(p (1 - p) (1 / n1 + 1 / n2)), p the pooled share; a change at |z| >= 1.96.
  // 19 of 43 against 33 of 87: p = 0.4, z = 0.0626 / 0.0913 = 0.68.
  QTest::newRow("19 of 43 against 33 of 87") << 19 << 43 << 33 << 87 << Trend::Steady;
  // 29 of 100 against 17 of 100: p = 0.23, z = 0.12 / 0.0595 = 2.02; 28 of 100: p = 0.225, z = 0.11 / 0.0591 = 1.86.
  QTest::newRow("29 % against 17 %: z 2.02") << 29 << 100 << 17 << 100 << Trend::Rising;
  QTest::newRow("28 % against 17 %: z 1.86") << 28 << 100 << 17 << 100 << Trend::Steady;
  QTest::newRow("17 % against 29 %: z -2.02") << 17 << 100 << 29 << 100 << Trend::Falling;
  QTest::newRow("17 % against 28 %: z -1.86") << 17 << 100 << 28 << 100 << Trend::Steady;
  // 5 of 10 against 1 of 10: p = 0.3, z = 0.4 / 0.205 = 1.95, a 40-point change that may be chance.
  QTest::newRow("50 % against 10 % of 10: z 1.95") << 5 << 10 << 1 << 10 << Trend::Steady;
  QTest::newRow("answered right lately: z -2.24") << 0 << 10 << 4 << 10 << Trend::Falling;
  QTest::newRow("every answer confused, lately and before") << 10 << 10 << 20 << 20 << Trend::Steady;
  QTest::newRow("same share") << 4 << 40 << 1 << 10 << Trend::Steady;
}

void ProgressSummaryTest::trend() {
  QFETCH(int, recentCount);
  QFETCH(int, recentTotal);
  QFETCH(int, earlierCount);
  QFETCH(int, earlierTotal);
  QFETCH(Trend, trend);
  QCOMPARE(trendOf(recentCount, recentTotal, earlierCount, earlierTotal), trend);
}

void ProgressSummaryTest::confusions_data() {
  QTest::addColumn<std::vector<AnswerCount>>("answers");
  QTest::addColumn<Kind>("kind");
  QTest::addColumn<Span>("span");
  QTest::addColumn<QStringList>("found");

  // +m6 asked 40 times, as +M6 9 of 30 lately and 3 of 10 before; +P5 as +P4 2 of 10; +M7 as +m7 12 of 12.
  const std::vector<AnswerCount> mixed = {
      interval(2, 8, 8, 21), interval(2, 8, 9, 9), interval(40, 8, 8, 7), interval(40, 8, 9, 3),
      interval(1, 7, 7, 8),  interval(1, 7, 5, 2), interval(3, 11, 10, 12),
      note(1, 6, 7, 3),      note(1, 6, 6, 7),
  };
  QTest::newRow("most often first, then the larger share; right answers count in the total")
      << mixed << Kind::Interval << Span::AllTime
      << QStringList{"+M7 answered as +m7: 12 of 12 (new)", "+m6 answered as +M6: 12 of 40 (steady)",
                     "+P5 answered as +P4: 2 of 10 (new)"};
  QTest::newRow("notes by pitch class, apart from the intervals")
      << mixed << Kind::Note << Span::AllTime << QStringList{"F#/Gb answered as G: 3 of 10 (new)"};

  // The same count and share: the lower asked first, then the lower given.
  const std::vector<AnswerCount> ties = {interval(0, 5, 7, 1), interval(0, 3, 4, 1), interval(0, 3, 2, 1),
                                         interval(0, 5, 5, 1), interval(0, 3, 3, 0)};
  QTest::newRow("ties by asked, then given")
      << ties << Kind::Interval << Span::Last90Days
      << QStringList{"+m3 answered as +M2: 1 of 2 (new)", "+m3 answered as +M3: 1 of 2 (new)",
                     "+P4 answered as +P5: 1 of 2 (new)"};

  // -P4 as -P5: 10 of 50 between 30 and 89 days ago, 30 of 50 lately (z 4.1), and 200 of 200 a year
  // ago (all before: 210 of 250, z -3.9).
  const std::vector<AnswerCount> spans = {interval(0, -5, -5, 20),   interval(0, -5, -7, 30), interval(60, -5, -5, 40),
                                          interval(60, -5, -7, 10),  interval(365, -5, -7, 200),
                                          interval(365, 4, 3, 2),    interval(0, 3, 4, 1),    interval(0, 3, 3, 1),
                                          interval(60, 3, 4, 1),     interval(60, 3, 3, 1)};
  QTest::newRow("90 days: the trend against days 30 to 89")
      << spans << Kind::Interval << Span::Last90Days
      << QStringList{"-P4 answered as -P5: 40 of 100 (more often)", "+m3 answered as +M3: 2 of 4 (too few answers)"};
  QTest::newRow("all time: the trend against everything before")
      << spans << Kind::Interval << Span::AllTime
      << QStringList{"-P4 answered as -P5: 240 of 300 (less often)", "+M3 answered as +m3: 2 of 2 (not played)",
                     "+m3 answered as +M3: 2 of 4 (too few answers)"};

  const std::vector<AnswerCount> strange = {interval(0, 13, 12, 4), interval(0, 0, 3, 4), interval(0, 3, 100, 4),
                                            note(0, 12, 3, 4), note(0, -1, 3, 4), interval(0, 2, 1, 0)};
  QTest::newRow("values that name nothing, and empty counts, are left out")
      << strange << Kind::Interval << Span::AllTime << QStringList{};
  QTest::newRow("pitch classes beyond B are left out") << strange << Kind::Note << Span::AllTime << QStringList{};
}

void ProgressSummaryTest::confusions() {
  QFETCH(std::vector<AnswerCount>, answers);
  QFETCH(Kind, kind);
  QFETCH(Span, span);
  QFETCH(QStringList, found);
  QCOMPARE(describe(ProgressSummary::confusions(answers, kind, kToday, span)), found);
}

void ProgressSummaryTest::texts_data() {
  QTest::addColumn<Kind>("kind");
  QTest::addColumn<int>("asked");
  QTest::addColumn<int>("given");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("spoken");
  QTest::newRow("up") << Kind::Interval << 8 << 9 << "+m6 answered as +M6: 12 of 40"
                      << "up minor sixth answered as up major sixth: 12 of 40";
  QTest::newRow("down, across the octave") << Kind::Interval << -12 << -11 << "-P8 answered as -M7: 12 of 40"
                                           << "down octave answered as down major seventh: 12 of 40";
  QTest::newRow("a black key") << Kind::Note << 6 << 7 << "F#/Gb answered as G: 12 of 40"
                               << "F sharp or G flat answered as G: 12 of 40";
  QTest::newRow("C and B") << Kind::Note << 0 << 10 << "C answered as A#/Bb: 12 of 40"
                           << "C answered as A sharp or B flat: 12 of 40";
}

void ProgressSummaryTest::texts() {
  QFETCH(Kind, kind);
  QFETCH(int, asked);
  QFETCH(int, given);
  QFETCH(QString, text);
  QFETCH(QString, spoken);
  const Confusion c{kind, asked, given, 12, 40, Trend::Steady};
  QCOMPARE(confusionText(c), text);
  QCOMPARE(spokenConfusionText(c), spoken);
}

QTEST_APPLESS_MAIN(ProgressSummaryTest)
#include "test_progress_summary.moc"
