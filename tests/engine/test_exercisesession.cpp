// The exercise's rules driven without a window: answers in by column, marks, flags and scores out.
#include "engine/ExerciseSession.h"
#include "engine/Vocabulary.h"

#include <QSignalSpy>
#include <QtTest>

#include <random>

namespace {

const QDateTime kRowMade(QDate(2026, 3, 2), QTime(10, 0, 0));

// A wrong answer for the interval played: one semitone wider (an octave one narrower), same way.
int wrongInterval(int played) {
  if (played == 12 || played == -12) return played / 12 * 11;
  return played + (played > 0 ? 1 : -1);
}

// A session of three intervals with a row drawn from a fixed seed, made at kRowMade.
struct Fixture {
  QDateTime now = kRowMade;
  ExerciseSession session{[this] { return now; }};
  Fixture() {
    session.setRandomSource([rng = std::mt19937(7)]() mutable { return std::uniform_real_distribution<double>(0.0, 1.0)(rng); });
    session.setNumInts(3);
    session.setRange(12);
    ToneRow::Sizes all;
    all.fill(true);
    session.newRow(all);
  }
  int played(int column) const { return session.row().NOffset[std::size_t(column) + 1]; }
  int pitch(int column) const { return session.row().ActualNote[std::size_t(column) + 1]; }

  // One step of a script: "I1+" answers interval 1 right, "I1-" wrong, "I1x" with "----";
  // "N2+" answers note 2 with its true name, "N2-" a semitone off, "N2~" the name that follows the
  // true note before it by the interval answered there, "N2x" with "--".
  void answer(const QString& step) {
    const int column = step.mid(1, 1).toInt();
    const QChar how = step.at(2);
    if (step.at(0) == 'I') {
      const int interval = how == '+' ? played(column) : how == '-' ? wrongInterval(played(column)) : Vocabulary::kNoInterval;
      session.answerInterval(column, interval);
      return;
    }
    int name = 0;
    if (how == '+') name = Vocabulary::noteMenuIndex(pitch(column));
    if (how == '-') name = Vocabulary::noteMenuIndex(pitch(column) + 1);
    if (how == '~') name = Vocabulary::noteMenuIndex(pitch(column - 1) + session.answers().interval[std::size_t(column) - 1]);
    session.answerNote(column, name);
  }
  // The marks as "+-+|-++": intervals 0 … 2, then notes 1 … 3.
  QString marks() const {
    QString text;
    for (int k = 0; k < 3; ++k) text += session.answers().intervalRight[std::size_t(k)] ? '+' : '-';
    text += '|';
    for (int c = 1; c <= 3; ++c) text += session.answers().noteRight[std::size_t(c)] ? '+' : '-';
    return text;
  }
};

}  // namespace

class ExerciseSessionTest : public QObject {
  Q_OBJECT
 private slots:
  void answersAreMarkedAndScored_data();
  void answersAreMarkedAndScored();
  void newRowClearsTheAnswersAndGivesTheFirstNote();
  void flagsSayWhatChangedSinceTheRow();
  void enteringAModeStartsANewSeries_data();
  void enteringAModeStartsANewSeries();
  void checkTimesTheRowByTheClockGivenIn_data();
  void checkTimesTheRowByTheClockGivenIn();
  void minutesRun();
};

