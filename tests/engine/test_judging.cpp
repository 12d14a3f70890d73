// Judging the answer row: intervals against the row, notes against the user's own answers.
#include "engine/Judging.h"
#include "engine/Vocabulary.h"

#include <QtTest>

namespace {

int idx(const char* name) { return static_cast<int>(Vocabulary::noteNamesFlat().indexOf(QString::fromLatin1(name))); }

}  // namespace

class JudgingTest : public QObject {
  Q_OBJECT
 private slots:
  void intervalAnswers_data();
  void intervalAnswers();
  void noteAnswers_data();
  void noteAnswers();
  void checkNotesRemarksFromTheLastNoteDown();
  void aNoteShowingNoAnswerKeepsItsMark();
  void rightAnswersCountTheRowOnly();
  void aRowAnsweredRightHasEveryPossibleMark();
  void choosingAnIntervalRejudgesItAndTheNotesAfterIt_data();
  void choosingAnIntervalRejudgesItAndTheNotesAfterIt();
};

void JudgingTest::intervalAnswers_data() {
  QTest::addColumn<int>("answered");
  QTest::addColumn<int>("played");
  QTest::addColumn<bool>("right");
  QTest::newRow("the interval played") << 4 << 4 << true;
  QTest::newRow("descending, right") << -7 << -7 << true;
  QTest::newRow("right size, wrong direction up") << 4 << -4 << false;
  QTest::newRow("right size, wrong direction down") << -12 << 12 << false;
  QTest::newRow("no answer") << Vocabulary::kNoInterval << 4 << false;
  QTest::newRow("wrong size") << 3 << 4 << false;
}

void JudgingTest::intervalAnswers() {
  QFETCH(int, answered);
  QFETCH(int, played);
  QFETCH(bool, right);
  QCOMPARE(Judging::intervalIsRight(answered, played), right);
}

void JudgingTest::noteAnswers_data() {
  QTest::addColumn<QString>("previous");
  QTest::addColumn<QString>("note");
  QTest::addColumn<int>("interval");
  QTest::addColumn<bool>("right");
  QTest::newRow("C then E, +M3") << "C" << "E" << 4 << true;
  QTest::newRow("C then E, -m6 (the same names)") << "C" << "E" << -8 << true;
  QTest::newRow("C then E, -M3") << "C" << "E" << -4 << false;
  QTest::newRow("C then Ab, -M3") << "C" << "Ab" << -4 << true;
  QTest::newRow("E then C, +m6") << "E" << "C" << 8 << true;
  QTest::newRow("octave up needs the same name") << "D" << "D" << 12 << true;
  QTest::newRow("octave down needs the same name") << "D" << "D" << -12 << true;
  QTest::newRow("octave to another name") << "D" << "Eb" << 12 << false;
  QTest::newRow("-- before counts as A") << "--" << "B" << 2 << true;
  QTest::newRow("-- before, not A's step") << "--" << "C" << 2 << false;
  QTest::newRow("no interval answer") << "C" << "E" << Vocabulary::kNoInterval << false;
}

void JudgingTest::noteAnswers() {
  QFETCH(QString, previous);
  QFETCH(QString, note);
  QFETCH(int, interval);
  QFETCH(bool, right);
  QCOMPARE(Judging::noteIsRight(idx(qPrintable(note)), idx(qPrintable(previous)), interval), right);
}

void JudgingTest::checkNotesRemarksFromTheLastNoteDown() {
  // A row of three intervals: C +M3 E +m3 G -P5 C, the second interval answered wrongly (+M3):
  // the note after it is judged against the user's +M3, so G# would be right and G is wrong.
  Judging::Answers answers;
  answers.interval = {4, 4, -7};
  answers.note = {idx("C"), idx("E"), idx("G"), idx("C")};
  answers.noteRight[1] = false;
  answers.noteRight[2] = true;  // stale marks: both are judged afresh from column 1
  Judging::CheckNotes(answers, 3, 1);
  QCOMPARE(answers.noteRight[1], true);
  QCOMPARE(answers.noteRight[2], false);
  QCOMPARE(answers.noteRight[3], true);
  // From column 3 down to 3 only: column 2's mark stays as it is.
  answers.noteRight[2] = true;
  answers.note[3] = idx("D");
  Judging::CheckNotes(answers, 3, 3);
  QCOMPARE(answers.noteRight[2], true);
  QCOMPARE(answers.noteRight[3], false);
  // A column outside 1 … n means every note.
  Judging::CheckNotes(answers, 3, 7);
  QCOMPARE(answers.noteRight[2], false);
}

