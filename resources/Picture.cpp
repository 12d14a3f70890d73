#include "resources/Picture.h"

#include <QPainter>

Picture::Picture(QImage image) : image_(image.convertToFormat(QImage::Format_ARGB32)) {}

void Picture::setTransparent(bool on) {
  if (on == transparent_) return;
  transparent_ = on;
  pixmap_ = QPixmap();
}

const QPixmap& Picture::pixmap() const {
  if (pixmap_.isNull() && !image_.isNull())
    pixmap_ = QPixmap::fromImage(transparent_ ? withWhiteTransparent(image_) : image_);
  return pixmap_;
}

void Picture::draw(QPainter& painter, QPoint at) const { painter.drawPixmap(at, pixmap()); }

QImage withWhiteTransparent(const QImage& image) {
  QImage out = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x)
      if ((line[x] & 0x00FFFFFFu) == 0x00FFFFFFu) line[x] = 0;
  }
  return out;
}
