// Judging answers, scoring checks, the statistics series and the time texts.
#include "WindowHandlers.h"
#include "Answers.h"
#include "MainWindowControls.h"
#include "WindowFixture.h"
#include "controls/AutoButton.h"
#include "mainwindow/IntBox.h"
#include "mainwindow/IntMenu.h"
#include "mainwindow/NoteBox.h"
#include "mainwindow/NoteMenu.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {
// A main window in Test mode whose clock the test moves by hand.
struct TestModeFixture : WindowFixture {
  // A fixed start makes every time in these tests exact; the clock lambda reads this member, so
  // after() moves the window's clock as well.
  QDateTime now = QDateTime(QDate(2026, 12, 12), QTime(10, 0, 0));
  TestModeFixture() {
    // Set before New, so that New takes its start time from this clock and not the real one.
    w->setClock([this] { return now; });
    w->selectRadio(control<QRadioButton>(w, "RadioTest"));
    pressNew();
  }
  void after(double seconds) { now = now.addMSecs(static_cast<qint64>(seconds * 1000)); }
};
}  // namespace

class ScoringTest : public QObject {
  Q_OBJECT
 private slots:
  void runningTime();
  void partScoreRoundsHalfUp();
  void perfectCheckRecordsTheTime();
  void perfectWithinTheSameSecondIsLeftOutOfTheMeanTime();
  void timeCountsWholeSecondsOfTheClock_data();
  void timeCountsWholeSecondsOfTheClock();
  void meanTimeCoversTheTimedChecksOnly();
  void twoChecksOfTheSameAnswersFillTwoSlots();
  void noteIsJudgedAgainstTheUsersOwnInterval();
  void unansweredNoteKeepsItsMarkAndCountsAsA();
  void answersInPracticeAreMarkedAtOnce();
};

void ScoringTest::runningTime() {
  WindowFixture f;
  // The label starts at 0 and counts one per run of the timer's action, with the singular for
  // exactly 1.
  QCOMPARE(control<QLabel>(f.w, "StaticMinutes")->text(), QString("Running for 0 minutes"));
  WindowHandlers::run(f.w, "TimerMinutes_Action");
  QCOMPARE(control<QLabel>(f.w, "StaticMinutes")->text(), QString("Running for 1 minute"));
  WindowHandlers::run(f.w, "TimerMinutes_Action");
  QCOMPARE(control<QLabel>(f.w, "StaticMinutes")->text(), QString("Running for 2 minutes"));
  // The timer fires once a minute and is already running when the window opens.
  QCOMPARE(control<QTimer>(f.w, "TimerMinutes")->interval(), 60000);
  QVERIFY(control<QTimer>(f.w, "TimerMinutes")->isActive());
}

void ScoringTest::partScoreRoundsHalfUp() {
  TestModeFixture f;
  Window1* w = f.w;
  for (int k = 0; k < 3; ++k) Answers::rightInterval(w, k);
  QCOMPARE(Answers::ticks(w), 3);
  QVERIFY(!intBox(w, 0)->isVisibleTo(w) || intBox(w, 0)->isChecked());
  control<QPushButton>(w, "ButtonCheck")->click();
  // Three of the eight answers right: 3 / 8 = 37.5, shown rounded half up as 38%.
  QCOMPARE(w->session().results().Scores()[0], 37.5);
  QCOMPARE(control<QLabel>(w, "StaticScore")->text(), QString("38%"));
  QCOMPARE(control<QLabel>(w, "StaticAvScore")->text(), QString("38%"));
  // A check short of 100% stores 800 as its time, and the time label stays empty.
  QCOMPARE(w->session().results().TimeTo100s()[0], 800.0);
  QCOMPARE(w->session().results().Average100s()[0], 800.0);
  QCOMPARE(control<QLabel>(w, "StaticTestTime")->text(), QString());
  QVERIFY(control<QPushButton>(w, "ButtonCheck")->isEnabled());
  QVERIFY(control<AutoButton>(w, "PushStats")->isVisibleTo(w));
  // After a check, the statistics button and the first four interval and note boxes are all
  // visible.
  for (int k = 0; k < 4; ++k) QVERIFY(intBox(w, k)->isVisibleTo(w) && noteBox(w, k + 1)->isVisibleTo(w));
  QCOMPARE(w->session().results().Counter1(), 1);
}

