// The runs of following days a graph by day joins with its line: a day between breaks it.
#include "engine/DayRuns.h"

#include <QtTest>

using DayRuns::Run;

Q_DECLARE_METATYPE(std::vector<Run>)

class DayRunsTest : public QObject {
  Q_OBJECT
 private slots:
  void runs_data();
  void runs();
};

void DayRunsTest::runs_data() {
  QTest::addColumn<QList<int>>("days");  // day numbers from an arbitrary start
  QTest::addColumn<std::vector<Run>>("runs");
  QTest::newRow("no day") << QList<int>{} << std::vector<Run>{};
  QTest::newRow("a lone day") << QList<int>{5} << std::vector<Run>{{0, 1}};
  QTest::newRow("following days") << QList<int>{1, 2, 3} << std::vector<Run>{{0, 3}};
  QTest::newRow("one day without") << QList<int>{1, 2, 4, 5} << std::vector<Run>{{0, 2}, {2, 2}};
  QTest::newRow("seven weeks without") << QList<int>{0, 1, 50, 51, 52} << std::vector<Run>{{0, 2}, {2, 3}};
  QTest::newRow("every other day") << QList<int>{0, 2, 4} << std::vector<Run>{{0, 1}, {1, 1}, {2, 1}};
  // Month and year ends are days like any other.
  QTest::newRow("across a year's end") << QList<int>{-1, 0} << std::vector<Run>{{0, 2}};
}

void DayRunsTest::runs() {
  QFETCH(QList<int>, days);
  QFETCH(std::vector<Run>, runs);
  const QDate newYear(2027, 1, 1);
  std::vector<QDate> dates;
  for (int d : days) dates.push_back(newYear.addDays(d));
  QVERIFY(DayRuns::runsOf(dates) == runs);
}

QTEST_APPLESS_MAIN(DayRunsTest)
#include "test_day_runs.moc"
