// The sequencer's rules: the note order, the states, restarting, and where the ticks fall.
#include "engine/Sequencer.h"

#include <QtTest>

namespace {

// A row whose note i is 60 + i, so a note tells its index.
ToneRow indexedRow() {
  ToneRow row;
  for (int i = 1; i <= 11; ++i) row.ActualNote[i] = 60 + i;
  return row;
}

struct Played {
  QList<int> indices;
  QList<qint64> moments;
};

// Ticks from start to the end of the row, as the timers would run them.
Played playThrough(Sequencer& sequencer, const ToneRow& row, int intervals, qint64 startMs) {
  Played played;
  sequencer.start(startMs);
  for (int guard = 0; guard < 500 && sequencer.state() == Sequencer::State::Playing; ++guard) {
    const Sequencer::Step step = sequencer.tick(row, intervals);
    played.indices << step.note - 60;
    played.moments << step.atMs;
  }
  return played;
}

}  // namespace

class SequencerTest : public QObject {
  Q_OBJECT
 private slots:
  void noteOrder_data();
  void noteOrder();
  void peekLooksAheadWithoutMoving();
  void ticksFallOnTheGrid();
  void tempoChangeKeepsThePhase_data();
  void tempoChangeKeepsThePhase();
  void repeatChangeRestartsFromTheFirstNote();
  void eachTickSchedulesTheNextSound_data();
  void eachTickSchedulesTheNextSound();
};

void SequencerTest::noteOrder_data() {
  QTest::addColumn<int>("intervals");
  QTest::addColumn<int>("repeat");
  QTest::addColumn<QList<int>>("order");
  for (int n : {1, 3, 10}) {
    for (int r = 0; r <= 3; ++r) {
      QList<int> order;
      if (r == 0) {
        for (int i = 1; i <= n + 1; ++i) order << i;
      } else {
        for (int i = 1; i <= n; ++i)
          for (int k = 0; k < r; ++k) order << i << i + 1;
      }
      QTest::addRow("%d intervals, repeat %d", n, r) << n << r << order;
    }
  }
}

void SequencerTest::noteOrder() {
  QFETCH(int, intervals);
  QFETCH(int, repeat);
  QFETCH(QList<int>, order);
  const ToneRow row = indexedRow();
  Sequencer sequencer;
  sequencer.setRepeat(repeat);
  QCOMPARE(playThrough(sequencer, row, intervals, 0).indices, order);
  QCOMPARE(sequencer.state(), Sequencer::State::Ending);
  QCOMPARE(sequencer.LastNote(), 60 + intervals + 1);
  QVERIFY(sequencer.position() >= 1 && sequencer.position() <= intervals + 1);
  // Stopped, the sequencer stands at the first note, within any row's columns.
  sequencer.stop();
  QCOMPARE(sequencer.position(), 1);
  // A second play starts from the first note again.
  QCOMPARE(playThrough(sequencer, row, intervals, 0).indices, order);
}

void SequencerTest::peekLooksAheadWithoutMoving() {
  const ToneRow row = indexedRow();
  Sequencer sequencer;
  sequencer.setRepeat(2);
  sequencer.start(0);
  for (int i = 0; i < 7; ++i) {
    const Sequencer::Step ahead = sequencer.peek(row, 3);
    const Sequencer::Step step = sequencer.tick(row, 3);
    QCOMPARE(step.note, ahead.note);
    QCOMPARE(step.atMs, ahead.atMs);
    QCOMPARE(step.rowEnds, ahead.rowEnds);
  }
}

void SequencerTest::ticksFallOnTheGrid() {
  const ToneRow row = indexedRow();
  Sequencer sequencer;
  sequencer.setPeriod(375, 0);
  const Played played = playThrough(sequencer, row, 4, 1000);
  QCOMPARE(played.moments, (QList<qint64>{1000, 1375, 1750, 2125, 2500}));
  QCOMPARE(sequencer.nextAtMs(), 2875);  // the row ends one period after its last note
}

