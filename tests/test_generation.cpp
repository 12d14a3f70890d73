// Tone rows: the invariants of generation and the settings that shape and invalidate rows.
#include "WindowHandlers.h"
#include "MainWindowControls.h"
#include "WindowFixture.h"
#include "engine/Vocabulary.h"
#include "mainwindow/IntMenu.h"
#include "mainwindow/IntSelBox.h"
#include "mainwindow/NoteMenu.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QtTest>

// Qt Test runs each private slot below as a test, and a slot ending in _data supplies the named
// rows that QFETCH reads in the slot of the same name without the suffix.
class GenerationTest : public QObject {
  Q_OBJECT
 private slots:
  void rowFollowsTheSettingsAndShowsItsCheatText();
  void rowResetsTheAnswerRowAndGivesTheFirstNote();
  void startOnCHoldsTheRowOnMiddleC();
  void intervalBoxTogglesOnlyFromItsSquare_data();
  void intervalBoxTogglesOnlyFromItsSquare();
  void allAndNoneSetTheTally();
  void newWithNoIntervalChangesNothing();
  void settingsChangesInvalidateTheRow_data();
  void settingsChangesInvalidateTheRow();
  void intervalCountInvalidatesOnceAfterNew();
  void invalidationClearsAnswersOnlyWhenTouched();
  void newRowStartsUntouched();
};

// With only the octave allowed, a range of 12 and a start on middle C, each step must go up or
// down twelve, so five intervals give the notes 60, 72, 60, 72, 60, 72. The cheat text lists each
// interval with its sign, followed by two spaces.
void GenerationTest::rowFollowsTheSettingsAndShowsItsCheatText() {
  WindowFixture f;
  Window1* w = f.w;
  // Here tickOnly leaves just the listed interval boxes ticked, as the tally of 2 after
  // tickOnly({2, 5}) in allAndNoneSetTheTally confirms.
  f.tickOnly({12});
  control<QSlider>(w, "SliderRange")->setValue(12);
  control<QSlider>(w, "SliderInt")->setValue(5);
  control<QCheckBox>(w, "BoxIntStartC")->setChecked(true);
  f.pressNew();
  // Octaves only, within an octave of middle C, from middle C: the row can only alternate.
  QCOMPARE(w->session().row().intervals(), 5);
  // The notes of the row start at index 1, so begin() + 1 up to begin() + 7 takes six notes: one
  // more than the five intervals.
  QCOMPARE(QList<int>(w->session().row().ActualNote.begin() + 1, w->session().row().ActualNote.begin() + 7), (QList<int>{60, 72, 60, 72, 60, 72}));
  QCOMPARE(control<QLabel>(w, "StaticText3")->text(), QString("+P8  -P8  +P8  -P8  +P8  "));
  QCOMPARE(noteMenu(w, 0)->currentText(), QString("C"));
}

// The answers, score and time are set by hand first, so the checks after New show that it resets
// each of them.
void GenerationTest::rowResetsTheAnswerRowAndGivesTheFirstNote() {
  WindowFixture f;
  Window1* w = f.w;
  intMenu(w, 0)->choose(3);
  noteMenu(w, 2)->choose(5);
  control<QLabel>(w, "StaticScore")->setText("50%");
  control<QLabel>(w, "StaticTestTime")->setText("1 min.");
  f.script({0.5});  // start on 0 + 60 = middle C
  f.pressNew();
  // Cleared interval pop-ups return to index 12, while cleared note pop-ups return to index 0.
  // Note pop-up 0 is left out because it shows the given first note.
  for (int k = 0; k < 10; ++k) QCOMPARE(intMenu(w, k)->currentIndex(), 12);
  for (int k = 1; k <= 10; ++k) QCOMPARE(noteMenu(w, k)->currentIndex(), 0);
  QCOMPARE(noteMenu(w, 0)->currentText(), QString("C"));
  QCOMPARE(control<QLabel>(w, "StaticScore")->text(), QString("---%"));
  QCOMPARE(control<QLabel>(w, "StaticTestTime")->text(), QString());
  QVERIFY(control<QPushButton>(w, "ButtonPlay")->isEnabled());
  QVERIFY(control<QPushButton>(w, "ButtonPlay")->isDefault());
  QVERIFY(!control<QPushButton>(w, "ButtonNew")->isDefault());
  // New sets NumIntsDirty again. intervalCountInvalidatesOnceAfterNew shows it cleared by the
  // first change of the interval count.
  QVERIFY(w->session().NumIntsDirty());
}

