// Tone rows: the draw, the range rule and Start on C, without a window.
#include "engine/ToneRow.h"
#include "engine/Vocabulary.h"

#include <QSet>
#include <QtTest>

#include <random>

namespace {

ToneRow::Sizes sizesOf(const QList<int>& sizes) {
  ToneRow::Sizes ticked{};
  for (int size : sizes) ticked[size - 1] = true;
  return ticked;
}

// A row whose draws are these values in turn.
void script(ToneRow& row, QList<double> values) {
  row.setRandomSource([values, i = 0]() mutable { return values.at(std::min<int>(i++, values.size() - 1)); });
}

}  // namespace

class ToneRowTest : public QObject {
  Q_OBJECT
 private slots:
  void rowsKeepTheirInvariants_data();
  void rowsKeepTheirInvariants();
  void onlyOctaveAlternatesAtTheEdgeOfTheRange();
  void intervalEndingExactlyOnTheEdgeStays();
  void startOnCHoldsTheRowOnMiddleC();
  void noIntervalTickedDrawsNothing();
  void columnsBeyondTheRowHoldNoNote();
  void pitchAfterAnInterval_data();
  void pitchAfterAnInterval();
  void startOnCShowsTheFirstNoteOnMiddleC_data();
  void startOnCShowsTheFirstNoteOnMiddleC();
};

void ToneRowTest::rowsKeepTheirInvariants_data() {
  QTest::addColumn<int>("range");
  QTest::addColumn<QList<int>>("sizes");
  QTest::addColumn<int>("intervals");
  for (int range : {12, 24, 36}) {
    QTest::addRow("octave only, range %d", range) << range << QList<int>{12} << 10;
    QTest::addRow("minor second, range %d", range) << range << QList<int>{1} << 10;
    QTest::addRow("thirds and fifth, range %d", range) << range << QList<int>{3, 4, 7} << 6;
    QTest::addRow("all, range %d", range) << range << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12} << 10;
  }
  QTest::newRow("one interval") << 12 << QList<int>{5} << 1;
}

void ToneRowTest::rowsKeepTheirInvariants() {
  QFETCH(int, range);
  QFETCH(QList<int>, sizes);
  QFETCH(int, intervals);
  std::mt19937 rng(static_cast<unsigned>(range * 100 + sizes.size()));
  ToneRow row;
  row.setRandomSource([&rng] { return std::uniform_real_distribution<double>(0.0, 1.0)(rng); });
  QSet<int> starts;
  QSet<int> drawn;
  for (int n = 0; n < 300; ++n) {
    row.generate(sizesOf(sizes), intervals, range, false);
    starts.insert(row.NOffset[0]);
    QCOMPARE(row.ActualNote[1], 60 + row.NOffset[0]);
    QString cheat;
    for (int i = 1; i <= intervals; ++i) {
      const int step = row.NOffset[i];
      QVERIFY2(step != 0 && sizes.contains(std::abs(step)), qPrintable(QString("interval %1").arg(step)));
      QCOMPARE(row.ActualNote[i + 1], row.ActualNote[i] + step);
      drawn.insert(step);
      cheat += Vocabulary::convertInterval(step) + "  ";
    }
    for (int i = 1; i <= intervals + 1; ++i)
      QVERIFY(row.ActualNote[i] >= 60 - range && row.ActualNote[i] <= 60 + range);
    QCOMPARE(row.cheatText(), cheat);
  }
  // Starts spread over -11 … +12 around middle C; every ticked size is drawn upward.
  QVERIFY(starts.size() >= 20);
  QVERIFY(*std::min_element(starts.begin(), starts.end()) >= -12);
  QVERIFY(*std::max_element(starts.begin(), starts.end()) <= 12);
  for (int size : sizes) QVERIFY2(drawn.contains(size), qPrintable(QString("+%1 never drawn").arg(size)));
}

void ToneRowTest::onlyOctaveAlternatesAtTheEdgeOfTheRange() {
  ToneRow row;
  row.generate(sizesOf({12}), 5, 12, true);
  QCOMPARE(QList<int>(row.ActualNote.begin() + 1, row.ActualNote.begin() + 7), (QList<int>{60, 72, 60, 72, 60, 72}));
  QCOMPARE(row.cheatText(), QString("+P8  -P8  +P8  -P8  +P8  "));
}

void ToneRowTest::intervalEndingExactlyOnTheEdgeStays() {
  ToneRow row;
  // Start at +5 (25 r - 12 = 5.2), then +7 (7.5) ends on 72 = 60 + Range: kept.
  script(row, {17.2 / 25, 19.5 / 25});
  row.generate(sizesOf({7}), 1, 12, false);
  QCOMPARE(row.ActualNote[1], 65);
  QCOMPARE(row.NOffset[1], 7);
  QCOMPARE(row.ActualNote[2], 72);
  // From +6 the same +7 would end on 73, beyond the range: it is turned downward.
  script(row, {18.2 / 25, 19.5 / 25});
  row.generate(sizesOf({7}), 1, 12, false);
  QCOMPARE(row.NOffset[1], -7);
  QCOMPARE(row.ActualNote[2], 59);
}