void ExerciseSessionTest::answersAreMarkedAndScored_data() {
  QTest::addColumn<QStringList>("script");
  QTest::addColumn<QString>("marks");
  QTest::addColumn<double>("score");
  QTest::newRow("nothing answered") << QStringList{} << "---|---" << 0.0;
  QTest::newRow("all right") << QStringList{"I0+", "I1+", "I2+", "N1+", "N2+", "N3+"} << "+++|+++" << 100.0;
  QTest::newRow("a right name after a wrong interval is wrong")
      << QStringList{"I0+", "N1+", "I1-", "N2+"} << "+--|+--" << 100.0 * 2 / 6;
  QTest::newRow("the name that follows a wrong interval is right")
      << QStringList{"I0+", "N1+", "I1-", "N2~"} << "+--|++-" << 100.0 * 3 / 6;
  QTest::newRow("a note answered first is judged again when its interval comes")
      << QStringList{"N1+", "I0+"} << "+--|+--" << 100.0 * 2 / 6;
  QTest::newRow("an interval changed judges the notes after it again")
      << QStringList{"I0+", "N1+", "I1+", "N2+", "I0-"} << "-+-|-+-" << 100.0 * 2 / 6;
  QTest::newRow("an interval taken back to ---- is wrong")
      << QStringList{"I0+", "I0x"} << "---|---" << 0.0;
  QTest::newRow("a name taken back to -- keeps its mark")
      << QStringList{"I0+", "N1+", "N1x"} << "+--|+--" << 100.0 * 2 / 6;
  QTest::newRow("a wrong name") << QStringList{"I0+", "N1-"} << "+--|---" << 100.0 / 6;
}

void ExerciseSessionTest::answersAreMarkedAndScored() {
  QFETCH(QStringList, script);
  QFETCH(QString, marks);
  QFETCH(double, score);
  Fixture f;
  f.session.setMode(ExerciseSession::Mode::Test);
  QSignalSpy changed(&f.session, &ExerciseSession::answersChanged);
  for (const QString& step : script) f.answer(step);
  QCOMPARE(changed.count(), script.size());  // each answer says so
  QCOMPARE(f.marks(), marks);
  QCOMPARE(f.session.Dirty(), !script.isEmpty());

  QSignalSpy checked(&f.session, &ExerciseSession::checked);
  const ExerciseSession::Scored scored = f.session.check();
  QCOMPARE(checked.count(), 1);
  QCOMPARE(scored.check.score, score);
  QCOMPARE(f.session.ScoreTally(), qRound(score * 6 / 100));
  QCOMPARE(f.session.results().Scores()[0], score);
  QCOMPARE(f.session.results().Counter1(), 1);
  QCOMPARE(f.marks(), marks);  // a check leaves the marks as they are
}

void ExerciseSessionTest::newRowClearsTheAnswersAndGivesTheFirstNote() {
  Fixture f;
  for (const char* step : {"I0+", "N1+", "I1-", "I2+", "N3-"}) f.answer(QString::fromLatin1(step));
  f.session.check();
  const auto firstRow = f.session.row().ActualNote;
  f.now = kRowMade.addSecs(90);
  QSignalSpy made(&f.session, &ExerciseSession::rowMade);
  QSignalSpy changed(&f.session, &ExerciseSession::answersChanged);
  ToneRow::Sizes fifths{};
  fifths[6] = true;
  f.session.newRow(fifths);
  QCOMPARE(made.count(), 1);
  QCOMPARE(changed.count(), 1);
  QVERIFY(f.session.row().ActualNote != firstRow);
  for (int k = 1; k <= 3; ++k) QCOMPARE(std::abs(f.played(k - 1)), 7);
  QCOMPARE(f.marks(), QString("---|---"));
  for (int k = 0; k < 10; ++k) QCOMPARE(f.session.answers().interval[std::size_t(k)], Vocabulary::kNoInterval);
  for (int c = 1; c <= 10; ++c) QCOMPARE(f.session.answers().note[std::size_t(c)], 0);
  QCOMPARE(f.session.answers().note[0], Vocabulary::noteMenuIndex(f.pitch(0)));
  QCOMPARE(f.session.TestStart(), kRowMade.addSecs(90));
  QCOMPARE(f.session.checksOfRow(), 0);
  QVERIFY(!f.session.Dirty());
}

