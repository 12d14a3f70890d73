// Practice and Test modes, the answer row's columns and tick boxes, and the Cheat display.
#include "WindowHandlers.h"
#include "Answers.h"
#include "MainWindowControls.h"
#include "WindowFixture.h"
#include "controls/AutoButton.h"
#include "controls/PictureCanvas.h"
#include "mainwindow/IntBox.h"
#include "mainwindow/IntMenu.h"
#include "mainwindow/NoteBox.h"
#include "mainwindow/NoteLight.h"
#include "mainwindow/NoteMenu.h"
#include "platform/HeldKeys.h"
#include "resources/Pictures.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QtTest>

// Each slot builds its own WindowFixture, so no window state carries from one test to the next;
// QtTest calls cleanup after every test function and after every data row of
// statsChordsAreRecognised.
class ModesTest : public QObject {
  Q_OBJECT
 private slots:
  void cleanup();
  void testModeLookAndPracticeLook();
  void onlyTheFirstSwitchAfterNewInvalidates();
  void marksAreKeptHiddenInTestAndShownByCheck();
  void practiceShowsEveryBoxAndClosesTheStatistics();
  void cheatIsUntickedByTest();
  void secondSwitchIntoTestKeepsTheAnswers();
  void modeSwitchesTurnTheAidsAndStatsOff();
  void statsChordsAreRecognised_data();
  void statsChordsAreRecognised();
  void columnsFollowTheIntervalCount();
  void testModeLeavesNewTickBoxesHidden();
  void tickBoxesAreIndicators();
  void intervalTickBoxPlaysTheChosenInterval();
  void tickBoxAndLightPlayNothingInTest();
};

void ModesTest::cleanup() {
  // Every scenario leaves no note sounding.
  if (RecordingPlayer* player = RecordingPlayer::latest(); player && Window1::existing())
    QCOMPARE(player->sounding(), QList<int>());
}

// Test mode shrinks the content canvas from 680 to 533 and swaps NewBackground6 for
// NewBackground7; Practice restores both, disables Check and the score, resets the score text and
// hides PushStats.
void ModesTest::testModeLookAndPracticeLook() {
  WindowFixture f;
  Window1* w = f.w;
  w->selectRadio(control<QRadioButton>(w, "RadioTest"));
  QCOMPARE(control<PictureCanvas>(w, "content")->height(), 533);
  QCOMPARE(control<PictureCanvas>(w, "content")->backdrop(), Pictures::NewBackground7());
  for (const char* name : {"ButtonCheck", "StaticScore", "StaticAvTime"}) QVERIFY2(control(w, name)->isEnabled(), name);
  // Switching mode by itself records no result.
  QCOMPARE(w->session().results().Counter1(), 0);
  w->selectRadio(control<QRadioButton>(w, "RadioPractice"));
  QCOMPARE(control<PictureCanvas>(w, "content")->height(), 680);
  QCOMPARE(control<PictureCanvas>(w, "content")->backdrop(), Pictures::NewBackground6());
  QVERIFY(!control<QPushButton>(w, "ButtonCheck")->isEnabled() && !control<QLabel>(w, "StaticScore")->isEnabled());
  QCOMPARE(control<QLabel>(w, "StaticScore")->text(), QString("---%"));
  QVERIFY(!control<AutoButton>(w, "PushStats")->isVisibleTo(w));
}

