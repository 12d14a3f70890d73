// Focus on my mistakes, without a window: a learner's record in, the draw's probabilities out,
// measured over many seeded rows.
#include "engine/FocusAim.h"
#include "engine/FocusedDraw.h"
#include "engine/Vocabulary.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

using History = std::vector<CheckRecord>;
using Kind = AnswerCount::Kind;
const QDate kToday(2026, 12, 13);

// `asked` answered as `given`, `times` times: an interval, or with `note` set, a pitch class.
struct Answers {
  int asked = 0;
  int given = 0;
  int times = 1;
  bool note = false;
};

CheckRecord check(std::vector<int> row, std::vector<int> givenIntervals, QDate day = kToday) {
  CheckRecord c;
  c.localDay = day;
  c.checkedUtc = QDateTime(day, QTime(12, 0), Qt::UTC);
  c.firstNote = 60;
  c.intervals = int(row.size());
  c.rowIntervals = std::move(row);
  c.intervalAnswers = std::move(givenIntervals);
  for (std::size_t i = 0; i < c.rowIntervals.size(); ++i)
    c.intervalRight.push_back(c.intervalAnswers[i] == c.rowIntervals[i]);
  c.noteAnswers.assign(c.rowIntervals.size() + 1, CheckRecord::kNoNote);
  c.noteRight.assign(c.rowIntervals.size() + 1, false);
  return c;
}

// The answers spread evenly through the history, in the order given where they meet, ten
// intervals to a row; a note's answers one to a row from middle C, its interval left unanswered.
History history(const QList<Answers>& answers, QDate day = kToday) {
  struct Placed {
    double at;
    int order;
    Answers a;
  };
  std::vector<Placed> placed;
  for (int s = 0; s < answers.size(); ++s)
    for (int k = 0; k < answers[s].times; ++k) placed.push_back({(k + 0.5) / answers[s].times, s, answers[s]});
  std::stable_sort(placed.begin(), placed.end(), [](const Placed& x, const Placed& y) { return x.at < y.at; });
  History out;
  std::vector<int> row, given;
  const auto flush = [&] {
    if (!row.empty()) out.push_back(check(row, given, day));
    row.clear();
    given.clear();
  };
  for (const Placed& p : placed) {
    if (p.a.note) {
      CheckRecord c = check({p.a.asked == 0 ? 12 : p.a.asked}, {Vocabulary::kNoInterval}, day);
      c.noteAnswers[1] = p.a.given;
      out.push_back(c);
      continue;
    }
    row.push_back(p.a.asked);
    given.push_back(p.a.given);
    if (row.size() == 10) flush();
  }
  flush();
  return out;
}

// Every signed interval of `sizes` (-11 … +12, as the draw yields them) answered right `times` times.
QList<Answers> allRight(const QList<int>& sizes, int times) {
  QList<Answers> out;
  for (int size : sizes) {
    out.push_back({size, size, times});
    if (size < 12) out.push_back({-size, -size, times});
  }
  return out;
}

ToneRow::Sizes sizesOf(const QList<int>& sizes) {
  ToneRow::Sizes ticked{};
  for (int size : sizes) ticked[std::size_t(size - 1)] = true;
  return ticked;
}

void seed(ToneRow& row, unsigned seed) {
  row.setRandomSource(
      [rng = std::mt19937(seed)]() mutable { return std::uniform_real_distribution<double>(0, 1)(rng); });
}

// How often each signed interval (index + 12) is drawn over `rows` rows of three intervals from
// middle C within 36 semitones: no interval is turned at the edge.
std::array<double, 25> shares(FocusedDraw focus, const ToneRow::Sizes& ticked, int rows = 4000, unsigned s = 1) {
  ToneRow row;
  seed(row, s);
  std::array<double, 25> counts{};
  for (int n = 0; n < rows; ++n) {
    focus.generate(row, ticked, 3, 36, true);
    for (int i = 1; i <= 3; ++i) counts[std::size_t(row.NOffset[std::size_t(i)] + 12)] += 1.0 / (3 * rows);
  }
  return counts;
}

