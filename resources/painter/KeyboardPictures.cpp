#include "resources/painter/KeyboardPictures.h"

#include "engine/KeyboardGeometry.h"
#include "resources/painter/PaintKit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace KeyboardPictures {
namespace {

const QColor kRim(0x2A, 0x2D, 0x33);
const QColor kRimLight(0x4A, 0x4F, 0x58);
const QColor kIvoryTop(0xFD, 0xFC, 0xF8);
const QColor kIvoryBottom(0xEE, 0xEC, 0xE4);
const QColor kSeam(0x7E, 0x80, 0x84);

// Key rectangles in picture coordinates.
QRect keyInPicture(int i) {
  return KeyboardGeometry::keyRect(i).translated(-KeyboardGeometry::kCanvas.topLeft());
}

void paintFrame(QPainter& p, int width, int height, int keysBottom) {
  // Dark cheeks, felt rim along the top and the key bed below the keys.
  QLinearGradient frame(0, 0, 0, height);
  frame.setColorAt(0, kRimLight);
  frame.setColorAt(1, kRim);
  p.fillRect(QRect(0, 0, width, height), frame);
  QLinearGradient bed(0, keysBottom, 0, height);
  bed.setColorAt(0, QColor(0x1C, 0x1E, 0x22));
  bed.setColorAt(1, QColor(0x3B, 0x3F, 0x46));
  p.fillRect(QRect(0, keysBottom, width, height - keysBottom), bed);
  p.fillRect(QRect(0, 0, width, 1), QColor(0x17, 0x19, 0x1C));
}

void paintWhiteKey(QPainter& p, const QRect& r) {
  QLinearGradient face(r.topLeft(), r.bottomLeft());
  face.setColorAt(0, kIvoryTop);
  face.setColorAt(0.85, kIvoryBottom);
  face.setColorAt(1, QColor(0xD9, 0xD7, 0xCF));
  p.fillRect(r, face);
  // Front lip of the key and the seam at its left edge.
  p.fillRect(QRect(r.left(), r.bottom() - 2, r.width(), 1), QColor(0xC8, 0xC6, 0xBE));
  p.fillRect(QRect(r.left(), r.bottom() - 1, r.width(), 2), QColor(0xB4, 0xB2, 0xAA));
  // One seam per key, at its left edge; the next key's seam closes it on the right.
  p.fillRect(QRect(r.left(), r.top(), 1, r.height()), kSeam);
  p.fillRect(QRect(r.left() + 1, r.top(), 1, r.height()), QColor(255, 255, 255, 90));
}

void paintBlackKey(QPainter& p, const QRect& r) {
  // Soft shadow cast onto the white keys below and to the right.
  p.fillRect(QRect(r.left() + 1, r.bottom() + 1, r.width(), 2), QColor(0, 0, 0, 40));
  p.fillRect(QRect(r.right() + 1, r.top() + 1, 2, r.height()), QColor(0, 0, 0, 30));
  QLinearGradient body(r.topLeft(), r.topRight());
  body.setColorAt(0, QColor(0x3A, 0x3D, 0x44));
  body.setColorAt(0.5, QColor(0x1E, 0x20, 0x25));
  body.setColorAt(1, QColor(0x12, 0x13, 0x16));
  p.fillRect(r, body);
  // Top face: a lighter inset with a highlight that fades towards the front.
  const QRect top = r.adjusted(2, 0, -2, -6);
  QLinearGradient shine(top.topLeft(), top.bottomLeft());
  shine.setColorAt(0, QColor(0x30, 0x33, 0x39));
  shine.setColorAt(0.7, QColor(0x4C, 0x50, 0x58));
  shine.setColorAt(1, QColor(0x5E, 0x63, 0x6C));
  p.fillRect(top, shine);
  p.fillRect(QRect(top.left(), top.bottom() + 1, top.width(), 1), QColor(0x78, 0x7D, 0x87));
  p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), QColor(0x0C, 0x0D, 0x0F));
}

}  // namespace

