/*
 * Paints the small pictures for the instruction pages. Each public function makes a new image at
 * PaintKit's current scale, so its QPainter works in designed coordinates. Private helpers draw
 * the recurring widgets: radio buttons, check boxes, push buttons and miniature windows. The
 * public functions arrange these over a white or scheme-coloured ground. The mode switch and cheat
 * display take their panel colours from PaintKit's Practice or Test scheme. pointerArrow ends its
 * painter before PaintKit::keyedFace turns everything outside the arrow white. statsButtonHelp
 * draws the ButtonFaces stats face and lays the caption over it itself.
 */
#include "resources/painter/Illustrations.h"

#include "resources/painter/ButtonFaces.h"
#include "resources/painter/PaintKit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace Illustrations {
namespace {

// The size is set in pixels, so text is measured in the same designed units the painter draws in.
QFont sans(int pixelSize, bool bold = false) {
  QFont font(PaintKit::sansFamily());
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

// Draws a disc of radius 6.5 whose gradient runs from 6 above the centre to 6 below it. Only the
// on state adds the dark centre dot, so two calls with opposite flags read as one chosen option.
void radioButton(QPainter& p, const QPointF& centre, bool on) {
  QLinearGradient fill(centre - QPointF(0, 6), centre + QPointF(0, 6));
  fill.setColorAt(0, on ? QColor(0x7D, 0xB2, 0xF2) : QColor(0xFB, 0xFB, 0xFB));
  fill.setColorAt(1, on ? QColor(0x2B, 0x6C, 0xC4) : QColor(0xDA, 0xDC, 0xE0));
  p.setPen(QPen(on ? QColor(0x24, 0x55, 0x9A) : QColor(0x70, 0x74, 0x7C), 1));
  p.setBrush(fill);
  p.drawEllipse(centre, 6.5, 6.5);
  if (on) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x14, 0x24, 0x3C));
    p.drawEllipse(centre, 2.5, 2.5);
  }
}

