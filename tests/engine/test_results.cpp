// The Test-mode results: scores, times to 100 %, running averages, the series' slots and the
// time texts.
#include "engine/ResultsSeries.h"
#include "engine/Scoring.h"

#include <QtTest>

// QTest runs each private slot as a test; a slot ending in _data fills the rows for the slot of
// the same name without the suffix, which then runs once per row.
class ResultsTest : public QObject {
  Q_OBJECT
 private slots:
  void oneCheck_data();
  void oneCheck();
  void averagesCoverTheSeries();
  void theSeriesWrapsAfterSlot990();
  void demonstrationAndEmptying();
  void formatSec_data();
  void formatSec();
};

void ResultsTest::oneCheck_data() {
  QTest::addColumn<int>("right");
  QTest::addColumn<int>("answers");
  QTest::addColumn<qint64>("elapsed");
  QTest::addColumn<double>("score");
  QTest::addColumn<double>("time");
  QTest::addColumn<double>("averageTime");
  // Below 100 % the time plot stays at 800. At 100 % it shows 600 minus the seconds taken: 75 s
  // gives 525, and 840 s gives -240, so the value is not held at zero.
  QTest::newRow("3 of 8") << 3 << 8 << qint64(20) << 37.5 << 800.0 << 800.0;
  QTest::newRow("all right after 75 s") << 8 << 8 << qint64(75) << 100.0 << 525.0 << 525.0;
  QTest::newRow("all right in the same second") << 2 << 2 << qint64(0) << 100.0 << 600.0 << 800.0;
  QTest::newRow("all right after 14 min") << 4 << 4 << qint64(840) << 100.0 << -240.0 << -240.0;
}

void ResultsTest::oneCheck() {
  QFETCH(int, right);
  QFETCH(int, answers);
  QFETCH(qint64, elapsed);
  QFETCH(double, score);
  QFETCH(double, time);
  QFETCH(double, averageTime);
  ResultsSeries series;
  // The last two arguments are the start and end moments in seconds, so 1000 and 1000 + elapsed
  // give exactly the row's elapsed time.
  const ResultsSeries::Check check = series.record(right, answers, 1000, 1000 + elapsed);
  QCOMPARE(check.slot, 0);
  QCOMPARE(series.Scores()[0], score);
  QCOMPARE(series.AverageScores()[0], score);
  QCOMPARE(series.TimeTo100s()[0], time);
  QCOMPARE(series.Average100s()[0], averageTime);
  QCOMPARE(check.secondsTo100.has_value(), score == 100.0);
  // Across these rows the average carries a time exactly when its plotted value is not 800. With 0
  // s, the single value reads 600 but the average stays at 800.
  QCOMPARE(check.averageSecondsTo100.has_value(), averageTime != 800.0);
  QCOMPARE(series.Counter1(), 1);
}

void ResultsTest::averagesCoverTheSeries() {
  ResultsSeries series;
  series.record(0, 4, 0, 10);      // 0 %
  series.record(4, 4, 0, 30);      // 100 % after 30 s
  series.record(4, 4, 100, 190);   // 100 % after 90 s
  const ResultsSeries::Check check = series.record(2, 4, 0, 5);  // 50 %, no time
  QCOMPARE(series.Counter1(), 4);
  // Slot 2 averages 0, 100 and 100 over three checks; slot 3 adds the 50 % check and averages 250
  // over four.
  QCOMPARE(series.AverageScores()[2], 200.0 / 3);
  QCOMPARE(series.AverageScores()[3], 250.0 / 4);
  QCOMPARE(series.Average100s()[2], 540.0);  // 600 - (30 + 90) / 2
  QCOMPARE(series.Average100s()[3], 540.0);
  // 600 - 540 gives 60 s, the mean of 30 and 90. The fourth check had no time of its own but still
  // carries that average forward.
  QCOMPARE(check.averageSecondsTo100.value(), 60);
  QVERIFY(!check.secondsTo100);
}

void ResultsTest::theSeriesWrapsAfterSlot990() {
  ResultsSeries series;
  // The 991 records fill slots 0 to 990, and the counter then wraps back to 0.
  for (int i = 0; i < 991; ++i) series.record(0, 2, 0, 1);
  QCOMPARE(series.Counter1(), 0);
  series.record(2, 2, 0, 1);
  QCOMPARE(series.Counter1(), 1);
  QCOMPARE(series.Scores()[0], 100.0);
  QCOMPARE(series.AverageScores()[0], 100.0);  // the mean covers slot 0 alone
  QCOMPARE(series.Scores()[990], 0.0);
}

void ResultsTest::demonstrationAndEmptying() {
  ResultsSeries series;
  series.record(1, 2, 0, 1);
  // FillGraph moves the counter to 130 and writes fixed values into the slots after the one
  // already recorded.
  series.FillGraph();
  QCOMPARE(series.Counter1(), 130);
  QCOMPARE(series.Scores()[0], 50.0);  // earlier slots are left alone
  QCOMPARE(series.TimeTo100s()[100], -240.0);
  QCOMPARE(series.Average100s()[129], 162.5);
  QCOMPARE(series.record(2, 2, 0, 0).slot, 130);
  // EmptyGraph and restart both set the counter back to 0 without clearing any slot.
  series.EmptyGraph();
  QCOMPARE(series.Counter1(), 0);
  QCOMPARE(series.Scores()[130], 100.0);  // the slots keep their values
  series.record(0, 2, 0, 0);
  QCOMPARE(series.Counter1(), 1);
  series.restart();
  QCOMPARE(series.Counter1(), 0);
}

void ResultsTest::formatSec_data() {
  QTest::addColumn<int>("seconds");
  QTest::addColumn<QString>("text");
  QTest::newRow("45") << 45 << "45 sec.";
  QTest::newRow("59") << 59 << "59 sec.";
  QTest::newRow("60") << 60 << "1 min.";
  // Whole minutes print without a decimal. Otherwise the fractional count is cut, not rounded: 100
  // s is 1.666… min and reads 1.6, and 630 s is 10.5 and reads "10.".
  QTest::newRow("61") << 61 << "1.0 min.";
  QTest::newRow("90") << 90 << "1.5 min.";
  QTest::newRow("100") << 100 << "1.6 min.";
  QTest::newRow("630") << 630 << "10. min.";
  QTest::newRow("3600") << 3600 << "60 min.";
  QTest::newRow("6000") << 6000 << "100 min.";
  QTest::newRow("0") << 0 << "0 sec.";
}

void ResultsTest::formatSec() {
  QFETCH(int, seconds);
  QFETCH(QString, text);
  QCOMPARE(Scoring::formatSec(seconds), text);
}

// Builds a main that runs the tests without creating a Qt application object.
QTEST_APPLESS_MAIN(ResultsTest)
#include "test_results.moc"
