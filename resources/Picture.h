#pragma once

#include <QImage>
#include <QPixmap>
#include <QPoint>

#include <memory>

class QPainter;

// A bitmap of the user interface. Pictures are shared: the accessors of Pictures.h hand out the
// same object every time, so a flag set by one user (transparency) is seen by every other user,
// and controls tell pictures apart by identity.
class Picture {
 public:
  explicit Picture(QImage image);

  const QImage& image() const { return image_; }
  int width() const { return image_.width(); }
  int height() const { return image_.height(); }

  // White pixels are not drawn while this is set.
  void setTransparent(bool on);
  bool transparent() const { return transparent_; }

  // What drawing shows: the image, with white keyed out when transparent.
  const QPixmap& pixmap() const;
  void draw(QPainter& painter, QPoint at) const;

 private:
  QImage image_;
  bool transparent_ = false;
  mutable QPixmap pixmap_;  // made on first draw, dropped when the look changes
};

using PictureRef = std::shared_ptr<Picture>;

// A copy of image in which every pure white pixel is fully transparent.
QImage withWhiteTransparent(const QImage& image);
