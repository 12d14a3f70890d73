// Times as the Progress window writes them: rounded to the nearest in the unit the value rounds to,
// never cut, at each change of unit.
#include "engine/TimeText.h"

#include <QtTest>

class TimeTextTest : public QObject {
  Q_OBJECT
 private slots:
  void rounded_data();
  void rounded();
};

void TimeTextTest::rounded_data() {
  QTest::addColumn<double>("seconds");
  QTest::addColumn<QString>("text");
  QTest::newRow("none") << 0.0 << "0 sec.";
  QTest::newRow("under half a second") << 0.49 << "0 sec.";
  QTest::newRow("a half rounds up") << 44.5 << "45 sec.";
  QTest::newRow("just under a minute") << 59.49 << "59 sec.";
  QTest::newRow("rounds up to a minute") << 59.5 << "1.0 min.";
  QTest::newRow("a minute") << 60.0 << "1.0 min.";
  QTest::newRow("118.46 s is 1.97 min.") << 118.46 << "2.0 min.";
  QTest::newRow("3.38 min.") << 3.38 * 60 << "3.4 min.";
  QTest::newRow("3.34 min.") << 3.34 * 60 << "3.3 min.";
  QTest::newRow("a half tenth rounds up") << 201.0 << "3.4 min.";  // 3.35 min.
  QTest::newRow("just under ten minutes") << 596.9 << "9.9 min.";
  QTest::newRow("rounds up to ten minutes") << 597.0 << "10 min.";  // 9.95 min.
  QTest::newRow("60.25 min.") << 60.25 * 60 << "60 min.";
  QTest::newRow("60.5 min.") << 60.5 * 60 << "61 min.";
  QTest::newRow("over 100 min.") << 6012.0 << "100 min.";
  QTest::newRow("a clock set back") << -5.0 << "0 sec.";
}

void TimeTextTest::rounded() {
  QFETCH(double, seconds);
  QFETCH(QString, text);
  QCOMPARE(TimeText::rounded(seconds), text);
}

QTEST_APPLESS_MAIN(TimeTextTest)
#include "test_time_text.moc"