void ScoringTest::perfectCheckRecordsTheTime() {
  TestModeFixture f;
  Window1* w = f.w;
  Answers::allRight(w);
  f.after(75.9);  // whole seconds of the clock: 75
  control<QPushButton>(w, "ButtonCheck")->click();
  QCOMPARE(control<QLabel>(w, "StaticScore")->text(), QString("100%"));
  // The stored time is 600 less the whole seconds taken: 600 - 75 = 525, and 75 s reads 1.2 min.
  QCOMPARE(w->session().results().TimeTo100s()[0], 525.0);
  QCOMPARE(control<QLabel>(w, "StaticTestTime")->text(), QString("1.2 min."));
  QCOMPARE(w->session().results().Average100s()[0], 525.0);
  QCOMPARE(control<QLabel>(w, "StaticAvTime")->text(), QString("1.2 min."));
  // A perfect check disables Check until New starts another row; the mean time survives New.
  QVERIFY(!control<QPushButton>(w, "ButtonCheck")->isEnabled());
  f.pressNew();
  QVERIFY(control<QPushButton>(w, "ButtonCheck")->isEnabled());
  QCOMPARE(control<QLabel>(w, "StaticScore")->text(), QString("---%"));
  QCOMPARE(control<QLabel>(w, "StaticTestTime")->text(), QString());
  QCOMPARE(control<QLabel>(w, "StaticAvTime")->text(), QString("1.2 min."));
}

void ScoringTest::perfectWithinTheSameSecondIsLeftOutOfTheMeanTime() {
  TestModeFixture f;
  Window1* w = f.w;
  Answers::allRight(w);
  control<QPushButton>(w, "ButtonCheck")->click();
  QCOMPARE(w->session().results().TimeTo100s()[0], 600.0);
  QCOMPARE(control<QLabel>(w, "StaticTestTime")->text(), QString("0 sec."));
  // Zero seconds stores 600, yet the mean stays at the untimed 800 with its label empty, so such a
  // check is left out of it.
  QCOMPARE(w->session().results().Average100s()[0], 800.0);
  QCOMPARE(control<QLabel>(w, "StaticAvTime")->text(), QString());
}

void ScoringTest::timeCountsWholeSecondsOfTheClock_data() {
  QTest::addColumn<int>("newAtMs");  // the moment of New within its second
  QTest::addColumn<int>("takenMs");
  QTest::addColumn<QString>("time");
  QTest::addColumn<double>("stored");
  // New at .900 plus 200 ms reads 10:00:01.100: the seconds differ by one, so 599, though less
  // than a second passed.
  QTest::newRow("0.2 s across a second") << 900 << 200 << "1 sec." << 599.0;
  // From .100 to .900 stays within second 0: 600 and 0 sec.
  QTest::newRow("0.8 s within a second") << 100 << 800 << "0 sec." << 600.0;
  // 500 + 59600 ends at 10:01:00.100, 60 whole seconds on: 540 and 1 min.
  QTest::newRow("59.6 s across a minute") << 500 << 59600 << "1 min." << 540.0;
  QTest::newRow("60.9 s within") << 0 << 60900 << "1 min." << 540.0;
}

void ScoringTest::timeCountsWholeSecondsOfTheClock() {
  QFETCH(int, newAtMs);
  QFETCH(int, takenMs);
  QFETCH(QString, time);
  QFETCH(double, stored);
  WindowFixture f;
  Window1* w = f.w;
  // New falls newAtMs into its second, and where it falls decides the whole-second count.
  QDateTime now(QDate(2026, 12, 12), QTime(10, 0, 0, newAtMs));
  w->setClock([&now] { return now; });
  w->selectRadio(control<QRadioButton>(w, "RadioTest"));
  f.pressNew();
  Answers::allRight(w);
  now = now.addMSecs(takenMs);
  control<QPushButton>(w, "ButtonCheck")->click();
  QCOMPARE(control<QLabel>(w, "StaticTestTime")->text(), time);
  QCOMPARE(w->session().results().TimeTo100s()[0], stored);
}

