/*
 * Replays each row's events against a QueueLength built from the shared rule with only its floor
 * replaced, starting at a default time point so that every event time is an offset from it. After
 * each event it records whether the length changed and checks that the length stays between the
 * floor and the larger of floor and ceiling. It then compares the change string and the final
 * length with the row.
 */
#include "sound/QueueLength.h"

#include <QtTest>

using Ms = QueueLength::Ms;

// The rule's steps at the application's numbers: 20 ms, x1.5 per underflow up to 80 ms, a step
// back after 10 s without one.
class QueueLengthTest : public QObject {
  Q_OBJECT

 private slots:
  void events_data();
  void events();
};

void QueueLengthTest::events_data() {
  // `events`: "u<ms>" an underflow, "t<ms>" time passing, at that many milliseconds on the clock.
  // `changes`: for each event whether it changed the length (y/n).
  QTest::addColumn<int>("floorMs");
  QTest::addColumn<QString>("events");
  QTest::addColumn<QString>("changes");
  QTest::addColumn<int>("lengthMs");

  QTest::newRow("nothing happened") << 20 << "t5000 t60000" << "nn" << 20;
  QTest::newRow("an underflow grows it by half") << 20 << "u0" << "y" << 30;
  QTest::newRow("repeated underflows stop at the ceiling")
      << 20 << "u0 u1 u2 u3 u4 u5" << "yyyynn" << 80;
  QTest::newRow("quiet time shrinks it one step at a time")
      << 20 << "u0 u1 t9999 t10001 t20000 t20002" << "yynyny" << 20;
  QTest::newRow("no shorter than the floor") << 20 << "u0 t10000 t20000 t90000" << "yynn" << 20;
  QTest::newRow("an underflow restarts the quiet while")
      << 20 << "u0 u1 t9000 u9500 t19000 t19600" << "yynyny" << 45;
  QTest::newRow("a long jump of the clock is one step") << 20 << "u0 u1 u2 t1000000" << "yyyy" << 45;
  // Quiet then counts from 5000: t14999 is 9999 ms on and t15000 exactly 10000, enough to step
  // back to 20.
  QTest::newRow("a clock stepping back restarts the quiet while")
      << 20 << "u10000 t5000 t14999 t15000" << "ynny" << 20;
  QTest::newRow("a floor above the ceiling stays put") << 100 << "u0 u1 t50000" << "nnn" << 100;
  // 60 x 1.5 would be 90, so the first underflow stops at 80 and the second changes nothing.
  QTest::newRow("a user's longer floor grows and shrinks back") << 60 << "u0 u1 t10001 t30000" << "ynyn" << 60;
}

void QueueLengthTest::events() {
  QFETCH(int, floorMs);
  QFETCH(QString, events);
  QFETCH(QString, changes);
  QFETCH(int, lengthMs);

  QueueLength::Rule rule = QueueLength::kRule;
  rule.floor = Ms(floorMs);
  const QueueLength::TimePoint start{};
  QueueLength queue(rule, start);
  QCOMPARE(queue.length(), Ms(floorMs));

  QString seen;
  for (const QString& event : events.split(' ', Qt::SkipEmptyParts)) {
    const QueueLength::TimePoint at = start + Ms(event.mid(1).toLongLong());
    const bool changed = event.startsWith('u') ? queue.underflow(at) : queue.tick(at);
    seen += changed ? 'y' : 'n';
    QVERIFY(queue.length() >= rule.floor);
    QVERIFY(queue.length() <= std::max(rule.ceiling, rule.floor));
  }
  QCOMPARE(seen, changes);
  QCOMPARE(queue.length(), Ms(lengthMs));
}

QTEST_GUILESS_MAIN(QueueLengthTest)
#include "test_queue_length.moc"
