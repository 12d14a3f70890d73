/*
 * Sends left-button presses and releases to the keyboard canvas, turning window layout points into
 * canvas coordinates by subtracting the canvas position, and picks a seen point on a key.
 */
#include "KeyboardPointer.h"

#include "MainWindowControls.h"
#include "controls/PictureCanvas.h"
#include "engine/KeyboardGeometry.h"
#include "mainwindow/Window1.h"

#include <QTest>

namespace KeyboardPointer {

void press(Window1* w, QPoint at) {
  auto* keyboard = control<PictureCanvas>(w, "Canvas2");
  QTest::mousePress(keyboard, Qt::LeftButton, {}, at - keyboard->pos());
}

void release(Window1* w, QPoint at) {
  auto* keyboard = control<PictureCanvas>(w, "Canvas2");
  QTest::mouseRelease(keyboard, Qt::LeftButton, {}, at - keyboard->pos());
}

QPoint visibleCentre(int keyIndex) {
  const QRect r = KeyboardGeometry::keyRect(keyIndex);
  // A white key uses its horizontal centre at a fixed layout height rather than its rectangle's
  // centre.
  return KeyboardGeometry::isBlackKey(keyIndex) ? r.center() : QPoint(r.center().x(), 481);
}

}  // namespace KeyboardPointer