// The signed intervals the draw yields for `sizes`.
QList<int> drawable(const QList<int>& sizes) {
  QList<int> out;
  for (int size : sizes) {
    out << size;
    if (size < 12) out << -size;
  }
  return out;
}

}  // namespace

Q_DECLARE_METATYPE(QList<Answers>)

class FocusTest : public QObject {
  Q_OBJECT
 private slots:
  void withTooLittleHistoryTheRowsAreTheUsualOnes_data();
  void withTooLittleHistoryTheRowsAreTheUsualOnes();
  void theRecordShapesTheDraw_data();
  void theRecordShapesTheDraw();
  void masteryFadesStepByStep();
  void aMistakeComesBackAfterOneToThreeOtherRows_data();
  void aMistakeComesBackAfterOneToThreeOtherRows();
  void rowsKeepTheRangeAndASeedReplays();
  void theAimInWords_data();
  void theAimInWords();
};

void FocusTest::withTooLittleHistoryTheRowsAreTheUsualOnes_data() {
  QTest::addColumn<QList<Answers>>("answers");
  QTest::addColumn<int>("daysAgo");
  QTest::addColumn<bool>("rechecks");
  QTest::addColumn<bool>("usual");
  const QList<Answers> mistakes29{{8, 9, 12}, {8, 8, 7}, {3, 3, 10}};
  QList<Answers> mistakes30 = mistakes29;
  mistakes30.push_back({4, 4, 1});
  QTest::newRow("no history") << QList<Answers>{} << 0 << false << true;
  QTest::newRow("29 answers, mistakes among them") << mistakes29 << 0 << false << true;
  QTest::newRow("30 answers, 30 days ago") << mistakes30 << 30 << false << true;
  QTest::newRow("30 answers, all re-checks") << mistakes30 << 0 << true << true;
  QTest::newRow("30 answers, 29 days ago: steers") << mistakes30 << 29 << false << false;
}

void FocusTest::withTooLittleHistoryTheRowsAreTheUsualOnes() {
  QFETCH(QList<Answers>, answers);
  QFETCH(int, daysAgo);
  QFETCH(bool, rechecks);
  QFETCH(bool, usual);
  History past = history(answers, kToday.addDays(-daysAgo));
  for (CheckRecord& c : past) c.checkOfRow = rechecks ? 2 : 1;
  FocusedDraw focus(past, kToday);
  QCOMPARE(focus.steers(), !usual);
  const ToneRow::Sizes ticked = sizesOf({3, 4, 7, 8, 9, 12});
  QCOMPARE(FocusAim::lines(focus, ticked).join('\n').startsWith("Focus draws the rows as usual until 30 intervals"),
           usual);

  ToneRow focused, plain;
  seed(focused, 7);
  seed(plain, 7);
  bool allSame = true;
  for (int n = 0; n < 200; ++n) {
    const bool startOnC = n % 3 == 0;
    const int range = 12 + n % 25;
    focus.generate(focused, ticked, 1 + n % 10, range, startOnC);
    plain.generate(ticked, 1 + n % 10, range, startOnC);
    allSame = allSame && focused.NOffset == plain.NOffset && focused.ActualNote == plain.ActualNote &&
              focused.StartOnC == plain.StartOnC;
  }
  QCOMPARE(allSame, usual);
}