void ScoringTest::meanTimeCoversTheTimedChecksOnly() {
  TestModeFixture f;
  Window1* w = f.w;
  f.after(10);
  control<QPushButton>(w, "ButtonCheck")->click();  // nothing answered: 0 %, untimed
  Answers::allRight(w);
  f.after(20);
  control<QPushButton>(w, "ButtonCheck")->click();  // 100 % after 30 s
  f.pressNew();
  Answers::allRight(w);
  f.after(90);
  control<QPushButton>(w, "ButtonCheck")->click();  // 100 % after 90 s
  QCOMPARE(w->session().results().Counter1(), 3);
  QCOMPARE(w->session().results().Scores()[0], 0.0);
  // The mean score counts all three checks, the untimed 0% included: (0 + 100 + 100) / 3, shown as
  // 67%.
  QCOMPARE(w->session().results().AverageScores()[2], 200.0 / 3);
  // 570 is 600 less 30 s counted from New, so the 0% check at 10 s did not restart the time; the
  // third is 600 - 90 = 510.
  QCOMPARE(w->session().results().TimeTo100s()[1], 570.0);
  QCOMPARE(w->session().results().TimeTo100s()[2], 510.0);
  // The mean time takes only the two timed checks: (570 + 510) / 2 = 540, which is 60 s and reads
  // 1 min.
  QCOMPARE(w->session().results().Average100s()[2], 540.0);
  QCOMPARE(control<QLabel>(w, "StaticAvTime")->text(), QString("1 min."));
  QCOMPARE(control<QLabel>(w, "StaticAvScore")->text(), QString("67%"));
}

void ScoringTest::twoChecksOfTheSameAnswersFillTwoSlots() {
  TestModeFixture f;
  Window1* w = f.w;
  Answers::rightInterval(w, 0);
  Answers::rightNote(w, 1);
  control<QPushButton>(w, "ButtonCheck")->click();
  // Checking twice without a change counts two checks, each in its own slot: 2 of 8 right is 25%
  // in both.
  control<QPushButton>(w, "ButtonCheck")->click();
  QCOMPARE(w->session().results().Counter1(), 2);
  QCOMPARE(w->session().results().Scores()[0], 25.0);
  QCOMPARE(w->session().results().Scores()[1], 25.0);
  QCOMPARE(w->session().results().AverageScores()[1], 25.0);
}

void ScoringTest::noteIsJudgedAgainstTheUsersOwnInterval() {
  WindowFixture f;
  Window1* w = f.w;
  f.tickOnly({5});
  f.script({0.5, 17.5 / 25});  // start on middle C, then +5
  f.pressNew();
  // The row asks +5 after C in the first interval, so there only +P4 is right.
  QCOMPARE(w->session().row().NOffset[1], 5);
  QCOMPARE(noteMenu(w, 0)->currentText(), QString("C"));
  intMenu(w, 0)->choose(8);  // "+M3", wrong
  QCOMPARE(intMenu(w, 0)->currentText(), QString("+M3"));
  QVERIFY(!intBox(w, 0)->isChecked());
  noteMenu(w, 1)->choose(5);  // "E": a major third above C
  // E is ticked although +M3 is wrong, because the note follows the interval the user chose.
  QVERIFY(noteBox(w, 1)->isChecked());
  intMenu(w, 0)->choose(7);  // "+P4", right: the E is now wrong
  QVERIFY(intBox(w, 0)->isChecked());
  QVERIFY(!noteBox(w, 1)->isChecked());
  intMenu(w, 0)->choose(12);  // "----" is never right
  QVERIFY(!intBox(w, 0)->isChecked());
}

void ScoringTest::unansweredNoteKeepsItsMarkAndCountsAsA() {
  WindowFixture f;
  Window1* w = f.w;
  Answers::allRight(w);
  // Four intervals and four notes: eight boxes.
  QCOMPARE(Answers::ticks(w), 8);
  noteMenu(w, 2)->choose(0);  // taken back to "--": its box stays ticked
  QVERIFY(noteBox(w, 2)->isChecked());
  // The note after "--" is judged as if "--" were A: a minor third up from A is C.
  intMenu(w, 2)->choose(9);  // "+m3"
  noteMenu(w, 3)->choose(9);  // "C"
  QVERIFY(noteBox(w, 3)->isChecked());
  noteMenu(w, 3)->choose(8);  // "Db"
  QVERIFY(!noteBox(w, 3)->isChecked());
}

void ScoringTest::answersInPracticeAreMarkedAtOnce() {
  WindowFixture f;
  Window1* w = f.w;
  Answers::rightInterval(w, 1);
  QVERIFY(intBox(w, 1)->isChecked() && intBox(w, 1)->isVisibleTo(w));
  // In Practice mode each answer is marked as it is given, so Check stays disabled while Dirty()
  // already reports true.
  QVERIFY(!control<QPushButton>(w, "ButtonCheck")->isEnabled());
  QVERIFY(w->session().Dirty());
}

QTEST_MAIN(ScoringTest)
#include "test_scoring.moc"
