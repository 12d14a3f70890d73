/*
 * Holds the two window colour schemes, the picture scale and the drawing helpers shared by the
 * painters. currentScale is file-level state read by newImage and therefore blankImage. setScale
 * must be called before images for that scale are made; images already made keep their size.
 * copyPart and colourAt read the scale from the image's own device pixel ratio instead. The
 * shadow, panel, well and text helpers save and restore the painter, so the caller's pen, brush
 * and clip are kept.
 */
#include "resources/painter/PaintKit.h"

#include <QLinearGradient>
#include <QPainter>

namespace PaintKit {

Scheme practiceScheme() {
  Scheme s;
  s.base = QColor(0xBE, 0xC0, 0xBC);
  s.baseTop = QColor(0xC5, 0xC7, 0xC3);
  s.baseBottom = QColor(0xB7, 0xB9, 0xB5);
  s.panelTop = QColor(0xD8, 0xDA, 0xD6);
  s.panelBottom = QColor(0xCD, 0xCF, 0xCB);
  s.panelBorder = QColor(0x9C, 0x9F, 0x9A);
  s.wellFill = QColor(0xE2, 0xE4, 0xE0);
  s.wellBorder = QColor(0xA8, 0xAB, 0xA6);
  s.ink = QColor(0x8E, 0x91, 0x8C);
  return s;
}

Scheme testScheme() {
  Scheme s;
  s.base = QColor(0xC1, 0xC8, 0xE5);
  s.baseTop = QColor(0xC8, 0xCE, 0xEA);
  s.baseBottom = QColor(0xBA, 0xC1, 0xDF);
  s.panelTop = QColor(0xD9, 0xDE, 0xF2);
  s.panelBottom = QColor(0xCE, 0xD4, 0xEC);
  s.panelBorder = QColor(0x98, 0xA1, 0xC6);
  s.wellFill = QColor(0xE3, 0xE7, 0xF6);
  s.wellBorder = QColor(0xA5, 0xAD, 0xCF);
  s.ink = QColor(0x8C, 0x95, 0xBC);
  return s;
}

namespace {
// Starts at 1, the designed size.
int currentScale = 1;
}  // namespace

void setScale(int scale) { currentScale = scale; }
int scale() { return currentScale; }

QImage newImage(int width, int height, QImage::Format format) {
  // At scale 2, newImage(100, 40, …) makes a 200 × 80 image with pixel ratio 2, so a painter on it
  // still draws as if it were 100 × 40.
  QImage image(width * currentScale, height * currentScale, format);
  image.setDevicePixelRatio(currentScale);
  return image;
}

QImage blankImage(int width, int height, const QColor& fill) {
  QImage image = newImage(width, height, QImage::Format_RGB32);
  image.fill(fill);
  return image;
}

QImage copyPart(const QImage& image, const QRect& rect) {
  // The pixel ratio is truncated to an int. At scale 2, smallKeyboard's place (51, 603, 37, 33)
  // copies pixels (102, 1206, 74, 66).
  const int s = static_cast<int>(image.devicePixelRatio());
  QImage part = image.copy(rect.x() * s, rect.y() * s, rect.width() * s, rect.height() * s);
  // The part keeps the pixel ratio, so it still measures 37 × 33 designed pixels in the example
  // above.
  part.setDevicePixelRatio(s);
  return part;
}

QColor colourAt(const QImage& image, int x, int y) {
  const int s = static_cast<int>(image.devicePixelRatio());
  // Samples the top-left physical pixel of the designed pixel.
  return image.pixelColor(x * s, y * s);
}

QColor mix(const QColor& a, const QColor& b, double t) {
  // Rounds by adding 0.5 and truncating. For example, 0 to 255 at t = 0.5 gives 127.5 + 0.5, which
  // is 128.
  const auto lerp = [t](int x, int y) { return static_cast<int>(x + (y - x) * t + 0.5); };
  return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                lerp(a.alpha(), b.alpha()));
}

QPainterPath roundedPath(const QRectF& rect, double radius) {
  QPainterPath path;
  path.addRoundedRect(rect, radius, radius);
  return path;
}

void softShadow(QPainter& p, const QRectF& rect, double radius, int spread, int alpha, double dy) {
  p.save();
  p.setPen(Qt::NoPen);
  // Draws outermost first: each layer grows by i on every side, is shifted down by dy, and has its
  // corner radius grown to match. With a spread of 0 or less nothing is drawn, so the division
  // below never sees zero.
  for (int i = spread; i >= 1; --i) {
    const double grow = i;
    // The layers overlap, so the shadow darkens towards the shape. With spread 4 and alpha 70 the
    // layers get alphas 4, 8, 13 and 17 (integer division), which add up to about 42 under the
    // shape itself.
    const int a = alpha * (spread - i + 1) / (spread * spread);
    p.setBrush(QColor(0, 0, 0, a));
    p.drawPath(roundedPath(rect.adjusted(-grow, -grow + dy, grow, grow + dy), radius + grow));
  }
  p.restore();
}