QImage keyboard() {
  const QRect canvas = KeyboardGeometry::kCanvas;
  QImage image = PaintKit::newImage(canvas.width(), canvas.height(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  // The instrument itself fills only the part of the canvas that the blue Show Notes frame of the
  // main window surrounds; the rest is left clear, so the frame shows on every side.
  const QRect body = KeyboardGeometry::kBody.translated(-canvas.topLeft());
  p.setClipRect(body);
  int keysBottom = 0;
  for (int i = 0; i < KeyboardGeometry::kKeyCount; ++i)
    if (!KeyboardGeometry::isBlackKey(i)) keysBottom = std::max(keysBottom, keyInPicture(i).bottom() + 1);
  paintFrame(p, body.width(), body.height(), keysBottom);
  for (int i = 0; i < KeyboardGeometry::kKeyCount; ++i) {
    if (KeyboardGeometry::isBlackKey(i)) continue;
    QRect r = keyInPicture(i);
    r.setTop(1);  // the felt rim keeps the top row for itself
    paintWhiteKey(p, r);
  }
  // A faint shadow under the felt rim across all white keys.
  QLinearGradient felt(0, 1, 0, 6);
  felt.setColorAt(0, QColor(0, 0, 0, 70));
  felt.setColorAt(1, QColor(0, 0, 0, 0));
  for (int i = 0; i < KeyboardGeometry::kKeyCount; ++i)
    if (!KeyboardGeometry::isBlackKey(i)) {
      QRect r = keyInPicture(i);
      p.fillRect(QRect(r.left(), 1, r.width(), 5), felt);
    }
  for (int i = 0; i < KeyboardGeometry::kKeyCount; ++i)
    if (KeyboardGeometry::isBlackKey(i)) paintBlackKey(p, keyInPicture(i));
  // Rounded corners, cut out smoothly, to sit inside the rounded frame.
  QPainterPath outside;
  outside.addRect(QRectF(QPointF(0, 0), image.deviceIndependentSize()));
  QPainterPath rounded;
  rounded.addRoundedRect(QRectF(body), 4, 4);
  p.setClipping(false);
  p.setRenderHint(QPainter::Antialiasing);
  p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
  p.fillPath(outside.subtracted(rounded), Qt::black);
  return image;
}

QImage smallKeyboard(const QImage& mainBackdrop) {
  const QRect place(51, 603, 37, 33);  // where the icon's canvas lies in the main window
  QImage image = PaintKit::copyPart(mainBackdrop, place).convertToFormat(QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF body(1.5, 4.5, 34, 25);
  PaintKit::softShadow(p, body, 4, 2, 60, 1);
  p.setPen(QPen(QColor(0x2A, 0x2D, 0x33), 1));
  QLinearGradient frame(body.topLeft(), body.bottomLeft());
  frame.setColorAt(0, QColor(0x4A, 0x4F, 0x58));
  frame.setColorAt(1, QColor(0x2A, 0x2D, 0x33));
  p.setBrush(frame);
  p.drawRoundedRect(body, 3.5, 3.5);
  p.setRenderHint(QPainter::Antialiasing, false);
  // One octave: seven white keys 4 px apart and the five black keys.
  const int left = 4;
  const int top = 8;
  const int keyWidth = 4;
  const int keyHeight = 18;
  for (int k = 0; k < 7; ++k) {
    const QRect key(left + k * keyWidth, top, keyWidth - 1, keyHeight);
    QLinearGradient face(key.topLeft(), key.bottomLeft());
    face.setColorAt(0, QColor(0xFD, 0xFC, 0xF8));
    face.setColorAt(1, QColor(0xE4, 0xE2, 0xDA));
    p.fillRect(key, face);
  }
  for (int k : {1, 2, 4, 5, 6}) {
    const QRect black(left + k * keyWidth - 2, top, 3, 11);
    p.fillRect(black, QColor(0x1A, 0x1C, 0x20));
    p.fillRect(QRect(black.left() + 1, black.top(), 1, 9), QColor(0x55, 0x5A, 0x63));
  }
  // A blue note dot on E, the look of "Show Notes".
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0x68, 0xA9, 0xEA), 1.5));
  p.setBrush(QColor(0x20, 0x3A, 0x60));
  p.drawEllipse(QPointF(left + 2 * keyWidth + 1.5, top + 14.5), 1.8, 1.8);
  return image;
}

}  // namespace KeyboardPictures