void ExerciseSessionTest::flagsSayWhatChangedSinceTheRow() {
  Fixture f;
  QVERIFY(!f.session.Dirty());
  QVERIFY(f.session.NumIntsDirty());  // a row was made
  QVERIFY(f.session.takeNumIntsDirty());
  QVERIFY(!f.session.takeNumIntsDirty());  // taken down
  f.answer("N2-");
  QVERIFY(f.session.Dirty());
  // Clearing takes back the answers of the row's columns, the given first note's name too.
  f.answer("I2+");
  f.session.clearAnswers();
  QVERIFY(!f.session.Dirty());
  QCOMPARE(f.session.answers().note[0], 0);
  QCOMPARE(f.session.answers().note[2], 0);
  QCOMPARE(f.session.answers().interval[2], Vocabulary::kNoInterval);
  QCOMPARE(f.marks(), QString("---|---"));
}

void ExerciseSessionTest::enteringAModeStartsANewSeries_data() {
  QTest::addColumn<int>("from");
  QTest::addColumn<int>("to");
  const int practice = int(ExerciseSession::Mode::Practice), test = int(ExerciseSession::Mode::Test);
  QTest::newRow("Test to Practice") << test << practice;
  QTest::newRow("Practice to Test") << practice << test;
  QTest::newRow("Test again") << test << test;
}

void ExerciseSessionTest::enteringAModeStartsANewSeries() {
  QFETCH(int, from);
  QFETCH(int, to);
  Fixture f;
  QCOMPARE(f.session.mode(), ExerciseSession::Mode::Practice);  // the mode a session starts in
  f.session.setMode(ExerciseSession::Mode(from));
  f.session.check();
  f.session.check();
  QCOMPARE(f.session.results().Counter1(), 2);
  QSignalSpy modes(&f.session, &ExerciseSession::modeChanged);
  f.session.setMode(ExerciseSession::Mode(to));
  QCOMPARE(modes.count(), 1);
  QCOMPARE(f.session.results().Counter1(), 0);
  QCOMPARE(f.session.inTest(), to == int(ExerciseSession::Mode::Test));
  QCOMPARE(f.session.inPractice(), !f.session.inTest());
}

void ExerciseSessionTest::checkTimesTheRowByTheClockGivenIn_data() {
  QTest::addColumn<bool>("allRight");
  QTest::addColumn<int>("secondsLater");
  QTest::addColumn<double>("stored");  // the time to 100 % as the series keeps it
  QTest::newRow("all right after 75 s") << true << 75 << 525.0;
  QTest::newRow("all right at once") << true << 0 << 600.0;
  QTest::newRow("a mistake: no time") << false << 75 << ResultsSeries::kNoTime;
}

void ExerciseSessionTest::checkTimesTheRowByTheClockGivenIn() {
  QFETCH(bool, allRight);
  QFETCH(int, secondsLater);
  QFETCH(double, stored);
  Fixture f;
  f.session.setMode(ExerciseSession::Mode::Test);
  QCOMPARE(f.session.TestStart(), kRowMade);
  for (const char* step : {"I0+", "I1+", "I2+", "N1+", "N2+", "N3+"}) f.answer(QString::fromLatin1(step));
  if (!allRight) f.answer("N3-");
  f.now = kRowMade.addSecs(secondsLater);
  const ExerciseSession::Scored scored = f.session.check();
  QCOMPARE(scored.at, f.now);
  QCOMPARE(scored.check.secondsTo100.has_value(), allRight);
  if (allRight) QCOMPARE(*scored.check.secondsTo100, secondsLater);
  QCOMPARE(f.session.results().TimeTo100s()[0], stored);
  QCOMPARE(f.session.checksOfRow(), 1);

  // A clock handed in later takes over from the next reading.
  f.session.setClock([] { return kRowMade.addSecs(3600); });
  QCOMPARE(f.session.check().at, kRowMade.addSecs(3600));
  QCOMPARE(f.session.checksOfRow(), 2);
}

void ExerciseSessionTest::minutesRun() {
  Fixture f;
  QCOMPARE(f.session.MinutesRun(), 0);
  QCOMPARE(f.session.minuteElapsed(), 1);
  QCOMPARE(f.session.minuteElapsed(), 2);
  QCOMPARE(f.session.MinutesRun(), 2);
}

QTEST_GUILESS_MAIN(ExerciseSessionTest)
#include "test_exercisesession.moc"
