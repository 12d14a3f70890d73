/*
 * Holds a designed-size image and an optional double-size copy, making pixmaps only on first draw
 * and caching them in mutable members that setTransparent clears. A double-size source is called
 * at most once, and its image is kept only at exactly twice the designed size. Every drawing call
 * picks its pixmap by the painter device's pixel ratio through chosenFor.
 */
#include "resources/Picture.h"

#include <QPaintDevice>
#include <QPainter>

namespace {
// Ratio 2 makes Qt draw the image at half its pixel size, so it covers the designed size; a null
// image passes through unchanged.
QImage asDouble(QImage image) {
  if (image.isNull()) return image;
  image = image.convertToFormat(QImage::Format_ARGB32);
  image.setDevicePixelRatio(2);
  return image;
}
}  // namespace

Picture::Picture(QImage image, QImage doubleImage)
    : image_(image.convertToFormat(QImage::Format_ARGB32)), double_(asDouble(std::move(doubleImage))) {
  image_.setDevicePixelRatio(1);
}

Picture::Picture(QImage image, std::function<QImage()> doubleSource) : Picture(std::move(image)) {
  doubleSource_ = std::move(doubleSource);
}

const QImage& Picture::doubleImage() const {
  if (doubleSource_) {
    const QImage loaded = doubleSource_();
    // Cleared before the size check, so a null or wrongly sized result is never fetched again and
    // double_ keeps its null value.
    doubleSource_ = nullptr;
    // A copy of the wrong size would put everything out of place: the designed size serves then.
    if (loaded.size() == image_.size() * 2) double_ = asDouble(loaded);
  }
  return double_;
}

void Picture::setTransparent(bool on) {
  if (on == transparent_) return;
  transparent_ = on;
  pixmap_ = QPixmap();
  doublePixmap_ = QPixmap();
}

const QPixmap& Picture::pixmap() const {
  if (pixmap_.isNull() && !image_.isNull())
    pixmap_ = QPixmap::fromImage(transparent_ ? withWhiteTransparent(image_) : image_);
  return pixmap_;
}

const QPixmap& Picture::pixmapFor(qreal ratio) const {
  // Any ratio above 1 takes the double copy, 1.5 included; calling doubleImage() here runs the
  // deferred load.
  if (ratio <= 1 || doubleImage().isNull()) return pixmap();
  if (doublePixmap_.isNull()) {
    doublePixmap_ = QPixmap::fromImage(transparent_ ? withWhiteTransparent(double_) : double_);
    doublePixmap_.setDevicePixelRatio(2);
  }
  return doublePixmap_;
}

const QPixmap& Picture::chosenFor(const QPainter& painter) const {
  const QPaintDevice* device = painter.device();
  return pixmapFor(device ? device->devicePixelRatio() : 1.0);
}

void Picture::draw(QPainter& painter, QPoint at) const {
  const QPixmap& shown = chosenFor(painter);
  if (shown.isNull()) return;
  painter.drawPixmap(at, shown);
}

void Picture::drawPart(QPainter& painter, const QRect& target, const QRect& source) const {
  const QPixmap& shown = chosenFor(painter);
  if (shown.isNull()) return;
  // The source rectangle is in the chosen pixmap's own pixels.
  const qreal ratio = shown.devicePixelRatio();
  // At ratio 2, source (10, 4, 20, 8) becomes (20, 8, 40, 16).
  const QRectF inPixels(source.x() * ratio, source.y() * ratio, source.width() * ratio, source.height() * ratio);
  painter.drawPixmap(QRectF(target), shown, inPixels);
}

void Picture::drawScaled(QPainter& painter, const QRect& target) const {
  const QPixmap& shown = chosenFor(painter);
  if (shown.isNull()) return;
  painter.drawPixmap(target, shown);
}

QImage withWhiteTransparent(const QImage& image) {
  QImage out = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    // Alpha is ignored: any pixel with red, green and blue all at 255 becomes fully transparent
    // black.
    for (int x = 0; x < out.width(); ++x)
      if ((line[x] & 0x00FFFFFFu) == 0x00FFFFFFu) line[x] = 0;
  }
  return out;
}
