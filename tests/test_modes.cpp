// Practice and Test modes, the answer row's columns and tick boxes, and the Cheat display.
#include "Answers.h"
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

void ModesTest::testModeLookAndPracticeLook() {
  WindowFixture f;
  Window1* w = f.w;
  w->selectRadio(w->RadioTest);
  QCOMPARE(w->content()->height(), 533);
  QCOMPARE(w->content()->backdrop(), Pictures::NewBackground7());
  QVERIFY(w->ButtonCheck->isEnabled() && w->StaticScore->isEnabled() && w->StaticAvTime->isEnabled());
  QCOMPARE(w->results().Counter1(), 0);
  w->selectRadio(w->RadioPractice);
  QCOMPARE(w->content()->height(), 680);
  QCOMPARE(w->content()->backdrop(), Pictures::NewBackground6());
  QVERIFY(!w->ButtonCheck->isEnabled() && !w->StaticScore->isEnabled());
  QCOMPARE(w->StaticScore->text(), QString("---%"));
  QVERIFY(!w->PushStats->isVisibleTo(w));
}

void ModesTest::onlyTheFirstSwitchAfterNewInvalidates() {
  WindowFixture f;
  Window1* w = f.w;
  w->ButtonPlay->click();
  w->selectRadio(w->RadioTest);
  QVERIFY(!w->ButtonPlay->isEnabled());
  QVERIFY(w->ButtonNew->isDefault());
  QVERIFY(!w->TRowTimer->isActive());
  f.pressNew();
  QVERIFY(w->ButtonPlay->isEnabled());
  w->selectRadio(w->RadioPractice);
  w->selectRadio(w->RadioTest);
  QVERIFY(!w->ButtonPlay->isEnabled());
  f.pressNew();
  w->selectRadio(w->RadioPractice);  // Practice keeps the row playable
  QVERIFY(w->ButtonPlay->isEnabled());
}

void ModesTest::marksAreKeptHiddenInTestAndShownByCheck() {
  WindowFixture f;
  Window1* w = f.w;
  Answers::rightInterval(w, 0);
  Answers::rightNote(w, 1);
  w->selectRadio(w->RadioTest);
  for (int k = 0; k < 4; ++k) QVERIFY(!w->IntBox(k)->isVisibleTo(w) && !w->NoteBox(k + 1)->isVisibleTo(w));
  QVERIFY(!w->IntBox(0)->isChecked());  // the first switch after New voids the row and its touched answers
  f.pressNew();
  Answers::rightInterval(w, 0);
  Answers::rightNote(w, 1);
  QVERIFY(!w->IntBox(1)->isVisibleTo(w));
  w->ButtonCheck->click();
  for (int k = 0; k < 4; ++k) QVERIFY(w->IntBox(k)->isVisibleTo(w) && w->NoteBox(k + 1)->isVisibleTo(w));
  QCOMPARE(w->results().Scores()[0], 25.0);
  Answers::rightInterval(w, 2);  // a later answer hides the unticked boxes again
  QVERIFY(!w->IntBox(1)->isVisibleTo(w));
  QVERIFY(w->IntBox(2)->isChecked());
}

void ModesTest::practiceShowsEveryBoxAndClosesTheStatistics() {
  WindowFixture f;
  Window1* w = f.w;
  w->selectRadio(w->RadioTest);
  f.pressNew();
  w->ButtonCheck->click();
  w->ButtonCheck->click();
  QSignalSpy closing(w, &Window1::statisticsWindowMustClose);
  w->selectRadio(w->RadioPractice);
  QCOMPARE(closing.count(), 1);
  for (int k = 0; k < 4; ++k) QVERIFY(w->IntBox(k)->isVisibleTo(w) && w->NoteBox(k + 1)->isVisibleTo(w));
  w->selectRadio(w->RadioTest);
  for (int k = 0; k < 4; ++k) QVERIFY(!w->IntBox(k)->isVisibleTo(w));
  w->ButtonCheck->click();
  QCOMPARE(w->results().Counter1(), 1);  // a new series: stored in slot 0
}