// Only a switch into Test voids the row, and only the first one after New: Practice→Test after a
// New disables Play again, while Practice keeps Play enabled.
void ModesTest::onlyTheFirstSwitchAfterNewInvalidates() {
  WindowFixture f;
  Window1* w = f.w;
  // Play is started first, so the inactive row timer at the check below shows that the switch left
  // no playback running.
  control<QPushButton>(w, "ButtonPlay")->click();
  w->selectRadio(control<QRadioButton>(w, "RadioTest"));
  QVERIFY(!control<QPushButton>(w, "ButtonPlay")->isEnabled());
  // New becomes the default button, so Enter starts a fresh row rather than the voided one.
  QVERIFY(control<QPushButton>(w, "ButtonNew")->isDefault());
  QVERIFY(!control<QTimer>(w, "TRowTimer")->isActive());
  f.pressNew();
  QVERIFY(control<QPushButton>(w, "ButtonPlay")->isEnabled());
  w->selectRadio(control<QRadioButton>(w, "RadioPractice"));
  w->selectRadio(control<QRadioButton>(w, "RadioTest"));
  QVERIFY(!control<QPushButton>(w, "ButtonPlay")->isEnabled());
  f.pressNew();
  w->selectRadio(control<QRadioButton>(w, "RadioPractice"));  // Practice keeps the row playable
  QVERIFY(control<QPushButton>(w, "ButtonPlay")->isEnabled());
}

// Answers given before the first switch are voided with the row; answers given after New stay
// unmarked in Test until Check reveals every column.
void ModesTest::marksAreKeptHiddenInTestAndShownByCheck() {
  WindowFixture f;
  Window1* w = f.w;
  Answers::rightInterval(w, 0);
  Answers::rightNote(w, 1);
  w->selectRadio(control<QRadioButton>(w, "RadioTest"));
  // The default row has four intervals: interval boxes 0 to 3 and note boxes 1 to 4, each note box
  // one column after its interval.
  for (int k = 0; k < 4; ++k) QVERIFY(!intBox(w, k)->isVisibleTo(w) && !noteBox(w, k + 1)->isVisibleTo(w));
  QVERIFY(!intBox(w, 0)->isChecked());  // the first switch after New voids the row and its touched answers
  f.pressNew();
  Answers::rightInterval(w, 0);
  Answers::rightNote(w, 1);
  QVERIFY(!intBox(w, 1)->isVisibleTo(w));
  control<QPushButton>(w, "ButtonCheck")->click();
  for (int k = 0; k < 4; ++k) QVERIFY(intBox(w, k)->isVisibleTo(w) && noteBox(w, k + 1)->isVisibleTo(w));
  QCOMPARE(w->session().results().Scores()[0], 25.0);
  Answers::rightInterval(w, 2);  // a later answer hides the unticked boxes again
  QVERIFY(!intBox(w, 1)->isVisibleTo(w));
  QVERIFY(intBox(w, 2)->isChecked());
}

// Leaving Test after two Checks asks the statistics window to close and shows every box; the next
// Check in Test starts a fresh count.
void ModesTest::practiceShowsEveryBoxAndClosesTheStatistics() {
  WindowFixture f;
  Window1* w = f.w;
  w->selectRadio(control<QRadioButton>(w, "RadioTest"));
  f.pressNew();
  control<QPushButton>(w, "ButtonCheck")->click();
  control<QPushButton>(w, "ButtonCheck")->click();
  // The spy is attached after the Checks, so only the emission caused by the mode switch is
  // counted.
  QSignalSpy closing(w, &Window1::statisticsWindowMustClose);
  w->selectRadio(control<QRadioButton>(w, "RadioPractice"));
  QCOMPARE(closing.count(), 1);
  for (int k = 0; k < 4; ++k) QVERIFY(intBox(w, k)->isVisibleTo(w) && noteBox(w, k + 1)->isVisibleTo(w));
  w->selectRadio(control<QRadioButton>(w, "RadioTest"));
  for (int k = 0; k < 4; ++k) QVERIFY(!intBox(w, k)->isVisibleTo(w));
  control<QPushButton>(w, "ButtonCheck")->click();
  QCOMPARE(w->session().results().Counter1(), 1);  // a new series: stored in slot 0
}