void FocusTest::theRecordShapesTheDraw_data() {
  QTest::addColumn<QList<int>>("sizes");
  QTest::addColumn<QList<Answers>>("answers");
  QTest::addColumn<QList<int>>("more");   // drawn at least a quarter more often than if all were alike
  QTest::addColumn<QList<int>>("fewer");  // drawn less often than if all were alike

  const QList<int> sizes{3, 4, 5, 6, 7, 8, 9};
  QList<Answers> m6AsM6 = allRight({3, 4, 5, 6, 7}, 30);
  m6AsM6 << Answers{-8, -8, 30} << Answers{-9, -9, 30} << Answers{9, 9, 40} << Answers{8, 8, 28} << Answers{8, 9, 12};
  QTest::newRow("+m6 as +M6: both sides")
      << sizes << m6AsM6 << QList<int>{8, 9} << QList<int>{3, -3, 4, -4, 5, -5, -8, -9};

  QList<Answers> ttAsP5 = allRight({3, 4, 5, 8, 9}, 30);
  ttAsP5 << Answers{-6, -6, 30} << Answers{-7, -7, 30} << Answers{7, 7, 30} << Answers{6, 6, 21} << Answers{6, 7, 9};
  QTest::newRow("+TT as +P5: both sides") << sizes << ttAsP5 << QList<int>{6, 7} << QList<int>{3, -3, 8, -8, -6, -7};

  QList<Answers> down = allRight({3, 4, 5, 6, 7, 9}, 30);
  down << Answers{8, 8, 30} << Answers{-8, -8, 18} << Answers{-8, -9, 12};
  QTest::newRow("down weaker: -m6 as -M6") << sizes << down << QList<int>{-8, -9} << QList<int>{8, 9, 3, 7};

  QList<Answers> direction = allRight({4, 5, 7}, 30);
  direction << Answers{-3, -3, 30} << Answers{3, 3, 20} << Answers{3, -3, 10};
  QTest::newRow("+m3 as -m3: both directions")
      << QList<int>{3, 4, 5, 7} << direction << QList<int>{3, -3} << QList<int>{4, -4, 5, -5, 7, -7};

  // All mastered but one: the mastered ones sink to the floor and stay there.
  QList<Answers> oneWeak = allRight({3, 4, 5, 7, 12}, 60);
  oneWeak << Answers{-6, -6, 20} << Answers{6, 6, 10} << Answers{6, 11, 10};  // +M7 is not ticked
  QTest::newRow("one weak among the mastered")
      << QList<int>{3, 4, 5, 6, 7, 12} << oneWeak << QList<int>{6} << QList<int>{3, -3, 4, -4, 5, -5, 7, -7, 12};

  // Never answered yet (ticked later): drawn more than the well known.
  QTest::newRow("a size never answered") << QList<int>{3, 4, 10} << allRight({3, 4}, 40) << QList<int>{10, -10}
                                         << QList<int>{3, -3, 4, -4};
}

void FocusTest::theRecordShapesTheDraw() {
  QFETCH(QList<int>, sizes);
  QFETCH(QList<Answers>, answers);
  QFETCH(QList<int>, more);
  QFETCH(QList<int>, fewer);
  const FocusedDraw focus(history(answers), kToday);
  QVERIFY(focus.steers());
  const ToneRow::Sizes ticked = sizesOf(sizes);
  const std::array<double, 25> share = shares(focus, ticked);
  const QList<int> signedSizes = drawable(sizes);
  const double alike = 1.0 / signedSizes.size();
  for (int t = -12; t <= 12; ++t) {
    const double p = share[std::size_t(t + 12)];
    const QByteArray what = Vocabulary::convertInterval(t).toUtf8() + ": " + QByteArray::number(p, 'f', 4);
    if (!signedSizes.contains(t)) {
      QVERIFY2(p == 0, what);
      continue;
    }
    // The floor: a fifth of the mean, less what 12,000 draws may stray (four standard deviations).
    const double floor = FocusWeights::kFloor * alike;
    QVERIFY2(p >= floor - 4 * std::sqrt(floor / 12000), what + " under the floor");
    if (more.contains(t)) QVERIFY2(p >= 1.25 * alike, what + " not drawn more");
    if (fewer.contains(t)) QVERIFY2(p < alike, what + " not drawn less");
  }
}

