// The answers of a check counted as the confusions are read: intervals by signed semitones, notes
// by the sounding note's pitch class against the name chosen, unanswered pop-ups and the given
// first note left out.
#include "engine/AnswerTally.h"
#include "engine/Vocabulary.h"

#include <QtTest>

#include <algorithm>
#include <tuple>

namespace {

using Kind = AnswerCount::Kind;
const QDate kDay(2026, 12, 13);

CheckRecord check(int firstNote, std::vector<int> row, std::vector<int> intervalAnswers, std::vector<int> noteAnswers) {
  CheckRecord c;
  c.localDay = kDay;
  c.firstNote = firstNote;
  c.intervals = int(row.size());
  c.rowIntervals = std::move(row);
  c.intervalAnswers = std::move(intervalAnswers);
  c.intervalRight.assign(c.intervalAnswers.size(), false);
  c.noteAnswers = std::move(noteAnswers);
  c.noteRight.assign(c.noteAnswers.size(), false);
  return c;
}

bool before(const AnswerCount& a, const AnswerCount& b) {
  return std::tuple(a.day, int(a.kind), a.asked, a.given) < std::tuple(b.day, int(b.kind), b.asked, b.given);
}

std::vector<AnswerCount> sorted(std::vector<AnswerCount> counts) {
  std::sort(counts.begin(), counts.end(), before);
  return counts;
}

}  // namespace

Q_DECLARE_METATYPE(std::vector<AnswerCount>)

class AnswerTallyTest : public QObject {
  Q_OBJECT
 private slots:
  void countAnswers_data();
  void countAnswers();
  void mergeJoinsOnlyTheSameEntry();
};

void AnswerTallyTest::countAnswers_data() {
  QTest::addColumn<CheckRecord>("check");
  QTest::addColumn<std::vector<AnswerCount>>("expected");
  const int none = Vocabulary::kNoInterval;
  const int noNote = CheckRecord::kNoNote;
  // C4 +M3 -m2: E4 then Eb4.
  QTest::newRow("right and wrong")
      << check(60, {4, -1}, {4, 1}, {0, 4, 2})
      << std::vector<AnswerCount>{{kDay, Kind::Interval, -1, 1, 1}, {kDay, Kind::Interval, 4, 4, 1},
                                  {kDay, Kind::Note, 3, 2, 1}, {kDay, Kind::Note, 4, 4, 1}};
  QTest::newRow("unanswered and the given first note count for nothing")
      << check(61, {-2, 5}, {none, -2}, {7, noNote, 3})
      << std::vector<AnswerCount>{{kDay, Kind::Interval, 5, -2, 1}, {kDay, Kind::Note, 4, 3, 1}};
  QTest::newRow("the same confusion twice in a row is counted twice")
      << check(48, {2, 2, 2}, {-2, -2, 2}, {noNote, 1, 4, 6})
      << std::vector<AnswerCount>{{kDay, Kind::Interval, 2, -2, 2}, {kDay, Kind::Interval, 2, 2, 1},
                                  {kDay, Kind::Note, 2, 1, 1}, {kDay, Kind::Note, 4, 4, 1}, {kDay, Kind::Note, 6, 6, 1}};
  QTest::newRow("below middle C the pitch class is still C = 0 … B = 11")
      << check(35, {-12, 1}, {-12, 1}, {noNote, 11, 0})
      << std::vector<AnswerCount>{{kDay, Kind::Interval, -12, -12, 1}, {kDay, Kind::Interval, 1, 1, 1},
                                  {kDay, Kind::Note, 0, 0, 1}, {kDay, Kind::Note, 11, 11, 1}};
}

void AnswerTallyTest::countAnswers() {
  QFETCH(CheckRecord, check);
  QFETCH(std::vector<AnswerCount>, expected);
  QCOMPARE(sorted(AnswerTally::countAnswers(check)), expected);
}

void AnswerTallyTest::mergeJoinsOnlyTheSameEntry() {
  const QDate next = kDay.addDays(1);
  std::vector<AnswerCount> totals = {{kDay, Kind::Interval, 4, 3, 2}, {kDay, Kind::Note, 4, 3, 1}};
  AnswerTally::merge(totals, {{kDay, Kind::Interval, 4, 3, 5},
                              {next, Kind::Interval, 4, 3, 1},
                              {kDay, Kind::Interval, 3, 4, 1},
                              {kDay, Kind::Note, 4, 3, 2}});
  QCOMPARE(sorted(totals), (std::vector<AnswerCount>{{kDay, Kind::Interval, 3, 4, 1},
                                                      {kDay, Kind::Interval, 4, 3, 7},
                                                      {kDay, Kind::Note, 4, 3, 3},
                                                      {next, Kind::Interval, 4, 3, 1}}));
}

QTEST_APPLESS_MAIN(AnswerTallyTest)
#include "test_answer_tally.moc"
