// The on-screen keyboard and the note display: a press and its release through the window, the
// keyboard in Test mode, notes left sounding, the Show Notes frame and the note dot. Which key each
// point plays is in test_keyboard_keys.
#include "KeyboardPointer.h"
#include "MainWindowControls.h"
#include "WindowFixture.h"
#include "controls/PictureCanvas.h"
#include "controls/ShapeWidget.h"
#include "mainwindow/NoteLight.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using KeyboardPointer::visibleCentre;

namespace {

const QColor kBlue(0x68, 0xA9, 0xEA);

bool isBlue(QColor c) {
  return qAbs(c.red() - kBlue.red()) <= 8 && qAbs(c.green() - kBlue.green()) <= 8 && qAbs(c.blue() - kBlue.blue()) <= 8;
}

// The two-pixel frame round the keyboard: a point of each outline on each side.
const QList<QPoint> kFramePoints = {{35, 460}, {36, 460}, {712, 460}, {711, 460},
                                    {400, 419}, {400, 420}, {400, 503}, {400, 502}};

int bluePixels(const QImage& shot, const QList<QPoint>& points) {
  int count = 0;
  for (const QPoint& p : points) count += isBlue(shot.pixelColor(p));
  return count;
}

}  // namespace

class KeyboardTest : public QObject {
  Q_OBJECT
 private slots:
  void cleanup();
  void releaseEndsTheNoteWhereverThePointerIs();
  void testModeShowsTheMessageAndStaysSilent();
  void heldKeyLeavesNothingSounding_data();
  void heldKeyLeavesNothingSounding();
  void closingWhileAKeyIsHeldSilencesIt();
  void pressAfterALostReleaseGetsItsOwnRelease();
  void lightsInBothModes_data();
  void lightsInBothModes();
  void showNotesFrameDotAndChoices();
  void dotMarksTheNoteOfALight_data();
  void dotMarksTheNoteOfALight();
};

void KeyboardTest::cleanup() {
  if (RecordingPlayer* player = RecordingPlayer::latest(); player && Window1::existing())
    QCOMPARE(player->sounding(), QList<int>());
}

void KeyboardTest::releaseEndsTheNoteWhereverThePointerIs() {
  // Through the window, as the pointer goes: the press lands on the picture, the key under it plays,
  // and the release far from the keyboard still ends the note.
  WindowFixture f;
  Window1* w = f.w;
  QVERIFY(f.showActive());
  QWindow* window = w->windowHandle();
  const auto inWindow = [w](QPoint layoutPoint) { return control<PictureCanvas>(w, "content")->mapTo(w, layoutPoint); };
  f.player->clear();
  QTest::mousePress(window, Qt::LeftButton, {}, inWindow(visibleCentre(72)));
  QCOMPARE(f.player->sounding(), QList<int>{96});
  QTest::mouseMove(window, inWindow(QPoint(600, 300)));
  QCOMPARE(f.player->sounding(), QList<int>{96});
  QTest::mouseRelease(window, Qt::LeftButton, {}, inWindow(QPoint(600, 300)));
  QCOMPARE(f.player->sounding(), QList<int>());
  QVERIFY(!control<ShapeWidget>(w, "RoundRectangle2")->isVisibleTo(w));
  QCOMPARE(f.player->notesStarted(), QList<int>{96});
}

void KeyboardTest::testModeShowsTheMessageAndStaysSilent() {
  WindowFixture f;
  Window1* w = f.w;
  w->selectRadio(control<QRadioButton>(w, "RadioTest"));
  f.player->clear();
  for (const QPoint at : {visibleCentre(36), visibleCentre(37), QPoint(716, 470)}) {
    KeyboardPointer::press(w, at);
    QVERIFY(control<QLabel>(w, "StaticText43")->isVisibleTo(w));
    QCOMPARE(control<QLabel>(w, "StaticText43")->text(), QString("The Keyboard is OFF while Testing"));
    QVERIFY(!control<ShapeWidget>(w, "RoundRectangle2")->isVisibleTo(w));
    KeyboardPointer::release(w, QPoint(300, 100));
    QVERIFY(!control<QLabel>(w, "StaticText43")->isVisibleTo(w));
  }
  QVERIFY(f.player->calls.isEmpty());
}

void KeyboardTest::heldKeyLeavesNothingSounding_data() {
  QTest::addColumn<bool>("pressInTest");
  QTest::addColumn<QString>("whileHeld");
  QTest::newRow("New") << false << "new";
  QTest::newRow("Play, then Stop") << false << "play stop";
  QTest::newRow("switch to Test") << false << "test";
  QTest::newRow("pressed in Test, switch to Practice") << true << "practice";
}