// Cheat puts a non-empty text in StaticText3; Test unticks Cheat and hides that label, and
// returning to Practice does not tick it again.
void ModesTest::cheatIsUntickedByTest() {
  WindowFixture f;
  Window1* w = f.w;
  control<QCheckBox>(w, "BoxCheat")->setChecked(true);
  QVERIFY(control<QLabel>(w, "StaticText3")->isVisibleTo(w));
  QVERIFY(!control<QLabel>(w, "StaticText3")->text().isEmpty());
  w->selectRadio(control<QRadioButton>(w, "RadioTest"));
  QVERIFY(!control<QCheckBox>(w, "BoxCheat")->isChecked());
  QVERIFY(!control<QLabel>(w, "StaticText3")->isVisibleTo(w));
  w->selectRadio(control<QRadioButton>(w, "RadioPractice"));
  QVERIFY(!control<QCheckBox>(w, "BoxCheat")->isChecked());
}

// Only the first switch after New clears anything; a Practice→Test round trip keeps the menus, the
// ticks and the dirty state.
void ModesTest::secondSwitchIntoTestKeepsTheAnswers() {
  WindowFixture f;
  Window1* w = f.w;
  w->selectRadio(control<QRadioButton>(w, "RadioTest"));  // the first switch after New voids the row
  // The first switch cleared the interval flag, so the Dirty check further down comes from the
  // answers given after it.
  QVERIFY(!w->session().NumIntsDirty());
  Answers::rightInterval(w, 0);
  Answers::rightNote(w, 2);
  // The chosen indices are kept to compare after the round trip.
  const int interval = intMenu(w, 0)->currentIndex();
  const int note = noteMenu(w, 2)->currentIndex();
  w->selectRadio(control<QRadioButton>(w, "RadioPractice"));
  QVERIFY(intBox(w, 0)->isVisibleTo(w) && intBox(w, 0)->isChecked());
  w->selectRadio(control<QRadioButton>(w, "RadioTest"));  // a second switch: nothing is voided or cleared
  QCOMPARE(intMenu(w, 0)->currentIndex(), interval);
  QCOMPARE(noteMenu(w, 2)->currentIndex(), note);
  QVERIFY(intBox(w, 0)->isChecked());
  QVERIFY(w->session().Dirty());
  QVERIFY(!intBox(w, 0)->isVisibleTo(w));  // the marks stay hidden until Check
  control<QPushButton>(w, "ButtonCheck")->click();
  QVERIFY(intBox(w, 0)->isVisibleTo(w) && intBox(w, 0)->isChecked());
}

// Entering Test unticks Show and Cheat; PushStats appears only after a Check in Test, survives
// re-selecting Test, and is hidden by Practice until the next Check.
void ModesTest::modeSwitchesTurnTheAidsAndStatsOff() {
  WindowFixture f;
  Window1* w = f.w;
  control<QCheckBox>(w, "BoxShow")->setChecked(true);
  control<QCheckBox>(w, "BoxCheat")->setChecked(true);
  w->selectRadio(control<QRadioButton>(w, "RadioTest"));
  QVERIFY(!control<QCheckBox>(w, "BoxShow")->isChecked());
  QVERIFY(!control<QCheckBox>(w, "BoxCheat")->isChecked() && !control<QLabel>(w, "StaticText3")->isVisibleTo(w));
  QVERIFY(!control<AutoButton>(w, "PushStats")->isVisibleTo(w));  // no check yet
  f.pressNew();
  control<QPushButton>(w, "ButtonCheck")->click();
  QVERIFY(control<AutoButton>(w, "PushStats")->isVisibleTo(w));
  w->selectRadio(control<QRadioButton>(w, "RadioTest"));  // Test again: the button stays
  QVERIFY(control<AutoButton>(w, "PushStats")->isVisibleTo(w));
  w->selectRadio(control<QRadioButton>(w, "RadioPractice"));
  QVERIFY(!control<AutoButton>(w, "PushStats")->isVisibleTo(w));
  // Practice does not tick them again.
  QVERIFY(!control<QCheckBox>(w, "BoxShow")->isChecked() && !control<QCheckBox>(w, "BoxCheat")->isChecked());
  w->selectRadio(control<QRadioButton>(w, "RadioTest"));
  QVERIFY(!control<AutoButton>(w, "PushStats")->isVisibleTo(w));  // until the next check
  control<QPushButton>(w, "ButtonCheck")->click();
  QVERIFY(control<AutoButton>(w, "PushStats")->isVisibleTo(w));
}