void FocusTest::masteryFadesStepByStep() {
  // +P4 answered as often, with as many mistakes, each time with a longer run of right answers at
  // the end: it comes less often with each run of five, down to the floor, where it stays. The others keep a
  // recent mistake or two (answered as +M7, not ticked), so they stay above the floor.
  const QList<int> sizes{3, 4, 5, 7};
  double before = 1;
  for (int run : {0, 5, 10, 20}) {
    History past = history(allRight({3, 4, 7}, 18) << Answers{-5, -5, 18} << Answers{5, 5, 20 - run});
    for (int t : drawable(sizes))
      for (int k = 0; k < (t == 5 ? 4 : 2); ++k) past.push_back(check({t}, {11}));
    for (int k = 0; k < run; ++k) past.push_back(check({5}, {5}));
    const FocusedDraw focus(past, kToday);
    QCOMPARE(focus.weights().interval(5).run, run);
    const double p = shares(focus, sizesOf(sizes))[5 + 12];
    QVERIFY2(p < before * (run == 20 ? 1.1 : 0.9),
             qPrintable(QString("run %1: %2 after %3").arg(run).arg(p).arg(before)));
    before = p;
  }
  const double floor = FocusWeights::kFloor / 7;
  QVERIFY2(std::abs(before - floor) < 0.2 * floor, qPrintable(QString::number(before)));
}

void FocusTest::aMistakeComesBackAfterOneToThreeOtherRows_data() {
  QTest::addColumn<bool>("note");
  QTest::addColumn<int>("value");
  QTest::newRow("interval +M3") << false << 4;
  QTest::newRow("interval -P5") << false << -7;
  QTest::newRow("note F#/Gb") << true << 6;
}

void FocusTest::aMistakeComesBackAfterOneToThreeOtherRows() {
  QFETCH(bool, note);
  QFETCH(int, value);
  const QList<int> sizes{1, 2, 3, 4, 5, 7, 8, 9, 10};
  // Every interval about as weak: two mistakes in twelve answers each.
  QList<Answers> mixed;
  for (int t : drawable(sizes)) mixed << Answers{t, t, 10} << Answers{t, t == 1 ? 2 : 1, 2};
  const FocusedDraw before(history(mixed), kToday);
  QVERIFY(before.steers());

  // The mistake: +M3 answered as +m3, -P5 as -P4, or the note F#/Gb named G.
  CheckRecord mistake = note ? check({6}, {6}) : check({value}, {value > 0 ? value - 1 : value + 1});
  if (note) mistake.noteAnswers[1] = 7;
  std::array<int, 6> firstBack{};  // per seed, the row after the mistake that first brought it back
  int inTheGapRow = 0;
  const int seeds = 300;
  for (int s = 0; s < seeds; ++s) {
    FocusedDraw focus = before;
    focus.add(mistake);
    ToneRow row;
    seed(row, unsigned(s));
    for (int n = 1; n <= 5; ++n) {
      focus.generate(row, sizesOf(sizes), 3, 12, false);
      bool heard = false;
      for (int i = 1; i <= 3; ++i)
        heard = heard ||
                (note ? ((row.ActualNote[std::size_t(i + 1)] % 12) == value) : row.NOffset[std::size_t(i)] == value);
      if (n == 1) {
        inTheGapRow += heard;
      } else if (heard) {
        ++firstBack[std::size_t(n)];
        break;
      }
    }
  }
  const QString counts = QString("gap row %1, rows 2-5: %2 %3 %4 %5")
                             .arg(inTheGapRow)
                             .arg(firstBack[2])
                             .arg(firstBack[3])
                             .arg(firstBack[4])
                             .arg(firstBack[5]);
  // Always back by the fourth row; the gap row hears it no more than the record's weight asks.
  QVERIFY2(firstBack[2] + firstBack[3] + firstBack[4] == seeds, qPrintable(counts));
  QVERIFY2(inTheGapRow < seeds / 2, qPrintable(counts));
  // Not always in the same row: the fourth is the last chance, not the rule.
  QVERIFY2(firstBack[3] + firstBack[4] > seeds / 5, qPrintable(counts));
}