void raisedPanel(QPainter& p, const QRectF& rect, double radius, const QColor& top, const QColor& bottom,
                 const QColor& border) {
  // The shadow is drawn before the fill, so the panel hides its centre.
  softShadow(p, rect, radius, 4, 70, 1.5);
  p.save();
  QLinearGradient fill(rect.topLeft(), rect.bottomLeft());
  fill.setColorAt(0, top);
  fill.setColorAt(1, bottom);
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawPath(roundedPath(rect, radius));
  // Light inner edge along the top and sides, fading downwards.
  QLinearGradient shine(rect.topLeft(), rect.bottomLeft());
  shine.setColorAt(0, QColor(255, 255, 255, 150));
  shine.setColorAt(0.25, QColor(255, 255, 255, 40));
  shine.setColorAt(1, QColor(255, 255, 255, 0));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QBrush(shine), 1));
  // The shine is drawn 1.5 inside the rect with its radius reduced by 1, and the border half a
  // pixel inside. The border comes last so it lies on top of the shine.
  p.drawPath(roundedPath(rect.adjusted(1.5, 1.5, -1.5, -1.5), radius - 1));
  p.setPen(QPen(border, 1));
  p.drawPath(roundedPath(rect.adjusted(0.5, 0.5, -0.5, -0.5), radius));
  p.restore();
}

void insetWell(QPainter& p, const QRectF& rect, double radius, const QColor& fill, const QColor& border) {
  p.save();
  const QPainterPath shape = roundedPath(rect, radius);
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawPath(shape);
  // Inner shadow: darker along the top edge, fading within a few pixels.
  p.setClipPath(shape);
  QLinearGradient shade(rect.topLeft(), rect.topLeft() + QPointF(0, 5));
  shade.setColorAt(0, QColor(0, 0, 0, 34));
  shade.setColorAt(1, QColor(0, 0, 0, 0));
  p.setBrush(shade);
  p.drawRect(rect);
  p.setClipping(false);
  // Light lip below the well, border on top.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 255, 255, 120), 1));
  // This path is the border's shifted 1 lower at the bottom. The border drawn next covers most of
  // it, leaving a light line one pixel below the well.
  p.drawPath(roundedPath(rect.adjusted(0.5, 1.5, -0.5, 0.5), radius));
  p.setPen(QPen(border, 1));
  p.drawPath(roundedPath(rect.adjusted(0.5, 0.5, -0.5, -0.5), radius));
  p.restore();
}

void engravedText(QPainter& p, const QRectF& rect, int flags, const QString& text, const QColor& ink,
                  const QColor& light) {
  p.save();
  p.setPen(light);
  // The light copy is drawn first and one pixel lower, so the ink copy covers it except along the
  // lower edge.
  p.drawText(rect.translated(0, 1), flags, text);
  p.setPen(ink);
  p.drawText(rect, flags, text);
  p.restore();
}

QImage keyedFace(const QImage& painted, const QPainterPath& shape) {
  QImage coverage(painted.size(), QImage::Format_ARGB32_Premultiplied);
  // The mask gets the same pixel ratio as the picture, so the shape, given in designed
  // coordinates, covers the same pixels as it did when the face was painted.
  coverage.setDevicePixelRatio(painted.devicePixelRatio());
  coverage.fill(Qt::transparent);
  {
    QPainter mask(&coverage);
    mask.setRenderHint(QPainter::Antialiasing);
    mask.fillPath(shape, Qt::black);
  }
  QImage out = painted.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    const auto* cover = reinterpret_cast<const QRgb*>(coverage.constScanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      // Pixels the shape doesn't touch at all become pure white. Partly covered edge pixels keep
      // their painted colour, which was blended over the background. Inside the shape, pure white
      // is changed to 254 so it isn't keyed out; the comparison masks off the alpha byte that
      // RGB32 stores as 0xFF.
      if (qAlpha(cover[x]) == 0)
        line[x] = qRgb(255, 255, 255);
      else if ((line[x] & 0xFFFFFF) == 0xFFFFFF)
        line[x] = qRgb(254, 254, 254);
    }
  }
  return out;
}

QString sansFamily() { return QStringLiteral("DejaVu Sans"); }
QString serifFamily() { return QStringLiteral("DejaVu Serif"); }

}  // namespace PaintKit
