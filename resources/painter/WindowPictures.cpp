#include "resources/painter/WindowPictures.h"

#include "resources/painter/PaintKit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace WindowPictures {
namespace {

QFont font(const QString& family, int pixelSize, bool bold = false, bool italic = false) {
  QFont f(family);
  f.setPixelSize(pixelSize);
  f.setBold(bold);
  f.setItalic(italic);
  return f;
}

// A filled note head, tilted like an engraved one.
void noteHead(QPainter& p, const QPointF& centre, double size, const QColor& colour) {
  p.save();
  p.translate(centre);
  p.rotate(-22);
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawEllipse(QPointF(0, 0), size * 0.62, size * 0.45);
  p.restore();
}

// A row of keys: white keys of keyWidth, black keys on the usual pattern, from the given C.
void keyRow(QPainter& p, const QRectF& area, int whiteKeys, const QColor& ivoryTop, const QColor& ivoryBottom,
            const QColor& seam) {
  const double keyWidth = area.width() / whiteKeys;
  for (int k = 0; k < whiteKeys; ++k) {
    const QRectF key(area.left() + k * keyWidth, area.top(), keyWidth, area.height());
    QLinearGradient face(key.topLeft(), key.bottomLeft());
    face.setColorAt(0, ivoryTop);
    face.setColorAt(1, ivoryBottom);
    p.fillRect(key, face);
    p.fillRect(QRectF(key.left(), key.top(), 1, key.height()), seam);
  }
  for (int k = 0; k < whiteKeys; ++k) {
    const int pc = k % 7;
    if (pc == 2 || pc == 6 || k == whiteKeys - 1) continue;  // no black key after E and B
    const QRectF black(area.left() + (k + 1) * keyWidth - keyWidth * 0.32, area.top(), keyWidth * 0.64,
                       area.height() * 0.6);
    QLinearGradient body(black.topLeft(), black.bottomLeft());
    body.setColorAt(0, QColor(0x1A, 0x1C, 0x21));
    body.setColorAt(1, QColor(0x3A, 0x3F, 0x48));
    p.fillRect(black, body);
    p.fillRect(QRectF(black.left() + 2, black.bottom() - 4, black.width() - 4, 2), QColor(0x5C, 0x62, 0x6D));
  }
}

}  // namespace