// Each row lists the keys held while PushStats_Action runs and how often the demo and empty
// signals should fire: 1+D gives demo once, 2+C gives empty once, a lone 1 or no key gives
// neither.
void ModesTest::statsChordsAreRecognised_data() {
  QTest::addColumn<QList<int>>("held");
  QTest::addColumn<int>("demo");
  QTest::addColumn<int>("empty");
  QTest::newRow("no keys") << QList<int>{} << 0 << 0;
  QTest::newRow("1 and D") << QList<int>{Qt::Key_1, Qt::Key_D} << 1 << 0;
  QTest::newRow("2 and C") << QList<int>{Qt::Key_2, Qt::Key_C} << 0 << 1;
  QTest::newRow("1 alone") << QList<int>{Qt::Key_1} << 0 << 0;
}

void ModesTest::statsChordsAreRecognised() {
  QFETCH(QList<int>, held);
  QFETCH(int, demo);
  QFETCH(int, empty);
  WindowFixture f;
  Window1* w = f.w;
  QSignalSpy demoSpy(w, &Window1::statisticsDemoRequested);
  QSignalSpy emptySpy(w, &Window1::statisticsEmptyRequested);
  QSignalSpy showSpy(w, &Window1::statisticsWindowRequested);
  // Keys are marked held through the test hook only around the handler run and released right
  // after it.
  for (int key : held) HeldKeys::instance().setHeldForTests(key, true);
  WindowHandlers::run(w, "PushStats_Action");
  for (int key : held) HeldKeys::instance().setHeldForTests(key, false);
  QCOMPARE(demoSpy.count(), demo);
  QCOMPARE(emptySpy.count(), empty);
  // The statistics window is requested once in every row, whether or not a chord was held.
  QCOMPARE(showSpy.count(), 1);
}

// SliderInt sets the column count: 10 intervals widen GroupBox5 to 675 and show note lights and
// menus 0 to 10, while 1 interval narrows it to 90 and leaves only column 0 and notes 0 and 1.
void ModesTest::columnsFollowTheIntervalCount() {
  WindowFixture f;
  Window1* w = f.w;
  control<QSlider>(w, "SliderInt")->setValue(10);
  QCOMPARE(control<QGroupBox>(w, "GroupBox5")->width(), 675);
  for (int k = 0; k < 10; ++k) QVERIFY(intMenu(w, k)->isVisibleTo(w) && intBox(w, k)->isVisibleTo(w));
  for (int k = 0; k <= 10; ++k) QVERIFY(noteLight(w, k)->isVisibleTo(w) && noteMenu(w, k)->isVisibleTo(w));
  // A selection is made in column 6 before it is hidden, to prove hiding keeps it.
  intMenu(w, 6)->setCurrentIndex(3);
  control<QSlider>(w, "SliderInt")->setValue(1);
  QCOMPARE(control<QGroupBox>(w, "GroupBox5")->width(), 90);
  for (int k = 1; k < 10; ++k) QVERIFY(!intMenu(w, k)->isVisibleTo(w) && !intBox(w, k)->isVisibleTo(w));
  for (int k = 2; k <= 10; ++k) QVERIFY(!noteLight(w, k)->isVisibleTo(w) && !noteMenu(w, k)->isVisibleTo(w));
  QCOMPARE(intMenu(w, 6)->currentIndex(), 3);  // showing and hiding keeps selections
  // NoteLight 11 and NoteBox 0 stay hidden even with a single interval.
  QVERIFY(!noteLight(w, 11)->isVisibleTo(w) && !noteBox(w, 0)->isVisibleTo(w));
}