void FocusTest::rowsKeepTheRangeAndASeedReplays() {
  QList<Answers> answers = allRight({2, 7, 12}, 10);
  answers << Answers{12, 7, 10} << Answers{-7, -2, 10};
  const FocusedDraw focus(history(answers), kToday);
  const ToneRow::Sizes ticked = sizesOf({2, 7, 12});
  for (int range : {12, 18, 36}) {
    FocusedDraw first = focus, second = focus;
    ToneRow a, b;
    seed(a, unsigned(range));
    seed(b, unsigned(range));
    bool turned = false;
    for (int n = 0; n < 500; ++n) {
      first.generate(a, ticked, 10, range, n % 2 == 0);
      second.generate(b, ticked, 10, range, n % 2 == 0);
      QCOMPARE(a.NOffset, b.NOffset);
      QCOMPARE(a.ActualNote, b.ActualNote);
      for (int i = 1; i <= 10; ++i) {
        const int step = a.NOffset[std::size_t(i)];
        QVERIFY(ticked[std::size_t(std::abs(step) - 1)]);
        QCOMPARE(a.ActualNote[std::size_t(i + 1)], a.ActualNote[std::size_t(i)] + step);
        QVERIFY(std::abs(a.ActualNote[std::size_t(i + 1)] - ToneRow::kMiddleC) <= range);
        turned = turned || step == -12;  // the draw never yields -P8: only the edge turns +P8 round
      }
    }
    QVERIFY(turned);
  }
}

void FocusTest::theAimInWords_data() {
  QTest::addColumn<QList<Answers>>("answers");
  QTest::addColumn<QList<int>>("sizes");
  QTest::addColumn<QStringList>("lines");
  QList<Answers> m6 = allRight({3, 4}, 5);
  m6 << Answers{9, 9, 10} << Answers{8, 8, 28} << Answers{8, 9, 12};
  QTest::newRow("a confusion") << m6 << QList<int>{3, 4, 8, 9}
                               << QStringList{"More +m6 and +M6: confused 12 of 40 times in the last 30 days.",
                                              "Back within the next 4 rows, as answered wrong lately: +m6.",
                                              "Less often: +M6 (right 10 times running), -M3 (right 5 times running), "
                                              "-m3 (right 5 times running)."};
  QList<Answers> notes = allRight({3, 4, 7}, 8);
  notes << Answers{6, 7, 3, true} << Answers{6, 6, 7, true};
  QTest::newRow("a note confused, nothing else")
      << notes << QList<int>{3, 4, 7}
      << QStringList{"More F#/Gb and G: confused 3 of 10 times in the last 30 days.",
                     "Back within the next 4 rows, as answered wrong lately: F#/Gb.",
                     "Less often: -P5 (right 8 times running), -M3 (right 8 times running), "
                     "-m3 (right 8 times running)."};
  QTest::newRow("no mistakes, few runs")
      << allRight({3, 4, 5, 7}, 4) << QList<int>{3, 4, 5, 7}
      << QStringList{"No mistakes in the last 30 days: every ticked interval comes about as often."};
  QTest::newRow("too little") << allRight({3}, 10) << QList<int>{3}
                              << QStringList{
                                     "Focus draws the rows as usual until 30 intervals have been answered in the "
                                     "last 30 days: 20 so far."};
  // 1010 answers in 101 rows: the oldest row has left the window.
  QTest::newRow("100 rows and more") << (allRight({3}, 500) << Answers{3, 4, 10}) << QList<int>{3}
                                     << QStringList{
                                            "More +m3 and +M3: confused 10 of 505 times in the last 100 rows.",
                                            "Less often: -m3 (right 495 times running), +m3 (right 25 times running)."};
}

void FocusTest::theAimInWords() {
  QFETCH(QList<Answers>, answers);
  QFETCH(QList<int>, sizes);
  QFETCH(QStringList, lines);
  const FocusedDraw focus(history(answers), kToday);
  QCOMPARE(FocusAim::lines(focus, sizesOf(sizes)).join('\n'), lines.join('\n'));
}

QTEST_GUILESS_MAIN(FocusTest)
#include "test_focus.moc"