void KeyboardTest::heldKeyLeavesNothingSounding() {
  QFETCH(bool, pressInTest);
  QFETCH(QString, whileHeld);
  WindowFixture f;
  Window1* w = f.w;
  if (pressInTest) w->selectRadio(control<QRadioButton>(w, "RadioTest"));
  const QPoint at = visibleCentre(36);
  KeyboardPointer::press(w, at);
  for (const QString& step : whileHeld.split(' ')) {
    if (step == "new") control<QPushButton>(w, "ButtonNew")->click();
    if (step == "play") control<QPushButton>(w, "ButtonPlay")->click();
    if (step == "stop") control<QPushButton>(w, "ButtonStop")->click();
    if (step == "test") w->selectRadio(control<QRadioButton>(w, "RadioTest"));
    if (step == "practice") w->selectRadio(control<QRadioButton>(w, "RadioPractice"));
  }
  KeyboardPointer::release(w, QPoint(10, 10));
  // Whatever the press started, its release ended.
  QCOMPARE(f.player->sounding(), QList<int>());
  QVERIFY(!control<ShapeWidget>(w, "RoundRectangle2")->isVisibleTo(w));
  QVERIFY(!control<QLabel>(w, "StaticText43")->isVisibleTo(w));
}

namespace {
QList<int> leftSounding;
class WatchedPlayer : public RecordingPlayer {
 public:
  ~WatchedPlayer() override { leftSounding = sounding(); }
};
}  // namespace

void KeyboardTest::closingWhileAKeyIsHeldSilencesIt() {
  delete Window1::existing();
  Window1* w = Window1::instance([] { return std::make_unique<WatchedPlayer>(); });
  leftSounding = {-1};
  KeyboardPointer::press(w, visibleCentre(40));
  delete w;
  QCOMPARE(leftSounding, QList<int>());
}

void KeyboardTest::pressAfterALostReleaseGetsItsOwnRelease() {
  // A key's release never came (the window lost the mouse); the next press on the keyboard, in
  // Test mode, gets its own release, which takes the message away again.
  WindowFixture f;
  Window1* w = f.w;
  KeyboardPointer::press(w, visibleCentre(36));
  w->selectRadio(control<QRadioButton>(w, "RadioTest"));
  KeyboardPointer::press(w, visibleCentre(40));
  QVERIFY(control<QLabel>(w, "StaticText43")->isVisibleTo(w));
  KeyboardPointer::release(w, visibleCentre(40));
  QVERIFY(!control<QLabel>(w, "StaticText43")->isVisibleTo(w));
}

void KeyboardTest::lightsInBothModes_data() {
  QTest::addColumn<bool>("test");
  QTest::newRow("Practice") << false;
  QTest::newRow("Test") << true;
}

void KeyboardTest::lightsInBothModes() {
  QFETCH(bool, test);
  WindowFixture f;
  Window1* w = f.w;
  if (test) {
    w->selectRadio(control<QRadioButton>(w, "RadioTest"));
    f.pressNew();
  }
  // Playback lights the light of the sounding note in either mode, and darkens them all at Stop.
  control<QPushButton>(w, "ButtonPlay")->click();
  QVERIFY(noteLight(w, 0)->isChecked());
  control<QPushButton>(w, "ButtonStop")->click();
  for (int k = 0; k <= 10; ++k) QVERIFY(!noteLight(w, k)->isChecked());
  // A press on a light replays its note in Practice only, and never lights it.
  f.player->clear();
  QTest::mousePress(noteLight(w, 2), Qt::LeftButton);
  QCOMPARE(f.player->sounding(), test ? QList<int>() : QList<int>{w->session().row().ActualNote[3]});
  QVERIFY(!noteLight(w, 2)->isChecked());
  QTest::mouseRelease(noteLight(w, 2), Qt::LeftButton);
  QCOMPARE(f.player->sounding(), QList<int>());
}