void ModesTest::cheatIsUntickedByTest() {
  WindowFixture f;
  Window1* w = f.w;
  w->BoxCheat->setChecked(true);
  QVERIFY(w->StaticText3->isVisibleTo(w));
  QVERIFY(!w->StaticText3->text().isEmpty());
  w->selectRadio(w->RadioTest);
  QVERIFY(!w->BoxCheat->isChecked());
  QVERIFY(!w->StaticText3->isVisibleTo(w));
  w->selectRadio(w->RadioPractice);
  QVERIFY(!w->BoxCheat->isChecked());
}

void ModesTest::secondSwitchIntoTestKeepsTheAnswers() {
  WindowFixture f;
  Window1* w = f.w;
  w->selectRadio(w->RadioTest);  // the first switch after New voids the row
  QVERIFY(!w->NumIntsDirty());
  Answers::rightInterval(w, 0);
  Answers::rightNote(w, 2);
  const int interval = w->IntMenu(0)->currentIndex();
  const int note = w->NoteMenu(2)->currentIndex();
  w->selectRadio(w->RadioPractice);
  QVERIFY(w->IntBox(0)->isVisibleTo(w) && w->IntBox(0)->isChecked());
  w->selectRadio(w->RadioTest);  // a second switch: nothing is voided or cleared
  QCOMPARE(w->IntMenu(0)->currentIndex(), interval);
  QCOMPARE(w->NoteMenu(2)->currentIndex(), note);
  QVERIFY(w->IntBox(0)->isChecked());
  QVERIFY(w->Dirty());
  QVERIFY(!w->IntBox(0)->isVisibleTo(w));  // the marks stay hidden until Check
  w->ButtonCheck->click();
  QVERIFY(w->IntBox(0)->isVisibleTo(w) && w->IntBox(0)->isChecked());
}

void ModesTest::modeSwitchesTurnTheAidsAndStatsOff() {
  WindowFixture f;
  Window1* w = f.w;
  w->BoxShow->setChecked(true);
  w->BoxCheat->setChecked(true);
  w->selectRadio(w->RadioTest);
  QVERIFY(!w->BoxShow->isChecked());
  QVERIFY(!w->BoxCheat->isChecked() && !w->StaticText3->isVisibleTo(w));
  QVERIFY(!w->PushStats->isVisibleTo(w));  // no check yet
  f.pressNew();
  w->ButtonCheck->click();
  QVERIFY(w->PushStats->isVisibleTo(w));
  w->selectRadio(w->RadioTest);  // Test again: the button stays
  QVERIFY(w->PushStats->isVisibleTo(w));
  w->selectRadio(w->RadioPractice);
  QVERIFY(!w->PushStats->isVisibleTo(w));
  QVERIFY(!w->BoxShow->isChecked() && !w->BoxCheat->isChecked());  // Practice does not tick them again
  w->selectRadio(w->RadioTest);
  QVERIFY(!w->PushStats->isVisibleTo(w));  // until the next check
  w->ButtonCheck->click();
  QVERIFY(w->PushStats->isVisibleTo(w));
}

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
  for (int key : held) HeldKeys::instance().setHeldForTests(key, true);
  w->PushStats_Action();
  for (int key : held) HeldKeys::instance().setHeldForTests(key, false);
  QCOMPARE(demoSpy.count(), demo);
  QCOMPARE(emptySpy.count(), empty);
  QCOMPARE(showSpy.count(), 1);
}