// The scripted 0.9 gives a start offset of +10. Ticking Start on C zeroes NOffset[0] and keeps the
// 10 in StartOnC. The notes already drawn stay as they are, and Play is disabled until New.
void GenerationTest::startOnCHoldsTheRowOnMiddleC() {
  WindowFixture f;
  Window1* w = f.w;
  f.script({0.9});  // a start of +10
  f.pressNew();
  const auto before = w->session().row().ActualNote;
  control<QCheckBox>(w, "BoxIntStartC")->setChecked(true);
  QCOMPARE(w->session().row().NOffset[0], 0);
  QCOMPARE(w->session().row().StartOnC, 10);
  QCOMPARE(w->session().row().ActualNote, before);  // the row itself waits for New
  QVERIFY(!control<QPushButton>(w, "ButtonPlay")->isEnabled());
  // Twenty draws check that each new row begins on 60, whatever start the random source would
  // give.
  for (int i = 0; i < 20; ++i) {
    f.pressNew();
    QCOMPARE(w->session().row().ActualNote[1], 60);
    QCOMPARE(noteMenu(w, 0)->currentText(), QString("C"));
  }
}

// The coordinates are in the box widget's own pixels. As the rows show, the toggling square covers
// pixels 1 to 13 on both axes, 0 and 14 are its border, and x = 20 lies on the caption.
void GenerationTest::intervalBoxTogglesOnlyFromItsSquare_data() {
  QTest::addColumn<double>("x");
  QTest::addColumn<double>("y");
  QTest::addColumn<bool>("toggles");
  QTest::newRow("centre of the square") << 7.0 << 7.0 << true;
  QTest::newRow("just inside") << 1.0 << 13.0 << true;
  QTest::newRow("left border") << 0.0 << 7.0 << false;
  QTest::newRow("right border") << 14.0 << 7.0 << false;
  QTest::newRow("on the caption") << 20.0 << 7.0 << false;
  QTest::newRow("below") << 7.0 << 14.0 << false;
  // Pointer positions between pixels count as the pixel they lie in.
  QTest::newRow("13.6 lies in pixel 13") << 13.6 << 7.0 << true;
  QTest::newRow("0.7 lies on the border pixel 0") << 0.7 << 7.0 << false;
  QTest::newRow("13.9 below lies in pixel 13") << 7.0 << 13.9 << true;
}