QImage splash() {
  const int w = 736;
  const int h = 534;
  QImage image = PaintKit::blankImage(w, h, QColor(0x1E, 0x2A, 0x40));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  // Deep blue evening sky with a soft glow behind the title.
  QLinearGradient sky(0, 0, 0, h);
  sky.setColorAt(0, QColor(0x17, 0x22, 0x38));
  sky.setColorAt(0.65, QColor(0x27, 0x3C, 0x5E));
  sky.setColorAt(1, QColor(0x1B, 0x26, 0x3B));
  p.fillRect(image.rect(), sky);
  QRadialGradient glow(QPointF(w / 2.0, 150), 360);
  glow.setColorAt(0, QColor(0x6F, 0x9C, 0xD8, 90));
  glow.setColorAt(1, QColor(0x6F, 0x9C, 0xD8, 0));
  p.fillRect(image.rect(), glow);

  // A five-line staff sweeping across the picture, with a short melody rising on it.
  const auto staffY = [](double x, int line) { return 258 + line * 11 - 26 * std::sin((x - 40) / 656.0 * 3.1416); };
  p.setPen(QPen(QColor(0xC9, 0xD8, 0xEE, 120), 1.2));
  for (int line = 0; line < 5; ++line) {
    QPainterPath path;
    path.moveTo(0, staffY(0, line));
    for (int x = 4; x <= w; x += 4) path.lineTo(x, staffY(x, line));
    p.drawPath(path);
  }
  const double steps[] = {4, 2, 5, 1, 3, 0, 2, -1};  // staff positions, half-spaces above the top line = lower
  for (int n = 0; n < 8; ++n) {
    const double x = 120 + n * 70;
    const double y = staffY(x, 0) + steps[n] * 5.5;
    const QColor ink(0xF2, 0xF5, 0xFA);
    noteHead(p, QPointF(x, y), 12, ink);
    p.setPen(QPen(ink, 1.6));
    p.drawLine(QPointF(x + 6.6, y - 2), QPointF(x + 6.6, y - 36));
    if (n > 0) {
      // Interval arcs between successive notes: the ear's leap from note to note.
      const double px = 120 + (n - 1) * 70;
      const double py = staffY(px, 0) + steps[n - 1] * 5.5;
      QPainterPath arc;
      arc.moveTo(px + 9, py + 9);
      arc.quadTo((px + x) / 2, std::max(py, y) + 30, x - 7, y + 9);
      p.setPen(QPen(QColor(0x8F, 0xC1, 0xFF, 150), 1.2, Qt::DashLine));
      p.drawPath(arc);
    }
  }

  // Title block.
  p.setFont(font(PaintKit::serifFamily(), 64, true));
  const QRectF titleBox(0, 48, w, 84);
  p.setPen(QColor(0, 0, 0, 90));
  p.drawText(titleBox.translated(0, 3), Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("Vantelo"));
  p.setPen(QColor(0xF7, 0xF9, 0xFC));
  p.drawText(titleBox, Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("Vantelo"));
  QFont caps = font(PaintKit::sansFamily(), 22, true);
  caps.setLetterSpacing(QFont::AbsoluteSpacing, 6);
  p.setFont(caps);
  p.setPen(QColor(0x9F, 0xC6, 0xF5));
  p.drawText(QRectF(0, 134, w, 32), Qt::AlignCenter, QStringLiteral("(Z.O.R.V.)"));
  QFont tagline = font(PaintKit::sansFamily(), 15, false, true);
  tagline.setLetterSpacing(QFont::AbsoluteSpacing, 1);
  p.setFont(tagline);
  p.setPen(QColor(0xC9, 0xD5, 0xE6));
  p.drawText(QRectF(0, 170, w, 24), Qt::AlignCenter, QStringLiteral("Melodic dictation ear trainer"));

  // Keyboard along the bottom: three octaves on a dark key bed.
  const QRectF bed(40, 372, w - 80, 128);
  PaintKit::softShadow(p, bed, 10, 8, 160, 4);
  QLinearGradient wood(bed.topLeft(), bed.bottomLeft());
  wood.setColorAt(0, QColor(0x34, 0x39, 0x42));
  wood.setColorAt(1, QColor(0x15, 0x17, 0x1B));
  p.setPen(QPen(QColor(0x4D, 0x55, 0x63), 1));
  p.setBrush(wood);
  p.drawRoundedRect(bed, 10, 10);
  p.setRenderHint(QPainter::Antialiasing, false);
  const QRectF keys(52, 384, w - 104, 100);
  keyRow(p, keys, 21, QColor(0xFD, 0xFC, 0xF8), QColor(0xE2, 0xE0, 0xD8), QColor(0x8A, 0x8C, 0x90));
  p.setRenderHint(QPainter::Antialiasing);
  // Two lit keys (C and G) with soft blue dots, echoing the note display of the main window.
  const double keyWidth = keys.width() / 21;
  for (int k : {7, 11}) {
    const QPointF dot(keys.left() + (k + 0.5) * keyWidth, keys.bottom() - 16);
    QRadialGradient halo(dot, 14);
    halo.setColorAt(0, QColor(0x68, 0xA9, 0xEA, 200));
    halo.setColorAt(1, QColor(0x68, 0xA9, 0xEA, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(dot, 14, 14);
    p.setBrush(QColor(0x1F, 0x4C, 0x8C));
    p.setPen(QPen(QColor(0x68, 0xA9, 0xEA), 2.5));
    p.drawEllipse(dot, 4.5, 4.5);
  }
  p.setFont(font(PaintKit::sansFamily(), 11));
  p.setPen(QColor(0x8D, 0x9C, 0xB4));
  p.drawText(QRectF(0, 508, w, 18), Qt::AlignCenter, QStringLiteral("Hear it. Name it. Play it back."));
  return image;
}

QImage aboutBackdrop() {
  // Translucent, so that it lies over each window's own colour: white under the about box, grey
  // under the alert, whose embossed message needs a grey ground.
  const int w = 382;
  const int h = 350;
  QImage image = PaintKit::newImage(w, h, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient fill(0, 0, 0, h);
  fill.setColorAt(0, QColor(0x2A, 0x45, 0x80, 30));
  fill.setColorAt(0.35, QColor(0x2A, 0x45, 0x80, 10));
  fill.setColorAt(1, QColor(0x2A, 0x45, 0x80, 0));
  p.fillRect(image.rect(), fill);
  // A faint staff curving through the upper part, the house motif, kept light behind the texts.
  p.setPen(QPen(QColor(0x9E, 0xAE, 0xC8, 45), 1));
  for (int line = 0; line < 5; ++line) {
    QPainterPath path;
    for (int x = 0; x <= w; x += 3) {
      const double y = 20 + line * 7 + 18 * std::sin(x / 120.0);
      if (x == 0)
        path.moveTo(x, y);
      else
        path.lineTo(x, y);
    }
    p.drawPath(path);
  }
  // A thin accent rule along the top edge.
  QLinearGradient rule(0, 0, w, 0);
  rule.setColorAt(0, QColor(0x3F, 0x7F, 0xD4, 0));
  rule.setColorAt(0.5, QColor(0x3F, 0x7F, 0xD4, 160));
  rule.setColorAt(1, QColor(0x3F, 0x7F, 0xD4, 0));
  p.fillRect(QRectF(0, 0, w, 2), rule);
  return image;
}

namespace {

// The icon's tile, in a 64 × 64 square; returns the tile's outline.
QPainterPath paintIcon(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF tile(3, 3, 58, 58);
  const QPainterPath shape = PaintKit::roundedPath(tile, 13);
  QLinearGradient fill(tile.topLeft(), tile.bottomLeft());
  fill.setColorAt(0, QColor(0x4F, 0x82, 0xC8));
  fill.setColorAt(1, QColor(0x23, 0x3D, 0x66));
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawPath(shape);
  p.setClipPath(shape);
  // Keys along the bottom of the tile.
  p.setRenderHint(QPainter::Antialiasing, false);
  keyRow(p, QRectF(3, 40, 58, 21), 7, QColor(0xFD, 0xFC, 0xF8), QColor(0xDD, 0xDB, 0xD3), QColor(0x80, 0x84, 0x8C));
  p.setRenderHint(QPainter::Antialiasing);
  // Two notes on three staff lines with the rising interval between them.
  p.setPen(QPen(QColor(0xE8, 0xEF, 0xFA, 150), 1));
  for (int line = 0; line < 3; ++line) p.drawLine(QPointF(8, 15.5 + 7 * line), QPointF(56, 15.5 + 7 * line));
  const QColor ink(0xFD, 0xFD, 0xFD);
  noteHead(p, QPointF(19, 31), 10, ink);
  noteHead(p, QPointF(42, 16), 10, ink);
  p.setPen(QPen(ink, 1.6));
  p.drawLine(QPointF(24.2, 29.5), QPointF(24.2, 8));
  p.drawLine(QPointF(47.2, 14.5), QPointF(47.2, 4));
  QPainterPath leap;
  leap.moveTo(22, 36);
  leap.quadTo(34, 36, 39, 22);
  p.setPen(QPen(QColor(0xFF, 0xC9, 0x5C), 2, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(leap);
  QPainterPath head;
  head.moveTo(40.5, 18.5);
  head.lineTo(35.3, 22.2);
  head.lineTo(41.3, 24.5);
  head.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xFF, 0xC9, 0x5C));
  p.drawPath(head);
  p.setClipping(false);
  // Glossy rim.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0x1A, 0x2E, 0x4E), 1));
  p.drawPath(PaintKit::roundedPath(tile.adjusted(0.5, 0.5, -0.5, -0.5), 12.5));
  p.setPen(QPen(QColor(255, 255, 255, 70), 1));
  p.drawPath(PaintKit::roundedPath(tile.adjusted(1.5, 1.5, -1.5, -1.5), 11.5));
  return shape;
}

}  // namespace

QImage appIcon() {
  // Painted over the about box's backdrop colour at the icon's place, then keyed.
  QImage image = PaintKit::blankImage(64, 64, QColor(0xE9, 0xEB, 0xF1));
  QPainter p(&image);
  const QPainterPath shape = paintIcon(p);
  p.end();
  return PaintKit::keyedFace(image, shape);
}

QImage desktopIcon(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.scale(size / 64.0, size / 64.0);
  paintIcon(p);
  p.end();
  return image.convertToFormat(QImage::Format_ARGB32);
}

QImage statisticsBackdrop() {
  const int w = 690;
  const int h = 620;
  QImage image = PaintKit::blankImage(w, h, QColor(255, 255, 255));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  QLinearGradient fill(0, 0, 0, h);
  fill.setColorAt(0, QColor(0xEE, 0xF0, 0xF4));
  fill.setColorAt(1, QColor(0xE2, 0xE5, 0xEB));
  p.fillRect(image.rect(), fill);
  const QString titles[] = {QStringLiteral("SCORES"), QStringLiteral("100% TIME"), QStringLiteral("AV. SCORES"),
                            QStringLiteral("AV. 100% TIME")};
  const QColor accents[] = {QColor(0x3F, 0x9F, 0x5A), QColor(0x3F, 0x7F, 0xD4), QColor(0x2F, 0x8A, 0x7A),
                            QColor(0x6A, 0x5F, 0xC8)};
  for (int k = 0; k < 4; ++k) {
    // Card behind graph k (its canvas lies at 43, 14 + 136 k, 630 × 120).
    const QRectF canvas(43, 14 + 136 * k, 630, 120);
    const QRectF card = canvas.adjusted(-35, -4, 6, 4);
    PaintKit::raisedPanel(p, card, 10, QColor(0xFD, 0xFD, 0xFE), QColor(0xF3, 0xF4, 0xF7), QColor(0xB4, 0xBA, 0xC6));
    // The graph's own frame: the canvas paints inside (1, 1) with rounded corners.
    p.setPen(QPen(QColor(0xC4, 0xC9, 0xD3), 1));
    p.setBrush(QColor(0xF6, 0xF6, 0xF6));
    p.drawRoundedRect(canvas.adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
    // Accent stripe and the graph's title, set vertically in the card's left margin.
    p.setPen(Qt::NoPen);
    p.setBrush(accents[k]);
    p.drawRoundedRect(QRectF(card.left() + 6, card.top() + 12, 3, card.height() - 24), 1.5, 1.5);
    p.save();
    p.translate(card.left() + 20, canvas.center().y());
    p.rotate(-90);
    QFont title = font(PaintKit::sansFamily(), 10, true);
    title.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    p.setFont(title);
    p.setPen(QColor(0x5A, 0x63, 0x74));
    p.drawText(QRectF(-60, -8, 120, 16), Qt::AlignCenter, titles[k]);
    p.restore();
  }
  // The dark options card under the graphs, aligned with the graph cards; the panel control
  // itself (42, 557, 634 × 52, #585858) lies inside it.
  const QRectF options(8, 551, 671, 62);
  PaintKit::raisedPanel(p, options, 10, QColor(0x5E, 0x5E, 0x5E), QColor(0x52, 0x52, 0x52),
                        QColor(0x34, 0x35, 0x37));
  // A small "settings" mark in the card's left margin: three sliders with their knobs.
  p.setPen(QPen(QColor(0xB8, 0xBC, 0xC4), 1.4, Qt::SolidLine, Qt::RoundCap));
  const double knobs[] = {21, 29, 17};
  for (int i = 0; i < 3; ++i) {
    const double y = 574 + 9 * i;
    p.drawLine(QPointF(15, y), QPointF(35, y));
  }
  p.setBrush(QColor(0x58, 0x58, 0x58));
  for (int i = 0; i < 3; ++i) p.drawEllipse(QPointF(knobs[i], 574 + 9 * i), 2.6, 2.6);
  return image;
}

}  // namespace WindowPictures