void SequencerTest::tempoChangeKeepsThePhase_data() {
  QTest::addColumn<qint64>("changeAt");
  QTest::addColumn<int>("newPeriod");
  QTest::addColumn<qint64>("next");
  // The last tick fell at 2000 with a period of 1000.
  QTest::newRow("faster, still ahead") << qint64(2300) << 500 << qint64(2500);
  QTest::newRow("faster, already past") << qint64(2700) << 500 << qint64(2700);
  QTest::newRow("slower") << qint64(2300) << 3000 << qint64(5000);
  QTest::newRow("tick already due keeps its moment") << qint64(3000) << 200 << qint64(3000);
}

void SequencerTest::tempoChangeKeepsThePhase() {
  QFETCH(qint64, changeAt);
  QFETCH(int, newPeriod);
  QFETCH(qint64, next);
  const ToneRow row = indexedRow();
  Sequencer sequencer;
  sequencer.setPeriod(1000, 0);
  sequencer.start(0);
  sequencer.tick(row, 5);
  sequencer.tick(row, 5);
  sequencer.tick(row, 5);  // at 2000
  sequencer.setPeriod(newPeriod, changeAt);
  QCOMPARE(sequencer.nextAtMs(), next);
  const Sequencer::Step step = sequencer.tick(row, 5);
  QCOMPARE(step.atMs, next);
  QCOMPARE(sequencer.nextAtMs(), next + newPeriod);
}

void SequencerTest::repeatChangeRestartsFromTheFirstNote() {
  const ToneRow row = indexedRow();
  Sequencer sequencer;
  sequencer.start(0);
  sequencer.tick(row, 3);
  sequencer.tick(row, 3);  // note 2 sounds
  sequencer.setRepeat(1);
  QCOMPARE(sequencer.state(), Sequencer::State::Playing);  // not stopped
  QList<int> rest;
  for (int guard = 0; guard < 100 && sequencer.state() == Sequencer::State::Playing; ++guard)
    rest << sequencer.tick(row, 3).note - 60;
  QCOMPARE(rest, (QList<int>{1, 2, 2, 3, 3, 4}));
}

void SequencerTest::eachTickSchedulesTheNextSound_data() {
  QTest::addColumn<int>("intervals");
  QTest::addColumn<int>("repeat");
  QTest::addColumn<QList<int>>("order");
  QTest::newRow("one interval, straight through") << 1 << 0 << QList<int>{1, 2};
  QTest::newRow("three intervals, straight through") << 3 << 0 << QList<int>{1, 2, 3, 4};
  QTest::newRow("two intervals, each twice") << 2 << 2 << QList<int>{1, 2, 1, 2, 2, 3, 2, 3};
}

// Every note of the row starts at its tick's moment and is released at the next one, the last at
// the row's end; a release and a start at the same moment come in that order.
void SequencerTest::eachTickSchedulesTheNextSound() {
  QFETCH(int, intervals);
  QFETCH(int, repeat);
  QFETCH(QList<int>, order);
  const auto text = [](const Sequencer::ScheduledNote& n) { return QString("%1/%2@%3").arg(n.note - 60).arg(n.velocity).arg(n.atMs); };
  const ToneRow row = indexedRow();
  Sequencer sequencer;
  sequencer.setRepeat(repeat);
  sequencer.setPeriod(250, 0);
  sequencer.start(1000);
  QStringList scheduled{text(sequencer.nextStart(row, intervals))};
  for (int guard = 0; guard < 100 && sequencer.state() == Sequencer::State::Playing; ++guard) {
    sequencer.tick(row, intervals);
    for (const Sequencer::ScheduledNote& note : sequencer.afterTick(row, intervals)) scheduled << text(note);
  }
  QStringList expected;
  for (int i = 0; i < order.size(); ++i) {
    if (i == 0) expected << QString("%1/100@1000").arg(order[0]);
    expected << QString("%1/0@%2").arg(order[i]).arg(1000 + 250 * (i + 1));
    if (i + 1 < order.size()) expected << QString("%1/100@%2").arg(order[i + 1]).arg(1000 + 250 * (i + 1));
  }
  QCOMPARE(scheduled, expected);
}

QTEST_APPLESS_MAIN(SequencerTest)
#include "test_sequencer.moc"