void ToneRowTest::startOnCHoldsTheRowOnMiddleC() {
  ToneRow row;
  script(row, {0.9, 13.5 / 25});  // a start of +10, then +1
  row.generate(sizesOf({1}), 1, 12, false);
  const auto before = row.ActualNote;
  row.startOnCChanged(true);
  QCOMPARE(row.NOffset[0], 0);
  QCOMPARE(row.StartOnC, 10);
  row.startOnCChanged(false);
  QCOMPARE(row.NOffset[0], 10);
  row.startOnCChanged(true);
  QCOMPARE(row.ActualNote, before);  // the notes wait for the next row
  script(row, {0.9, 13.5 / 25});
  row.generate(sizesOf({1}), 1, 12, true);
  QCOMPARE(row.ActualNote[1], 60);
  QCOMPARE(row.ActualNote[2], 61);
  QCOMPARE(row.StartOnC, 10);
}

void ToneRowTest::noIntervalTickedDrawsNothing() {
  ToneRow row;
  QCOMPARE(row.PickRnd(ToneRow::Sizes{}), 0);
}

void ToneRowTest::columnsBeyondTheRowHoldNoNote() {
  ToneRow row;
  QVERIFY(!row.hasNote(0));  // no row yet
  row.generate(sizesOf({2}), 3, 12, false);
  QVERIFY(row.hasNote(0) && row.hasNote(3));
  QVERIFY(!row.hasNote(4));
  QVERIFY(!row.hasNote(-1));
}

namespace {
constexpr int kNoPitch = -1000;  // pitchAfter gave none
}

void ToneRowTest::pitchAfterAnInterval_data() {
  QTest::addColumn<int>("column");
  QTest::addColumn<int>("interval");
  QTest::addColumn<int>("pitch");
  // The row's notes, column by column: 115, 116, 12, 11 (three intervals).
  QTest::newRow("up a major third") << 0 << 4 << 119;
  QTest::newRow("down a fifth") << 2 << -7 << 5;
  QTest::newRow("up to the highest MIDI note") << 0 << 12 << 127;
  QTest::newRow("up past the highest MIDI note") << 1 << 12 << kNoPitch;
  QTest::newRow("down to the lowest MIDI note") << 2 << -12 << 0;
  QTest::newRow("down past the lowest MIDI note") << 3 << -12 << kNoPitch;
  QTest::newRow("from the row's last note") << 3 << 1 << 12;
  QTest::newRow("no interval chosen (----)") << 0 << Vocabulary::kNoInterval << kNoPitch;
  QTest::newRow("no interval read (0)") << 0 << 0 << kNoPitch;
  QTest::newRow("a column past the row's last note") << 4 << 1 << kNoPitch;
  QTest::newRow("no column") << -1 << 1 << kNoPitch;
}

void ToneRowTest::pitchAfterAnInterval() {
  QFETCH(int, column);
  QFETCH(int, interval);
  QFETCH(int, pitch);
  ToneRow row;
  row.generate(sizesOf({2}), 3, 12, false);
  row.ActualNote = {0, 115, 116, 12, 11, 60, 60};  // a note 5, left from a longer row, is not this row's
  QCOMPARE(row.pitchAfter(column, interval).value_or(kNoPitch), pitch);
}

void ToneRowTest::startOnCShowsTheFirstNoteOnMiddleC_data() {
  QTest::addColumn<int>("start");
  for (int start : {-11, -1, 0, 7, 12}) QTest::addRow("drawn %+d from middle C", start) << start;
}

void ToneRowTest::startOnCShowsTheFirstNoteOnMiddleC() {
  QFETCH(int, start);
  ToneRow row;
  // 25 r - 12 truncated toward zero gives the start; then +1 steps.
  script(row, {(start + 12 + (start < 0 ? -0.5 : 0.5)) / 25, 13.5 / 25});
  row.generate(sizesOf({1}), 3, 24, false);
  QCOMPARE(row.ActualNote[1], 60 + start);
  QCOMPARE(row.ActualNote[1] + row.displayOffset(true), 60);
  QCOMPARE(row.ActualNote[4] + row.displayOffset(true), 63);  // the whole row moves with its first note
  QCOMPARE(row.displayOffset(false), 0);
  // A row drawn with Start on C already starts there.
  script(row, {(start + 12 + (start < 0 ? -0.5 : 0.5)) / 25, 13.5 / 25});
  row.generate(sizesOf({1}), 3, 24, true);
  QCOMPARE(row.ActualNote[1] + row.displayOffset(true), 60);
}

QTEST_APPLESS_MAIN(ToneRowTest)
#include "test_tonerow.moc"
