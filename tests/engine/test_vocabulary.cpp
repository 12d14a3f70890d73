// Interval codes, pop-up lists, note names and the random draw.
#include "engine/RandomDraw.h"
#include "engine/Vocabulary.h"

#include <QtTest>

class VocabularyTest : public QObject {
  Q_OBJECT
 private slots:
  void intervalCodesBothWays_data();
  void intervalCodesBothWays();
  void textsThatAreNoInterval_data();
  void textsThatAreNoInterval();
  void menuListMapsIndexToInterval();
  void noteMenuIndex_data();
  void noteMenuIndex();
  void noteListsNameTheSamePitches();
  void cheatText();
  void truncatedDraw_data();
  void truncatedDraw();
  void pickIntervalOnlyTickedSizes();
};

void VocabularyTest::intervalCodesBothWays_data() {
  QTest::addColumn<int>("interval");
  QTest::addColumn<QString>("code");
  const char* names[] = {"m2", "M2", "m3", "M3", "P4", "tt", "P5", "m6", "M6", "m7", "M7", "P8"};
  for (int size = 1; size <= 12; ++size) {
    QTest::addRow("+%d", size) << size << QString("+") + names[size - 1];
    QTest::addRow("-%d", size) << -size << QString("-") + names[size - 1];
  }
}

void VocabularyTest::intervalCodesBothWays() {
  QFETCH(int, interval);
  QFETCH(QString, code);
  QCOMPARE(Vocabulary::convertInterval(interval), code);
  QCOMPARE(Vocabulary::convertBackInterval(code), interval);
}

void VocabularyTest::textsThatAreNoInterval_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("value");
  QTest::newRow("no answer") << "----" << 100;
  QTest::newRow("wrong case") << "+p8" << 0;
  QTest::newRow("minor for major") << "+m3x" << 0;
  QTest::newRow("empty") << "" << 0;
  QTest::newRow("sign only") << "-" << 0;
}

void VocabularyTest::textsThatAreNoInterval() {
  QFETCH(QString, text);
  QFETCH(int, value);
  QCOMPARE(Vocabulary::convertBackInterval(text), value);
  QCOMPARE(Vocabulary::convertInterval(0), QString("-"));
  QCOMPARE(Vocabulary::convertInterval(13), QString("+"));
}

void VocabularyTest::menuListMapsIndexToInterval() {
  const QStringList& items = Vocabulary::intervalMenuItems();
  QCOMPARE(items.size(), 25);
  QCOMPARE(items.first(), QString("+P8"));
  QCOMPARE(items.at(12), QString("----"));
  QCOMPARE(items.last(), QString("-P8"));
  for (int i = 0; i < 25; ++i)
    QCOMPARE(Vocabulary::convertBackInterval(items.at(i)), i == 12 ? 100 : 12 - i);
}

void VocabularyTest::noteMenuIndex_data() {
  QTest::addColumn<int>("note");
  QTest::addColumn<int>("index");
  QTest::addColumn<QString>("flatName");
  QTest::newRow("middle C") << 60 << 9 << "C";
  QTest::newRow("C#") << 61 << 8 << "Db";
  QTest::newRow("B below") << 59 << 10 << "B";
  QTest::newRow("A below") << 57 << 12 << "A";
  QTest::newRow("G# below") << 56 << 1 << "Ab";
  QTest::newRow("A440") << 69 << 12 << "A";
  QTest::newRow("lowest") << 24 << 9 << "C";
  QTest::newRow("G# above") << 68 << 1 << "Ab";
  QTest::newRow("octave above C") << 72 << 9 << "C";
}

void VocabularyTest::noteMenuIndex() {
  QFETCH(int, note);
  QFETCH(int, index);
  QFETCH(QString, flatName);
  QCOMPARE(Vocabulary::noteMenuIndex(note), index);
  QCOMPARE(Vocabulary::noteNamesFlat().at(index), flatName);
}

void VocabularyTest::noteListsNameTheSamePitches() {
  // The lists fall by a semitone per index, so a rise of s semitones lowers the index by s (mod 12).
  for (int note = 24; note <= 96; ++note) {
    const int here = Vocabulary::noteMenuIndex(note);
    const int next = Vocabulary::noteMenuIndex(note + 1);
    QCOMPARE((here - next + 12) % 12, 1);
    QCOMPARE(Vocabulary::noteMenuIndex(note + 12), here);
  }
  const QStringList flats = Vocabulary::noteNamesFlat();
  const QStringList sharps = Vocabulary::noteNamesSharp();
  QCOMPARE(flats.size(), 13);
  QCOMPARE(sharps.size(), 13);
  for (int i = 0; i < 13; ++i)
    if (!flats.at(i).endsWith('b')) QCOMPARE(sharps.at(i), flats.at(i));
}

void VocabularyTest::cheatText() {
  const int row[] = {4, -7, 1};
  QCOMPARE(Vocabulary::cheatText(row, 3), QString("+M3  -P5  +m2  "));
}

void VocabularyTest::truncatedDraw_data() {
  QTest::addColumn<double>("r");
  QTest::addColumn<int>("value");
  QTest::newRow("zero") << 0.0 << -12;
  QTest::newRow("-11.5 truncates up") << 0.02 << -11;
  QTest::newRow("just below zero") << 0.47 << 0;
  QTest::newRow("0.7 truncates down") << 0.508 << 0;
  QTest::newRow("one") << 0.53 << 1;
  QTest::newRow("top") << 0.99999 << 12;
}

void VocabularyTest::truncatedDraw() {
  QFETCH(double, r);
  QFETCH(int, value);
  QCOMPARE(RandomDraw::truncated(r), value);
}

void VocabularyTest::pickIntervalOnlyTickedSizes() {
  std::mt19937 rng(7);
  std::function<double()> random = [&rng] { return std::uniform_real_distribution<double>(0, 1)(rng); };
  std::array<bool, 12> ticked{};
  QCOMPARE(RandomDraw::pickInterval(random, ticked), 0);
  ticked[2] = ticked[6] = true;  // m3 and P5
  QSet<int> seen;
  for (int i = 0; i < 2000; ++i) seen.insert(RandomDraw::pickInterval(random, ticked));
  QCOMPARE(seen, (QSet<int>{3, -3, 7, -7}));
}

QTEST_APPLESS_MAIN(VocabularyTest)
#include "test_vocabulary.moc"
