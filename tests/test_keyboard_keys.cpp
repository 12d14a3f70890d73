// Which key a press on the keyboard plays, for every key, and where the key-press marker goes. One
// Practice-mode window serves every case: each press is released before the next.
#include "WindowHandlers.h"
#include "KeyboardPointer.h"
#include "MainWindowControls.h"
#include "WindowFixture.h"
#include "controls/ShapeWidget.h"
#include "engine/KeyboardGeometry.h"

#include <QLabel>
#include <QtTest>

#include <memory>

using KeyboardPointer::visibleCentre;

class KeyboardKeysTest : public QObject {
  Q_OBJECT
 private slots:
  // One fixture, made once, serves every row of both tests, so each row must leave the window
  // silent and unmarked for the next.
  void initTestCase() { f_ = std::make_unique<WindowFixture>(); }
  void cleanupTestCase() { f_.reset(); }
  void pressPlaysTheKeyUnderThePointer_data();
  void pressPlaysTheKeyUnderThePointer();
  void markerLiesOnThePressedKey_data();
  void markerLiesOnThePressedKey();

 private:
  std::unique_ptr<WindowFixture> f_;
};

void KeyboardKeysTest::pressPlaysTheKeyUnderThePointer_data() {
  QTest::addColumn<QPoint>("at");
  QTest::addColumn<int>("note");  // 0: no key there, nothing sounds
  // Key index i is pressed at its visible centre and must sound note i + 24, so key 0 plays 24 and
  // key 72 plays 96.
  for (int i = 0; i < KeyboardGeometry::kKeyCount; ++i) QTest::addRow("key %d", i) << visibleCentre(i) << i + 24;
  // The black key 1 (Left 49, 42 high) over the white keys 0 (Left 41) and 2 (Left 56).
  QTest::newRow("black key's last row") << QPoint(53, 463) << 25;
  // One pixel below the black key's last row, y 463, x 53 lies on white key 0, which spans from
  // Left 41 to just before key 2's Left 56.
  QTest::newRow("white key just below a black key") << QPoint(53, 464) << 24;
  // x 57 is past key 2's Left 56, so the same height below the black key plays 26.
  QTest::newRow("next white key just below it") << QPoint(57, 464) << 26;
  QTest::newRow("black key over a white key's upper part") << QPoint(50, 430) << 25;
  // x 48 is one left of the black key's Left 49, so white key 0 answers even at the black keys'
  // height.
  QTest::newRow("white key beside a black key") << QPoint(48, 430) << 24;
  QTest::newRow("top key, upper part") << QPoint(697, 423) << 96;
  // x 39 is left of key 0's Left 41, so no key is hit and nothing sounds.
  QTest::newRow("rim left of the lowest key") << QPoint(39, 470) << 0;
  QTest::newRow("clear part right of the keyboard") << QPoint(716, 470) << 0;
}

void KeyboardKeysTest::pressPlaysTheKeyUnderThePointer() {
  QFETCH(QPoint, at);
  QFETCH(int, note);
  Window1* w = f_->w;
  // Clearing first keeps notes from earlier rows out of the comparison.
  f_->player->clear();
  KeyboardPointer::press(w, at);
  // Exactly the one expected note sounds, or none when the row expects 0.
  QCOMPARE(f_->player->sounding(), note ? QList<int>{note} : QList<int>());
  // The marker shows only while a key sounds.
  QCOMPARE(control<ShapeWidget>(w, "RoundRectangle2")->isVisibleTo(w), note != 0);
  QVERIFY(!control<QLabel>(w, "StaticText43")->isVisibleTo(w));
  KeyboardPointer::release(w, at);
  // Release must silence the note and hide the marker again, which the next row relies on.
  QCOMPARE(f_->player->sounding(), QList<int>());
  QVERIFY(!control<ShapeWidget>(w, "RoundRectangle2")->isVisibleTo(w));
}

void KeyboardKeysTest::markerLiesOnThePressedKey_data() {
  QTest::addColumn<int>("keyIndex");
  QTest::addColumn<QRect>("marker");
  // White-key markers are 12 by 29 with top 469; black-key markers are 7 by 42 with top 425.
  QTest::newRow("middle C") << 36 << QRect(367, 469, 12, 29);
  QTest::newRow("C sharp above middle C") << 37 << QRect(377, 425, 7, 42);
  QTest::newRow("lowest key") << 0 << QRect(40, 469, 12, 29);
  QTest::newRow("lowest black key") << 1 << QRect(50, 425, 7, 42);
  QTest::newRow("B of the lowest octave") << 11 << QRect(134, 469, 12, 29);
  QTest::newRow("highest black key") << 70 << QRect(675, 425, 7, 42);
  QTest::newRow("top key") << 72 << QRect(694, 469, 12, 29);
}

void KeyboardKeysTest::markerLiesOnThePressedKey() {
  QFETCH(int, keyIndex);
  QFETCH(QRect, marker);
  Window1* w = f_->w;
  // The geometry function and the widget placed by a press must agree on the same rectangle.
  QCOMPARE(KeyboardGeometry::markerRect(keyIndex), marker);
  KeyboardPointer::press(w, visibleCentre(keyIndex));
  QCOMPARE(control<ShapeWidget>(w, "RoundRectangle2")->geometry(), marker);
  // The window's DrawGDot number for the key equals the marker's left edge, e.g. 367 for middle C.
  QCOMPARE(WindowHandlers::number(w, "DrawGDot", keyIndex), marker.left());
  // Released at the same point so the next row starts with no key held.
  KeyboardPointer::release(w, visibleCentre(keyIndex));
}

QTEST_MAIN(KeyboardKeysTest)
#include "test_keyboard_keys.moc"