// All is checked at the start, so the tally starts at 12. A toggle unticks box 3, which drops the
// tally to 11 and takes the All radio off. None stays unchecked either way.
void GenerationTest::intervalBoxTogglesOnlyFromItsSquare() {
  QFETCH(double, x);
  QFETCH(double, y);
  QFETCH(bool, toggles);
  WindowFixture f;
  Window1* w = f.w;
  QVERIFY(control<QRadioButton>(w, "ButtonAll")->isChecked());
  ::IntSelBox* box = intSelBox(w, 3);
  const QPointF at(x, y);
  // A real press and release: the press must not toggle the box by itself.
  QMouseEvent press(QEvent::MouseButtonPress, at, box->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
  QApplication::sendEvent(box, &press);
  QVERIFY(box->isChecked());
  QMouseEvent release(QEvent::MouseButtonRelease, at, box->mapToGlobal(at), Qt::LeftButton, {}, {});
  QApplication::sendEvent(box, &release);
  QCOMPARE(box->isChecked(), !toggles);
  QCOMPARE(w->IntSelTally(), toggles ? 11 : 12);
  QCOMPARE(control<QRadioButton>(w, "ButtonAll")->isChecked(), !toggles);
  QVERIFY(!control<QRadioButton>(w, "ButtonNone")->isChecked());
}

// Ticking box 9 after None is there to show that All afterwards ticks all twelve boxes, not just
// the one that was ticked.
void GenerationTest::allAndNoneSetTheTally() {
  WindowFixture f;
  Window1* w = f.w;
  f.tickOnly({2, 5});
  QCOMPARE(w->IntSelTally(), 2);
  QTest::mouseClick(control<QRadioButton>(w, "ButtonNone"), Qt::LeftButton);
  QCOMPARE(w->IntSelTally(), 0);
  QVERIFY(control<QRadioButton>(w, "ButtonNone")->isChecked() && !control<QRadioButton>(w, "ButtonAll")->isChecked());
  f.tickOnly({9});
  QTest::mouseClick(control<QRadioButton>(w, "ButtonAll"), Qt::LeftButton);
  QCOMPARE(w->IntSelTally(), 12);
  for (int i = 0; i < 12; ++i) QVERIFY(intSelBox(w, i)->isChecked());
  QVERIFY(control<QRadioButton>(w, "ButtonAll")->isChecked() && !control<QRadioButton>(w, "ButtonNone")->isChecked());
  QTest::mouseClick(control<QRadioButton>(w, "ButtonAll"), Qt::LeftButton);  // a second click keeps All selected
  QVERIFY(control<QRadioButton>(w, "ButtonAll")->isChecked());
}

// With None chosen, no interval can be drawn. New then leaves the row and the test start time
// alone, Play stays disabled, and New remains the default button.
void GenerationTest::newWithNoIntervalChangesNothing() {
  WindowFixture f;
  Window1* w = f.w;
  intMenu(w, 1)->choose(4);
  control<QRadioButton>(w, "ButtonNone")->click();
  const auto row = w->session().row().ActualNote;
  const QDateTime start = w->session().TestStart();
  QVERIFY(!control<QPushButton>(w, "ButtonPlay")->isEnabled());
  f.pressNew();
  QCOMPARE(w->session().row().ActualNote, row);
  QCOMPARE(w->session().TestStart(), start);
  QVERIFY(!control<QPushButton>(w, "ButtonPlay")->isEnabled());
  QVERIFY(control<QPushButton>(w, "ButtonNew")->isDefault());
  // This is read through WindowHandlers, and it must still be 0 after the press of New.
  QCOMPARE(WindowHandlers::number(w, "PickRnd"), 0);
}

// Each row names one setting. The test applies only that change to a row that is already playing.
void GenerationTest::settingsChangesInvalidateTheRow_data() {
  QTest::addColumn<QString>("change");
  QTest::newRow("range") << "range";
  QTest::newRow("start on C") << "startOnC";
  QTest::newRow("an interval box") << "box";
  QTest::newRow("none") << "none";
  QTest::newRow("interval count") << "count";
}

// Play and one tick make a note sound and enable Stop. Any single setting change must then stop
// all of it: Play and Stop are disabled, New becomes the default, the cheat text is cleared, the
// row timer stops, and no note is left sounding or pending.
void GenerationTest::settingsChangesInvalidateTheRow() {
  QFETCH(QString, change);
  WindowFixture f;
  Window1* w = f.w;
  control<QPushButton>(w, "ButtonPlay")->click();
  f.tick();
  QVERIFY(control<QPushButton>(w, "ButtonStop")->isEnabled());
  QVERIFY(!f.player->sounding().isEmpty());
  if (change == "range") control<QSlider>(w, "SliderRange")->setValue(20);
  if (change == "startOnC") control<QCheckBox>(w, "BoxIntStartC")->setChecked(true);
  // The box change goes through the mouse-up handler of box 0 at (7, 7), the centre of its square
  // in the rows of intervalBoxTogglesOnlyFromItsSquare.
  if (change == "box") WindowHandlers::run(w, "IntSelBox_MouseUp", 0, 7, 7);
  if (change == "none") control<QRadioButton>(w, "ButtonNone")->click();
  if (change == "count") control<QSlider>(w, "SliderInt")->setValue(6);
  QVERIFY(!control<QPushButton>(w, "ButtonPlay")->isEnabled());
  QVERIFY(!control<QPushButton>(w, "ButtonStop")->isEnabled());
  QVERIFY(control<QPushButton>(w, "ButtonNew")->isEnabled() && control<QPushButton>(w, "ButtonNew")->isDefault());
  QCOMPARE(control<QLabel>(w, "StaticText3")->text(), QString());
  QVERIFY(!control<QTimer>(w, "TRowTimer")->isActive());
  QCOMPARE(f.player->sounding(), QList<int>());
  QCOMPARE(f.player->pendingCount(), 0);
}

// First the count goes to 6: the touched answer is cleared, pop-up 5 is shown and NumIntsDirty
// drops. Then the count goes to 3: the answer in pop-up 1 survives and pop-up 3 is hidden. A press
// of New re-arms the flag.
void GenerationTest::intervalCountInvalidatesOnceAfterNew() {
  WindowFixture f;
  Window1* w = f.w;
  intMenu(w, 0)->choose(2);
  control<QSlider>(w, "SliderInt")->setValue(6);
  QVERIFY(!w->session().NumIntsDirty());
  QCOMPARE(intMenu(w, 0)->currentIndex(), 12);  // the touched answers were cleared
  QVERIFY(intMenu(w, 5)->isVisibleTo(w));
  intMenu(w, 1)->choose(2);
  control<QSlider>(w, "SliderInt")->setValue(3);
  QCOMPARE(intMenu(w, 1)->currentIndex(), 2);  // no second invalidation
  QVERIFY(!intMenu(w, 3)->isVisibleTo(w));
  QCOMPARE(w->session().NumInts(), 3);
  QVERIFY(!control<QPushButton>(w, "ButtonPlay")->isEnabled());
  f.pressNew();
  QVERIFY(control<QPushButton>(w, "ButtonPlay")->isEnabled());
  QVERIFY(w->session().NumIntsDirty());
}

// A range change before any answer keeps pop-up 0 as it was. After New and an answer in pop-up 1,
// a range change clears every shown note pop-up, including the given first note. Dirty is false
// afterwards.
void GenerationTest::invalidationClearsAnswersOnlyWhenTouched() {
  WindowFixture f;
  Window1* w = f.w;
  const int firstNote = noteMenu(w, 0)->currentIndex();
  control<QSlider>(w, "SliderRange")->setValue(30);
  QCOMPARE(noteMenu(w, 0)->currentIndex(), firstNote);  // untouched: selections kept
  f.pressNew();
  noteMenu(w, 1)->choose(3);
  control<QSlider>(w, "SliderRange")->setValue(20);
  QCOMPARE(noteMenu(w, 0)->currentIndex(), 0);  // touched: every shown pop-up cleared
  QCOMPARE(noteMenu(w, 1)->currentIndex(), 0);
  QVERIFY(!w->session().Dirty());
}

// The answer made before New must not count for the new row. A wider interval count on that
// untouched row keeps its given first note instead of clearing it.
void GenerationTest::newRowStartsUntouched() {
  WindowFixture f;
  Window1* w = f.w;
  noteMenu(w, 1)->choose(3);  // an answer in the row before
  f.pressNew();
  QVERIFY(!w->session().Dirty());
  const QString firstNote = noteMenu(w, 0)->currentText();
  QSlider* intervals = control<QSlider>(w, "SliderInt");
  intervals->setValue(intervals->value() + 2);  // widening the untouched new row
  QCOMPARE(noteMenu(w, 0)->currentText(), firstNote);  // the first note stays given
  QVERIFY(firstNote != "--");
}

// QTEST_MAIN supplies main, which creates the application and runs the test slots. The moc include
// provides the meta-object code that Q_OBJECT needs for a class declared in this .cpp.
QTEST_MAIN(GenerationTest)
#include "test_generation.moc"