// Columns added while in Test get their menus and lights but keep their tick boxes hidden, like
// the existing ones.
void ModesTest::testModeLeavesNewTickBoxesHidden() {
  WindowFixture f;
  Window1* w = f.w;
  w->selectRadio(control<QRadioButton>(w, "RadioTest"));
  control<QSlider>(w, "SliderInt")->setValue(7);
  for (int k = 4; k < 7; ++k) {
    QVERIFY(intMenu(w, k)->isVisibleTo(w) && noteLight(w, k + 1)->isVisibleTo(w));
    QVERIFY(!intBox(w, k)->isVisibleTo(w) && !noteBox(w, k + 1)->isVisibleTo(w));
  }
}

// A shown, active window is required so that real mouse clicks reach the boxes; the clicks must
// not change any tick, and a light click does not light the note.
void ModesTest::tickBoxesAreIndicators() {
  WindowFixture f;
  Window1* w = f.w;
  QVERIFY(f.showActive());
  Answers::rightInterval(w, 0);
  QTest::mouseClick(intBox(w, 0), Qt::LeftButton);
  QTest::mouseClick(intBox(w, 1), Qt::LeftButton);
  QTest::mouseClick(noteBox(w, 1), Qt::LeftButton);
  QVERIFY(intBox(w, 0)->isChecked());
  QVERIFY(!intBox(w, 1)->isChecked());
  QVERIFY(!noteBox(w, 1)->isChecked());
  QTest::mouseClick(noteLight(w, 2), Qt::LeftButton);
  QVERIFY(!noteLight(w, 2)->isChecked());  // a press replays the note, it does not light it
}

// intBox k sounds its chosen interval above ActualNote[k+1], and noteLight k sounds
// ActualNote[k+1]; a major third adds 4 semitones.
void ModesTest::intervalTickBoxPlaysTheChosenInterval() {
  WindowFixture f;
  Window1* w = f.w;
  QVERIFY(f.showActive());
  intMenu(w, 1)->choose(8);  // "+M3" from note 2
  // Clearing the player leaves only the notes started by the press below.
  f.player->clear();
  QTest::mousePress(intBox(w, 1), Qt::LeftButton);
  QCOMPARE(f.player->sounding(), QList<int>{w->session().row().ActualNote[2] + 4});
  // Releasing away from the box still stops the note.
  QTest::mouseRelease(intBox(w, 1), Qt::LeftButton, {}, QPoint(-30, 40));  // released elsewhere
  QCOMPARE(f.player->sounding(), QList<int>());
  f.player->clear();
  QTest::mousePress(intBox(w, 2), Qt::LeftButton);  // "----": nothing to play
  QTest::mouseRelease(intBox(w, 2), Qt::LeftButton);
  // notesStarted is checked rather than sounding, so a note started and stopped at once would
  // still fail.
  QCOMPARE(f.player->notesStarted(), QList<int>());
  QTest::mousePress(noteLight(w, 3), Qt::LeftButton);
  QCOMPARE(f.player->sounding(), QList<int>{w->session().row().ActualNote[4]});
  QTest::mouseRelease(noteLight(w, 3), Qt::LeftButton);
}

// Even after Check has revealed the boxes, clicking a tick box or a light in Test starts no note.
void ModesTest::tickBoxAndLightPlayNothingInTest() {
  WindowFixture f;
  Window1* w = f.w;
  QVERIFY(f.showActive());
  intMenu(w, 0)->choose(8);
  w->selectRadio(control<QRadioButton>(w, "RadioTest"));
  control<QPushButton>(w, "ButtonCheck")->click();  // shows the boxes
  f.player->clear();
  QTest::mouseClick(intBox(w, 0), Qt::LeftButton);
  QTest::mouseClick(noteLight(w, 1), Qt::LeftButton);
  QCOMPARE(f.player->notesStarted(), QList<int>());
}

// QTEST_MAIN supplies main(), which runs every private slot in declaration order.
QTEST_MAIN(ModesTest)
#include "test_modes.moc"
