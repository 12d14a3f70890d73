/*
 * Paints small interface faces at fixed pixel sizes: the Stats tile, round question-mark buttons,
 * the sharp/flat switch and a list highlight strip. The Stats and round faces start from a blank
 * image in the given background and, once painting ends, pass the image with their unstroked
 * outline to PaintKit::keyedFace. The switch paints over a copy of the picture beneath it, clipped
 * to a rounded outline. Lit variants add accent-blue rings or a halo.
 */
#include "resources/painter/ButtonFaces.h"

#include "resources/painter/PaintKit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace ButtonFaces {
namespace {

// Accent blue for the glow rings, the round halo and the lit Stats border; listHighlight's left
// bar repeats the same value.
const QColor kAccent(0x3F, 0x7F, 0xD4);
const QColor kAccentDark(0x2B, 0x5F, 0xA8);

QFont glyphFont(int pixelSize, bool bold) {
  QFont font(PaintKit::sansFamily());
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

// The chart drawn round the caption spot of the Stats face: axes along the left and bottom, a
// few bars below the caption and a rising trend line above it.
void paintChart(QPainter& p, bool lit) {
  const QColor axis = lit ? QColor(0x3C, 0x5A, 0x8A) : QColor(0x6A, 0x74, 0x88);
  p.setPen(QPen(axis, 1));
  // Half-pixel coordinates put each 1-pixel antialiased axis on a single pixel row or column
  // instead of smearing it over two.
  p.drawLine(QPointF(8.5, 8), QPointF(8.5, 43.5));
  p.drawLine(QPointF(8, 43.5), QPointF(43, 43.5));
  const int heights[] = {4, 6, 5, 8, 7};
  const QColor barTop = lit ? QColor(0x5E, 0xA8, 0xF5) : QColor(0x7D, 0xA2, 0xD6);
  const QColor barBottom = lit ? QColor(0x2F, 0x74, 0xD0) : QColor(0x4C, 0x76, 0xB4);
  p.setPen(Qt::NoPen);
  for (int k = 0; k < 5; ++k) {
    // Bars are 4 wide on a step of 6, leaving 2-pixel gaps, and end at y 43 on the axis; the
    // fourth (k 3, height 8) is (31, 35, 4, 8).
    const QRectF bar(13 + 6 * k, 43 - heights[k], 4, heights[k]);
    QLinearGradient g(bar.topLeft(), bar.bottomLeft());
    g.setColorAt(0, barTop);
    g.setColorAt(1, barBottom);
    p.setBrush(g);
    p.drawRect(bar);
  }
  const QPointF trend[] = {{12, 11.5}, {20, 9}, {27, 10}, {35, 6.5}, {42, 5}};
  const QColor line = lit ? QColor(0x22, 0xA0, 0x55) : QColor(0x3F, 0x8F, 0x5E);
  p.setPen(QPen(line, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(trend, 5);
  p.setPen(Qt::NoPen);
  p.setBrush(line);
  for (const QPointF& pt : trend) p.drawEllipse(pt, 1.3, 1.3);
}

QImage roundFace(const QColor& background, const QColor& top, const QColor& bottom, const QColor& border,
                 double borderWidth, const QColor& glyphColour, const QColor& glyphShadow, bool glow) {
  QImage image = PaintKit::blankImage(32, 32, background);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const QRectF circle(1, 1, 30, 30);
  QLinearGradient fill(circle.topLeft(), circle.bottomLeft());
  fill.setColorAt(0, top);
  fill.setColorAt(1, bottom);
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawEllipse(circle);
  if (glow) {
    // Transparent within 55% of the 15-pixel radius, about 8 pixels from the centre, rising to
    // alpha 110 at the rim over the fill.
    QRadialGradient halo(circle.center(), 15);
    halo.setColorAt(0.55, QColor(kAccent.red(), kAccent.green(), kAccent.blue(), 0));
    halo.setColorAt(1, QColor(kAccent.red(), kAccent.green(), kAccent.blue(), 110));
    p.setBrush(halo);
    p.drawEllipse(circle);
  }
  // Glossy upper half.
  QLinearGradient gloss(QPointF(0, 2), QPointF(0, 16));
  gloss.setColorAt(0, QColor(255, 255, 255, 150));
  gloss.setColorAt(1, QColor(255, 255, 255, 0));
  p.setBrush(gloss);
  // The gloss ellipse covers only y 2 to 16, the upper half of the circle.
  p.drawEllipse(QRectF(5, 2, 22, 14));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(border, borderWidth));
  // Inset by half the pen width so the stroke stays inside the circle: at 1.6 the rectangle is
  // (1.8, 1.8, 28.4, 28.4).
  p.drawEllipse(circle.adjusted(borderWidth / 2, borderWidth / 2, -borderWidth / 2, -borderWidth / 2));
  p.setFont(glyphFont(20, true));
  p.setPen(glyphShadow);
  // The shadow copy goes one pixel lower first, so the glyph drawn next covers all but its lower
  // edge.
  p.drawText(QRectF(0, 1, 32, 31), Qt::AlignCenter, QStringLiteral("?"));
  p.setPen(glyphColour);
  p.drawText(QRectF(0, 0, 32, 31), Qt::AlignCenter, QStringLiteral("?"));
  p.end();
  QPainterPath shape;
  shape.addEllipse(circle);
  return PaintKit::keyedFace(image, shape);
}

// The sharp and flat signs drawn as strokes, crisper at this size than a font's glyphs.
void paintAccidental(QPainter& p, const QPointF& c, bool sharp, const QColor& ink) {
  p.save();
  p.setBrush(Qt::NoBrush);
  if (sharp) {
    p.setPen(QPen(ink, 1.2, Qt::SolidLine, Qt::FlatCap));
    // Two uprights offset by a pixel vertically, then two thicker bars rising to the right, all
    // placed about the centre c.
    p.drawLine(QPointF(c.x() - 1.6, c.y() - 5.5), QPointF(c.x() - 1.6, c.y() + 6.5));
    p.drawLine(QPointF(c.x() + 1.6, c.y() - 6.5), QPointF(c.x() + 1.6, c.y() + 5.5));
    p.setPen(QPen(ink, 1.9, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(c.x() - 4, c.y() - 1.2), QPointF(c.x() + 4, c.y() - 2.8));
    p.drawLine(QPointF(c.x() - 4, c.y() + 2.8), QPointF(c.x() + 4, c.y() + 1.2));
  } else {
    p.setPen(QPen(ink, 1.3, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(c.x() - 2.2, c.y() - 7), QPointF(c.x() - 2.2, c.y() + 5.5));
    QPainterPath bowl;
    bowl.moveTo(c.x() - 2.2, c.y() + 5.2);
    // The bowl starts near the stem's foot, bulges right and rejoins the stem just above c.
    bowl.cubicTo(c.x() + 4.5, c.y() + 1.5, c.x() + 4.2, c.y() - 3.8, c.x() - 2.2, c.y() - 0.2);
    p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(bowl);
  }
  p.restore();
}

void paintSwitchHalf(QPainter& p, const QRect& half, bool selected, bool pressed, bool sharp, double glyphShift) {
  QColor top;
  QColor bottom;
  QColor ink;
  // Pressed wins over selected; only the plain face uses dark ink.
  if (pressed) {
    top = QColor(0x1F, 0x4C, 0x8C);
    bottom = QColor(0x35, 0x6E, 0xBE);
    ink = QColor(0xE6, 0xEE, 0xFA);
  } else if (selected) {
    top = QColor(0x6C, 0xA4, 0xEC);
    bottom = kAccentDark;
    ink = QColor(0xFE, 0xFE, 0xFE);
  } else {
    top = QColor(0xF8, 0xF8, 0xF6);
    bottom = QColor(0xD6, 0xD8, 0xD4);
    ink = QColor(0x3A, 0x3E, 0x46);
  }
  QLinearGradient fill(half.topLeft(), half.bottomLeft());
  fill.setColorAt(0, top);
  fill.setColorAt(1, bottom);
  p.fillRect(half, fill);
  if (pressed) {
    // Inset: a shadow along the top edge of the pressed half.
    p.fillRect(QRect(half.left(), half.top(), half.width(), 2), QColor(0, 0, 0, 60));
  }
  const QPointF centre = QRectF(half).center() + QPointF(glyphShift, pressed ? 1 : 0);
  p.setRenderHint(QPainter::Antialiasing);
  // Blue halves get a faint copy of the sign one pixel lower as a shadow.
  if (selected || pressed) paintAccidental(p, centre + QPointF(0, 1), sharp, QColor(0, 0, 0, 70));
  paintAccidental(p, centre, sharp, ink);
  // Antialiasing is switched off again because sharpFlatSwitch calls this with it off, keeping the
  // next half's fills and the divider pixel-sharp.
  p.setRenderHint(QPainter::Antialiasing, false);
}

}  // namespace

QImage stats(bool lit, const QColor& background) {
  // The face (1, 1, 46, 48) ends at x 47 and y 49, so the image keeps 3 pixels to the right and 2
  // below.
  QImage image = PaintKit::blankImage(50, 51, background);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF face(1, 1, 46, 48);
  const QPainterPath shape = PaintKit::roundedPath(face, 9);
  QLinearGradient fill(face.topLeft(), face.bottomLeft());
  fill.setColorAt(0, lit ? QColor(0xFD, 0xFE, 0xFF) : QColor(0xF3, 0xF5, 0xF8));
  fill.setColorAt(1, lit ? QColor(0xD6, 0xE5, 0xFA) : QColor(0xD2, 0xD7, 0xE0));
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawPath(shape);
  if (lit) {
    p.setBrush(Qt::NoBrush);
    for (int i = 1; i <= 3; ++i) {
      // Three rings, each a pixel further in with a smaller radius and fainter: alpha 52, 34, 16.
      p.setPen(QPen(QColor(kAccent.red(), kAccent.green(), kAccent.blue(), 70 - 18 * i), 1));
      p.drawPath(PaintKit::roundedPath(face.adjusted(0.5 + i, 0.5 + i, -0.5 - i, -0.5 - i), 9 - i));
    }
  }
  paintChart(p, lit);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(lit ? kAccent : QColor(0x7C, 0x86, 0x9A), lit ? 1.6 : 1));
  p.drawPath(PaintKit::roundedPath(face.adjusted(0.5, 0.5, -0.5, -0.5), 8.5));
  p.end();
  return PaintKit::keyedFace(image, shape);
}

// A light face with a dark question mark; lit adds the halo and a 1.6-pixel accent border.
QImage questionLight(bool lit, const QColor& background) {
  if (lit)
    return roundFace(background, QColor(0xFD, 0xFE, 0xFF), QColor(0xD4, 0xE4, 0xFA), kAccent, 1.6,
                     QColor(0x1E, 0x5F, 0xB8), QColor(255, 255, 255, 200), true);
  return roundFace(background, QColor(0xF6, 0xF7, 0xF9), QColor(0xCF, 0xD4, 0xDC), QColor(0x80, 0x87, 0x94), 1,
                   QColor(0x3D, 0x4A, 0x60), QColor(255, 255, 255, 200), false);
}

// The dark counterpart: a grey face with a light mark, turning blue with a halo when lit.
QImage questionGrey(bool lit, const QColor& background) {
  if (lit)
    return roundFace(background, QColor(0x9F, 0xBC, 0xE6), QColor(0x3C, 0x66, 0xA6), QColor(0xA8, 0xCC, 0xFA),
                     1.6, QColor(0xFE, 0xFE, 0xFE), QColor(0, 0, 0, 110), true);
  return roundFace(background, QColor(0x94, 0x97, 0x9C), QColor(0x4E, 0x51, 0x56), QColor(0x2C, 0x2E, 0x31), 1,
                   QColor(0xF2, 0xF2, 0xF2), QColor(0, 0, 0, 120), false);
}

QImage sharpFlatSwitch(SwitchFace face, const QImage& under) {
  // RGB32 drops any alpha, and the picture beneath stays visible outside the rounded outline.
  QImage image = under.convertToFormat(QImage::Format_RGB32);
  QPainter p(&image);
  const bool sharps = face == SwitchFace::Sharps || face == SwitchFace::SharpsPressed;
  const bool pressedLeft = face == SwitchFace::SharpsPressed;
  const bool pressedRight = face == SwitchFace::FlatsPressed;
  const QPainterPath outline = PaintKit::roundedPath(QRectF(0, 0, 29, 19), 4);
  p.setRenderHint(QPainter::Antialiasing);
  p.setClipPath(outline);
  p.setRenderHint(QPainter::Antialiasing, false);
  // Halves are 13 by 17 at x 1 and 15, divider at x 14; with FlatsPressed the left half is plain
  // and the right pressed.
  paintSwitchHalf(p, QRect(1, 1, 13, 17), sharps && !pressedRight, pressedLeft, true, 0.5);
  paintSwitchHalf(p, QRect(15, 1, 13, 17), !sharps && !pressedLeft, pressedRight, false, 0.5);
  p.fillRect(QRect(14, 1, 1, 17), QColor(0x6E, 0x73, 0x7C));
  p.setClipping(false);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0x5E, 0x63, 0x6C), 1));
  // The border is stroked half a pixel inside the 29 by 19 outline so it lands on whole pixels.
  p.drawPath(PaintKit::roundedPath(QRectF(0.5, 0.5, 28, 18), 3.5));
  return image;
}

QImage listHighlight() {
  // Opaque 154 by 13 strip: a vertical gradient with a light top row, a dark bottom row and a
  // 2-pixel accent bar on the left.
  QImage image = PaintKit::blankImage(154, 13, QColor(0x9D, 0xBF, 0xEA));
  QPainter p(&image);
  QLinearGradient fill(0, 0, 0, 13);
  fill.setColorAt(0, QColor(0xB6, 0xD2, 0xF4));
  fill.setColorAt(1, QColor(0x8A, 0xB3, 0xE6));
  p.fillRect(QRect(0, 0, 154, 13), fill);
  p.fillRect(QRect(0, 0, 154, 1), QColor(0xCF, 0xE1, 0xF8));
  p.fillRect(QRect(0, 12, 154, 1), QColor(0x6A, 0x98, 0xD6));
  p.fillRect(QRect(0, 0, 2, 13), QColor(0x3F, 0x7F, 0xD4));
  return image;
}

}  // namespace ButtonFaces
