#include "KeyboardPointer.h"

#include "controls/PictureCanvas.h"
#include "engine/KeyboardGeometry.h"
#include "mainwindow/Window1.h"

#include <QTest>

namespace KeyboardPointer {

void press(Window1* w, QPoint at) { QTest::mousePress(w->Canvas2, Qt::LeftButton, {}, at - w->Canvas2->pos()); }

void release(Window1* w, QPoint at) { QTest::mouseRelease(w->Canvas2, Qt::LeftButton, {}, at - w->Canvas2->pos()); }

QPoint visibleCentre(int keyIndex) {
  const QRect r = KeyboardGeometry::keyRect(keyIndex);
  return KeyboardGeometry::isBlackKey(keyIndex) ? r.center() : QPoint(r.center().x(), 481);
}

}  // namespace KeyboardPointer