void KeyboardTest::showNotesFrameDotAndChoices() {
  WindowFixture f;
  Window1* w = f.w;
  auto* content = control<PictureCanvas>(w, "content");
  auto* actualPitch = control<QRadioButton>(w, "RadioActualPitch");
  auto* startOnC = control<QRadioButton>(w, "RadioStartOnC");
  QVERIFY(!actualPitch->isEnabled() && !startOnC->isEnabled());
  QCOMPARE(control<ShapeWidget>(w, "Oval1")->size(), QSize(0, 0));
  QCOMPARE(bluePixels(content->grab().toImage(), kFramePoints), 0);

  // With Show Notes off a light still plays its note, and no dot is seen.
  ToneRow onMiddleC = w->session().row();
  onMiddleC.ActualNote[1] = 60;
  w->setRow(onMiddleC);
  QTest::mousePress(noteLight(w, 0), Qt::LeftButton);
  QCOMPARE(f.player->sounding(), QList<int>{60});
  QCOMPARE(bluePixels(content->grab().toImage(), {{370, 487}, {375, 492}}), 0);
  QTest::mouseRelease(noteLight(w, 0), Qt::LeftButton);

  control<QCheckBox>(w, "BoxShow")->click();
  QVERIFY(actualPitch->isEnabled() && startOnC->isEnabled());
  QCOMPARE(control<ShapeWidget>(w, "Oval1")->size(), QSize(8, 8));
  // Every repaint draws the frame again while the box stays ticked.
  for (int repaint = 0; repaint < 2; ++repaint)
    QCOMPARE(bluePixels(content->grab().toImage(), kFramePoints), kFramePoints.size());
  QTest::mousePress(noteLight(w, 0), Qt::LeftButton);
  // The dot's blue ring on middle C, its dark centre inside.
  const QImage shot = content->grab().toImage();
  QVERIFY(isBlue(shot.pixelColor(370, 490)));
  QVERIFY(!isBlue(shot.pixelColor(373, 490)));
  QTest::mouseRelease(noteLight(w, 0), Qt::LeftButton);

  control<QCheckBox>(w, "BoxShow")->click();
  QVERIFY(!actualPitch->isEnabled() && !startOnC->isEnabled());
  QCOMPARE(control<ShapeWidget>(w, "Oval1")->size(), QSize(0, 0));
  QCOMPARE(bluePixels(content->grab().toImage(), kFramePoints), 0);

  // Test mode unticks the box, and with it the frame goes.
  control<QCheckBox>(w, "BoxShow")->click();
  w->selectRadio(control<QRadioButton>(w, "RadioTest"));
  QVERIFY(!control<QCheckBox>(w, "BoxShow")->isChecked());
  QCOMPARE(bluePixels(content->grab().toImage(), kFramePoints), 0);
}

void KeyboardTest::dotMarksTheNoteOfALight_data() {
  QTest::addColumn<bool>("startOnC");
  QTest::addColumn<int>("firstNoteFromC");
  QTest::addColumn<int>("note");
  QTest::addColumn<QRect>("dot");
  QTest::newRow("actual pitch, middle C") << false << 4 << 60 << QRect(369, 486, 8, 8);
  QTest::newRow("actual pitch, C sharp") << false << 4 << 61 << QRect(376, 454, 8, 8);
  QTest::newRow("start on C: the first note on middle C") << true << 4 << 64 << QRect(369, 486, 8, 8);
  QTest::newRow("start on C: a semitone above the first note") << true << 4 << 65 << QRect(376, 454, 8, 8);
  QTest::newRow("start on C: a fourth below the first note") << true << 4 << 59 << QRect(323, 486, 8, 8);
  QTest::newRow("start on C, the row already on middle C") << true << 0 << 67 << QRect(432, 486, 8, 8);
}

void KeyboardTest::dotMarksTheNoteOfALight() {
  QFETCH(bool, startOnC);
  QFETCH(int, firstNoteFromC);
  QFETCH(int, note);
  QFETCH(QRect, dot);
  WindowFixture f;
  Window1* w = f.w;
  control<QCheckBox>(w, "BoxShow")->click();
  control<QRadioButton>(w, startOnC ? "RadioStartOnC" : "RadioActualPitch")->click();
  ToneRow row = w->session().row();
  row.NOffset[0] = firstNoteFromC;
  row.ActualNote[1] = 60 + firstNoteFromC;
  row.ActualNote[2] = note;
  w->setRow(row);
  QTest::mousePress(noteLight(w, 1), Qt::LeftButton);
  QCOMPARE(f.player->sounding(), QList<int>{note});  // the dot moves, the pitch does not
  QVERIFY(control<ShapeWidget>(w, "Oval1")->isVisibleTo(w));
  QCOMPARE(control<ShapeWidget>(w, "Oval1")->geometry(), dot);
  QTest::mouseRelease(noteLight(w, 1), Qt::LeftButton);
  QVERIFY(!control<ShapeWidget>(w, "Oval1")->isVisibleTo(w));
}

QTEST_MAIN(KeyboardTest)
#include "test_keyboard.moc"