// Uses the same two palettes as radioButton. The tick's three points are offsets from the box's
// top-left corner and span x 3 to 10.5, so they fit a box of about 13 × 13, which is the size
// cheatDisplay passes.
void checkBox(QPainter& p, const QRectF& box, bool ticked) {
  QLinearGradient fill(box.topLeft(), box.bottomLeft());
  fill.setColorAt(0, ticked ? QColor(0x7D, 0xB2, 0xF2) : QColor(0xFB, 0xFB, 0xFB));
  fill.setColorAt(1, ticked ? QColor(0x2B, 0x6C, 0xC4) : QColor(0xDA, 0xDC, 0xE0));
  p.setPen(QPen(ticked ? QColor(0x24, 0x55, 0x9A) : QColor(0x70, 0x74, 0x7C), 1));
  p.setBrush(fill);
  p.drawRoundedRect(box, 2.5, 2.5);
  if (ticked) {
    p.setPen(QPen(QColor(0x10, 0x1C, 0x30), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF tick[] = {box.topLeft() + QPointF(3, 6.5), box.topLeft() + QPointF(5.5, 9.5),
                            box.topLeft() + QPointF(10.5, 3)};
    p.drawPolyline(tick, 3);
  }
}

// A disabled button keeps its gradient; only the outline and the caption turn grey.
void pushButton(QPainter& p, const QRectF& r, const QString& caption, bool enabled) {
  QLinearGradient fill(r.topLeft(), r.bottomLeft());
  fill.setColorAt(0, QColor(0xFD, 0xFD, 0xFD));
  fill.setColorAt(1, QColor(0xDD, 0xDF, 0xE3));
  p.setPen(QPen(enabled ? QColor(0x6E, 0x73, 0x7C) : QColor(0x9A, 0x9D, 0xA2), 1));
  p.setBrush(fill);
  p.drawRoundedRect(r, 4, 4);
  p.setFont(sans(11));
  p.setPen(enabled ? QColor(0x1A, 0x1C, 0x20) : QColor(0xA0, 0xA3, 0xA8));
  p.drawText(r, Qt::AlignCenter, caption);
}

// A miniature window: title bar with three dots and a body colour.
QRectF miniWindow(QPainter& p, const QRectF& frame, const QColor& body) {
  // The shadow is painted first, so the frame and the title bar cover its middle and only the
  // spread edges show.
  PaintKit::softShadow(p, frame, 3, 3, 70, 1.5);
  p.setPen(QPen(QColor(0x6E, 0x73, 0x7C), 1));
  p.setBrush(body);
  p.drawRoundedRect(frame, 3, 3);
  // The bar is inset half a pixel and is 1 narrower than the frame, so the frame's outline stays
  // visible around it.
  const QRectF bar(frame.left() + 0.5, frame.top() + 0.5, frame.width() - 1, 8);
  QLinearGradient g(bar.topLeft(), bar.bottomLeft());
  g.setColorAt(0, QColor(0xF2, 0xF3, 0xF5));
  g.setColorAt(1, QColor(0xD0, 0xD3, 0xD8));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRoundedRect(bar, 2.5, 2.5);
  // The dots sit 5 apart from frame.left() + 5; for the main window's frame at x 2.5 their centres
  // are 7.5, 12.5 and 17.5.
  const QColor dots[] = {QColor(0xE0, 0x5D, 0x52), QColor(0xE8, 0xB0, 0x3A), QColor(0x5D, 0xB8, 0x5A)};
  for (int i = 0; i < 3; ++i) {
    p.setBrush(dots[i]);
    p.drawEllipse(QPointF(frame.left() + 5 + 5 * i, frame.top() + 4.5), 1.5, 1.5);
  }
  // Returns the body below the 8-high bar, inset by 1, so callers can place content relative to
  // it. For example, frame (2.5, 2.5, 96, 82) gives a body of (3.5, 11.5, 94, 72).
  return QRectF(frame.left() + 1, frame.top() + 9, frame.width() - 2, frame.height() - 10);
}

}  // namespace

// The main window is painted first and the statistics window second. The second frame starts at
// (30.5, 62.5), so it overlaps the lower right of the first (which ends near 98.5, 84.5) and lies
// in front of it.
QImage statisticsWindows() {
  QImage image = PaintKit::blankImage(113, 150, QColor(255, 255, 255));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // The main window in Test colours, behind: settings and score panels, the answer row and
  // the keyboard.
  const QRectF main = miniWindow(p, QRectF(2.5, 2.5, 96, 82), QColor(0xC1, 0xC8, 0xE5));
  // The same colour as PaintKit::testScheme().panelTop, written out here, just as the body colour
  // matches that scheme's base.
  const QColor panel(0xD9, 0xDE, 0xF2);
  p.setPen(Qt::NoPen);
  p.setBrush(panel);
  p.drawRoundedRect(QRectF(main.left() + 3, main.top() + 3, 54, 25), 2, 2);
  p.drawRoundedRect(QRectF(main.left() + 67, main.top() + 3, 24, 25), 2, 2);
  p.drawRoundedRect(QRectF(main.left() + 2, main.top() + 31, 90, 39), 2, 2);
  p.setBrush(QColor(0xEE, 0xF1, 0xFA));
  p.drawRoundedRect(QRectF(main.left() + 5, main.top() + 5, 50, 6), 1.5, 1.5);
  p.drawRoundedRect(QRectF(main.left() + 5, main.top() + 19, 50, 7), 1.5, 1.5);
  p.setBrush(QColor(0x8F, 0x8F, 0x8F));
  p.drawRoundedRect(QRectF(main.left() + 69, main.top() + 18, 20, 8), 1.5, 1.5);
  p.setBrush(QColor(0xFB, 0xFB, 0xFD));
  // Five pairs of pale bars, 16 apart. The lower row is shifted 4 to the left of the upper one.
  for (int k = 0; k < 5; ++k) {
    p.drawRoundedRect(QRectF(main.left() + 8 + 16 * k, main.top() + 35, 10, 4), 1, 1);
    p.drawRoundedRect(QRectF(main.left() + 4 + 16 * k, main.top() + 43, 8, 4), 1, 1);
  }
  const QRectF keys(main.left() + 5, main.top() + 53, 84, 13);
  p.setBrush(QColor(0x2A, 0x2D, 0x33));
  // The dark rectangle is 1 larger on every side and the ivory is drawn over it, which leaves a
  // 1-pixel dark rim.
  p.drawRect(keys.adjusted(-1, -1, 1, 1));
  p.setBrush(QColor(0xF6, 0xF5, 0xF0));
  p.drawRect(keys);
  // Lays out 21 white keys, 4 apart across the 84-wide strip, each with a 0.5-wide seam. A black
  // key 2.4 wide straddles each boundary at x + 4, except after positions 2 and 6 of every group
  // of seven.
  for (int k = 0; k < 21; ++k) {
    const double x = keys.left() + 4 * k;
    p.setBrush(QColor(0x9A, 0x9C, 0xA0));
    p.drawRect(QRectF(x, keys.top(), 0.5, keys.height()));
    if (k % 7 != 2 && k % 7 != 6 && k < 20) {
      p.setBrush(QColor(0x1E, 0x20, 0x25));
      p.drawRect(QRectF(x + 2.8, keys.top(), 2.4, 8));
    }
  }
  // The Stats button, lit, in the gutter between the two upper panels.
  p.setBrush(QColor(0xE6, 0xEE, 0xFB));
  p.setPen(QPen(QColor(0x3F, 0x7F, 0xD4), 1));
  // The gutter between the upper panels runs from main.left() + 57 to + 67, and this 6-wide button
  // fills 59.5 to 65.5 of it.
  p.drawRoundedRect(QRectF(main.left() + 59.5, main.top() + 17.5, 6, 7), 1.5, 1.5);
  // The statistics window in front: four graphs over a dark options strip.
  const QRectF stats = miniWindow(p, QRectF(30.5, 62.5, 80, 85), QColor(0xEE, 0xF0, 0xF4));
  const QColor graphLine[] = {QColor(0x3C, 0xA0, 0x3C), QColor(0xC0, 0x7A, 0x20), QColor(0x3C, 0x8C, 0x50),
                              QColor(0xB0, 0x90, 0x20)};
  for (int g = 0; g < 4; ++g) {
    // Four 14-high areas stacked 16 apart: their tops are at 2, 18, 34 and 50, and the last ends
    // at 64, just above the strip at 66.
    const QRectF area(stats.left() + 5, stats.top() + 2 + 16 * g, 72, 14);
    p.setPen(QPen(QColor(0xC8, 0xCB, 0xD0), 0.8));
    p.setBrush(QColor(0xF6, 0xF6, 0xF6));
    p.drawRoundedRect(area, 1.5, 1.5);
    QPainterPath line;
    for (int s = 0; s <= 14; ++s) {
      // v ranges from about 0.15 to 1.13. With a 14-high area the point lies between top + 0.7 and
      // top + 10.5, inside the frame. The phase g * 1.3 gives each graph its own curve, and the
      // picture is the same on every run.
      const double v = 0.5 + 0.35 * std::sin(s * 0.9 + g * 1.3) + 0.02 * s;
      const QPointF pt(area.left() + 3 + 4.7 * s, area.bottom() - 2 - v * (area.height() - 4));
      if (s == 0)
        line.moveTo(pt);
      else
        line.lineTo(pt);
    }
    p.setPen(QPen(graphLine[g], 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(line);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x58, 0x58, 0x58));
  p.drawRoundedRect(QRectF(stats.left() + 2, stats.top() + 66, 74, 7), 2, 2);
  p.setBrush(QColor(0xE8, 0xE8, 0xE8));
  // Six light dots, 8 apart, centred in the 7-high strip at top + 69.5.
  for (int k = 0; k < 6; ++k) p.drawEllipse(QPointF(stats.left() + 9 + 8 * k, stats.top() + 69.5), 1.2, 1.2);
  return image;
}

// The radio buttons, the colour scheme and the Check button's enabled state all follow
// testSelected, so Check is greyed in the Practice picture.
QImage modeSwitch(bool testSelected) {
  const int height = testSelected ? 60 : 61;
  const PaintKit::Scheme scheme = testSelected ? PaintKit::testScheme() : PaintKit::practiceScheme();
  QImage image = PaintKit::blankImage(168, height, scheme.panelTop);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  QLinearGradient panel(0, 0, 0, height);
  panel.setColorAt(0, scheme.panelTop);
  panel.setColorAt(1, scheme.panelBottom);
  // The gradient covers the whole image. The blankImage fill only matters where the gradient
  // leaves pixels untouched.
  p.fillRect(image.rect(), panel);
  // The grey mode block of the score panel, as in the main window.
  const QRectF block(2.5, 3.5, 163, 53);
  p.setPen(QPen(QColor(0x8F, 0x8F, 0x8F), 1));
  p.setBrush(QColor(0x8F, 0x8F, 0x8F));
  // The outline is the same grey as the fill, so the block reads as one flat shape with
  // antialiased corners.
  p.drawRoundedRect(block, 8, 8);
  radioButton(p, QPointF(18.5, 22.5), !testSelected);
  radioButton(p, QPointF(18.5, 41.5), testSelected);
  p.setFont(sans(12));
  p.setPen(QColor(0x10, 0x10, 0x10));
  p.drawText(QRectF(29, 13, 70, 18), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Practice"));
  p.drawText(QRectF(29, 32, 40, 18), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Test"));
  p.setRenderHint(QPainter::Antialiasing, false);
  p.fillRect(QRect(60, 40, 35, 2), QColor(0, 0, 0));
  p.setRenderHint(QPainter::Antialiasing);
  pushButton(p, QRectF(97.5, 31.5, 60, 20), QStringLiteral("Check"), testSelected);
  return image;
}

// Always uses the Practice scheme. The text is centred in the same rectangle as the well, so it
// sits in the well's middle.
QImage cheatDisplay() {
  const PaintKit::Scheme scheme = PaintKit::practiceScheme();
  QImage image = PaintKit::blankImage(431, 39, scheme.panelTop);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  QLinearGradient panel(0, 0, 0, 39);
  panel.setColorAt(0, scheme.panelTop);
  panel.setColorAt(1, scheme.panelBottom);
  p.fillRect(image.rect(), panel);
  PaintKit::insetWell(p, QRectF(1, 2, 360, 35), 7, scheme.wellFill, scheme.wellBorder);
  p.setFont(sans(13));
  p.setPen(QColor(0x10, 0x10, 0x10));
  p.drawText(QRectF(1, 2, 360, 35), Qt::AlignCenter, QStringLiteral("+M3    -P5    +m2    +P4    -m3"));
  // The 13 × 13 box at half-pixel coordinates matches the size checkBox's tick is laid out for.
  checkBox(p, QRectF(371.5, 12.5, 13, 13), true);
  p.setFont(sans(12));
  p.setPen(QColor(0x10, 0x10, 0x10));
  p.drawText(QRectF(389, 8, 42, 22), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Cheat"));
  return image;
}

// The arrow's outline is built once and used twice: to paint the arrow and as the shape keyedFace
// keeps.
QImage pointerArrow() {
  QImage image = PaintKit::blankImage(25, 15, QColor(255, 255, 255));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath arrow;
  arrow.moveTo(1, 5);
  arrow.lineTo(14, 5);
  arrow.lineTo(14, 1);
  arrow.lineTo(24, 7.5);
  arrow.lineTo(14, 14);
  arrow.lineTo(14, 10);
  arrow.lineTo(1, 10);
  arrow.closeSubpath();
  // The gradient spans the arrow's full height, from its tip points at y 1 to y 14.
  QLinearGradient fill(0, 1, 0, 14);
  fill.setColorAt(0, QColor(0x5E, 0x9A, 0xE6));
  fill.setColorAt(1, QColor(0x2B, 0x5F, 0xA8));
  p.setPen(QPen(QColor(0x1F, 0x47, 0x80), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(fill);
  p.drawPath(arrow);
  // The painter is ended so the image is no longer being painted when keyedFace reads and converts
  // it.
  p.end();
  return PaintKit::keyedFace(image, arrow);
}

// The patch uses the Practice base colour. The order matters: button, then the tip's shadow and
// box, then the pointer last so it lies over the button.
QImage mouseTip() {
  QImage image = PaintKit::blankImage(264, 68, QColor(255, 255, 255));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  // A patch of the main window with the "New" button, the pointer resting on it.
  const QRectF patch(1.5, 1.5, 261, 65);
  p.setPen(QPen(QColor(0xC8, 0xCB, 0xD0), 1));
  p.setBrush(QColor(0xBE, 0xC0, 0xBC));
  p.drawRoundedRect(patch, 6, 6);
  pushButton(p, QRectF(12.5, 8.5, 64, 21), QStringLiteral("New"), true);
  // The help box the pointer brings up: pale yellow, thin dark border, the button's own tip.
  const QRectF tip(50.5, 30.5, 206, 31);
  // The shadow comes before the yellow box, so only its spread edges and downward offset stay
  // visible.
  PaintKit::softShadow(p, tip, 2, 3, 60, 1.5);
  p.setPen(QPen(QColor(0x76, 0x76, 0x6A), 1));
  p.setBrush(QColor(0xFF, 0xFF, 0xDC));
  p.drawRect(tip);
  p.setFont(sans(10));
  p.setPen(QColor(0x10, 0x10, 0x10));
  p.drawText(tip.adjusted(5, 2, -4, -2), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
             QStringLiteral("Creates a new, random tone row with the currently set number of intervals."));
  // The mouse pointer over the button.
  QPainterPath pointer;
  // The pointer's tip is inside the New button (12.5–76.5 by 8.5–29.5), and its lowest point, y
  // 27, stays above the tip box at 30.5.
  const QPointF at(58, 11);
  pointer.moveTo(at);
  pointer.lineTo(at + QPointF(0, 14));
  pointer.lineTo(at + QPointF(3.5, 10.5));
  pointer.lineTo(at + QPointF(6, 16));
  pointer.lineTo(at + QPointF(8, 15));
  pointer.lineTo(at + QPointF(5.5, 9.8));
  pointer.lineTo(at + QPointF(10, 9.8));
  pointer.closeSubpath();
  p.setPen(QPen(QColor(0xFE, 0xFE, 0xFE), 1));
  p.setBrush(QColor(0, 0, 0));
  p.drawPath(pointer);
  return image;
}

// The face goes at (1, 1), so ButtonFaces' label place (14, 13) becomes (15, 14) here, which is
// where the dark caption is drawn. The light copy one pixel right and down is drawn first, so only
// its lower-right edge shows.
QImage statsButtonHelp() {
  QImage image = PaintKit::blankImage(53, 54, QColor(255, 255, 255));
  QPainter p(&image);
  // White is passed as the background because the image is filled white, so the face's edges blend
  // into that ground.
  p.drawImage(QPoint(1, 1), ButtonFaces::stats(false, QColor(255, 255, 255)));
  p.setRenderHint(QPainter::TextAntialiasing);
  QFont font(PaintKit::sansFamily());
  font.setPixelSize(12);
  p.setFont(font);
  p.setPen(QColor(0xE6, 0xE6, 0xE6));
  p.drawText(QRectF(16, 15, 32, 22), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Stats"));
  p.setPen(QColor(0x10, 0x10, 0x10));
  p.drawText(QRectF(15, 14, 32, 22), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Stats"));
  return image;
}

}  // namespace Illustrations
