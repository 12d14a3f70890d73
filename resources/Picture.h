#pragma once

#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QRect>

#include <functional>
#include <memory>

class QPainter;

// A bitmap of the user interface. Pictures are shared: the accessors of Pictures.h hand out the
// same object every time, so a flag set by one user (transparency) is seen by every other user,
// and controls tell pictures apart by identity.
//
// A picture has its designed size, in which every user places and measures it, and may have a copy
// painted at twice that size for screens of a higher pixel ratio. Drawing picks the copy that suits
// the device it draws on; at a ratio of 1 only the designed-size image is ever used.
class Picture {
 public:
  explicit Picture(QImage image, QImage doubleImage = {});
  // The double-size copy is made or read only when a device first needs it.
  Picture(QImage image, std::function<QImage()> doubleSource);

  // The designed-size image: one pixel to each unit of the layouts.
  const QImage& image() const { return image_; }
  int width() const { return image_.width(); }
  int height() const { return image_.height(); }
  QSize size() const { return image_.size(); }

  // The copy painted at twice the size (device pixel ratio 2), or a null image when there is none.
  const QImage& doubleImage() const;

  // White pixels are not drawn while this is set.
  void setTransparent(bool on);
  bool transparent() const { return transparent_; }

  // What drawing shows at the designed size: the image, with white keyed out when transparent.
  const QPixmap& pixmap() const;
  // What drawing shows on a device of this pixel ratio: the double-size copy above 1 when there is one.
  const QPixmap& pixmapFor(qreal ratio) const;

  // At its designed size with its top left at `at`.
  void draw(QPainter& painter, QPoint at) const;
  // The part `source` (in designed-size pixels) into `target`.
  void drawPart(QPainter& painter, const QRect& target, const QRect& source) const;
  // The whole picture stretched over `target`.
  void drawScaled(QPainter& painter, const QRect& target) const;

 private:
  const QPixmap& chosenFor(const QPainter& painter) const;

  QImage image_;
  mutable QImage double_;
  mutable std::function<QImage()> doubleSource_;
  bool transparent_ = false;
  mutable QPixmap pixmap_;  // made on first draw, dropped when the look changes
  mutable QPixmap doublePixmap_;
};

using PictureRef = std::shared_ptr<Picture>;

// A copy of image in which every pure white pixel is fully transparent.
QImage withWhiteTransparent(const QImage& image);