void JudgingTest::aNoteShowingNoAnswerKeepsItsMark() {
  Judging::Answers answers;
  answers.interval = {2, 2};
  answers.note = {idx("C"), 0, idx("B")};  // the middle note taken back to "--"
  answers.noteRight[1] = true;
  Judging::CheckNotes(answers, 2, 1);
  QCOMPARE(answers.noteRight[1], true);  // kept
  QCOMPARE(answers.noteRight[2], true);  // B after "--" is judged as if from A
}

void JudgingTest::rightAnswersCountTheRowOnly() {
  Judging::Answers answers;
  answers.intervalRight = {true, false, true, false, true};
  answers.noteRight = {true, true, false, true, true, true};  // mark 0 and marks beyond the row do not count
  QCOMPARE(Judging::rightAnswers(answers, 3), 2 + 2);
}

void JudgingTest::aRowAnsweredRightHasEveryPossibleMark() {
  for (int n = 1; n <= 10; ++n) {
    Judging::Answers answers;
    answers.intervalRight.fill(true);
    answers.noteRight.fill(true);
    QCOMPARE(Judging::rightAnswers(answers, n), Judging::possibleAnswers(n));
    answers.noteRight[n] = false;
    QCOMPARE(Judging::rightAnswers(answers, n), Judging::possibleAnswers(n) - 1);
  }
}

void JudgingTest::choosingAnIntervalRejudgesItAndTheNotesAfterIt_data() {
  QTest::addColumn<int>("column");
  QTest::addColumn<int>("answered");
  QTest::addColumn<bool>("stale");  // every mark before the choice
  QTest::addColumn<QList<bool>>("intervalMarks");
  QTest::addColumn<QList<bool>>("noteMarks");  // notes 1 … 3
  // The row C +M3 E +m3 G -P5 C, its notes answered C E G C and its intervals right but the one chosen.
  QTest::newRow("first interval, right") << 0 << 4 << false << QList<bool>{true, false, false} << QList<bool>{true, true, true};
  QTest::newRow("middle interval, right") << 1 << 3 << false << QList<bool>{false, true, false} << QList<bool>{false, true, true};
  QTest::newRow("last interval, right") << 2 << -7 << false << QList<bool>{false, false, true} << QList<bool>{false, false, true};
  // +M3 from E leads to G#: the G after it is wrong now, and the C after that still right by -P5.
  QTest::newRow("middle interval, wrong") << 1 << 4 << true << QList<bool>{true, false, true} << QList<bool>{true, false, true};
  QTest::newRow("last interval taken back to ----") << 2 << Vocabulary::kNoInterval << true << QList<bool>{true, true, false}
                                                    << QList<bool>{true, true, false};
}

void JudgingTest::choosingAnIntervalRejudgesItAndTheNotesAfterIt() {
  QFETCH(int, column);
  QFETCH(int, answered);
  QFETCH(bool, stale);
  QFETCH(QList<bool>, intervalMarks);
  QFETCH(QList<bool>, noteMarks);
  const int played[] = {4, 3, -7};
  Judging::Answers answers;
  answers.interval = {4, 3, -7};
  answers.interval[column] = answered;
  answers.note = {idx("C"), idx("E"), idx("G"), idx("C")};
  answers.intervalRight.fill(stale);
  answers.noteRight.fill(stale);
  Judging::intervalChosen(answers, 3, column, played[column]);
  QCOMPARE(QList<bool>(answers.intervalRight.begin(), answers.intervalRight.begin() + 3), intervalMarks);
  QCOMPARE(QList<bool>(answers.noteRight.begin() + 1, answers.noteRight.begin() + 4), noteMarks);
}

QTEST_APPLESS_MAIN(JudgingTest)
#include "test_judging.moc"