void ModesTest::columnsFollowTheIntervalCount() {
  WindowFixture f;
  Window1* w = f.w;
  w->SliderInt->setValue(10);
  QCOMPARE(w->GroupBox5->width(), 675);
  for (int k = 0; k < 10; ++k) QVERIFY(w->IntMenu(k)->isVisibleTo(w) && w->IntBox(k)->isVisibleTo(w));
  for (int k = 0; k <= 10; ++k) QVERIFY(w->NoteLight(k)->isVisibleTo(w) && w->NoteMenu(k)->isVisibleTo(w));
  w->IntMenu(6)->setCurrentIndex(3);
  w->SliderInt->setValue(1);
  QCOMPARE(w->GroupBox5->width(), 90);
  for (int k = 1; k < 10; ++k) QVERIFY(!w->IntMenu(k)->isVisibleTo(w) && !w->IntBox(k)->isVisibleTo(w));
  for (int k = 2; k <= 10; ++k) QVERIFY(!w->NoteLight(k)->isVisibleTo(w) && !w->NoteMenu(k)->isVisibleTo(w));
  QCOMPARE(w->IntMenu(6)->currentIndex(), 3);  // showing and hiding keeps selections
  QVERIFY(!w->NoteLight(11)->isVisibleTo(w) && !w->NoteBox(0)->isVisibleTo(w));
}

void ModesTest::testModeLeavesNewTickBoxesHidden() {
  WindowFixture f;
  Window1* w = f.w;
  w->selectRadio(w->RadioTest);
  w->SliderInt->setValue(7);
  for (int k = 4; k < 7; ++k) {
    QVERIFY(w->IntMenu(k)->isVisibleTo(w) && w->NoteLight(k + 1)->isVisibleTo(w));
    QVERIFY(!w->IntBox(k)->isVisibleTo(w) && !w->NoteBox(k + 1)->isVisibleTo(w));
  }
}

void ModesTest::tickBoxesAreIndicators() {
  WindowFixture f;
  Window1* w = f.w;
  QVERIFY(f.showActive());
  Answers::rightInterval(w, 0);
  QTest::mouseClick(w->IntBox(0), Qt::LeftButton);
  QTest::mouseClick(w->IntBox(1), Qt::LeftButton);
  QTest::mouseClick(w->NoteBox(1), Qt::LeftButton);
  QVERIFY(w->IntBox(0)->isChecked());
  QVERIFY(!w->IntBox(1)->isChecked());
  QVERIFY(!w->NoteBox(1)->isChecked());
  QTest::mouseClick(w->NoteLight(2), Qt::LeftButton);
  QVERIFY(!w->NoteLight(2)->isChecked());  // a press replays the note, it does not light it
}

void ModesTest::intervalTickBoxPlaysTheChosenInterval() {
  WindowFixture f;
  Window1* w = f.w;
  QVERIFY(f.showActive());
  w->IntMenu(1)->choose(8);  // "+M3" from note 2
  f.player->clear();
  QTest::mousePress(w->IntBox(1), Qt::LeftButton);
  QCOMPARE(f.player->sounding(), QList<int>{w->row().ActualNote[2] + 4});
  QTest::mouseRelease(w->IntBox(1), Qt::LeftButton, {}, QPoint(-30, 40));  // released elsewhere
  QCOMPARE(f.player->sounding(), QList<int>());
  f.player->clear();
  QTest::mousePress(w->IntBox(2), Qt::LeftButton);  // "----": nothing to play
  QTest::mouseRelease(w->IntBox(2), Qt::LeftButton);
  QCOMPARE(f.player->notesStarted(), QList<int>());
  QTest::mousePress(w->NoteLight(3), Qt::LeftButton);
  QCOMPARE(f.player->sounding(), QList<int>{w->row().ActualNote[4]});
  QTest::mouseRelease(w->NoteLight(3), Qt::LeftButton);
}

void ModesTest::tickBoxAndLightPlayNothingInTest() {
  WindowFixture f;
  Window1* w = f.w;
  QVERIFY(f.showActive());
  w->IntMenu(0)->choose(8);
  w->selectRadio(w->RadioTest);
  w->ButtonCheck->click();  // shows the boxes
  f.player->clear();
  QTest::mouseClick(w->IntBox(0), Qt::LeftButton);
  QTest::mouseClick(w->NoteLight(1), Qt::LeftButton);
  QCOMPARE(f.player->notesStarted(), QList<int>());
}

QTEST_MAIN(ModesTest)
#include "test_modes.moc"
