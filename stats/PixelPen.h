#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

// Drawing with a rectangular pen that hangs below and to the right of the point it is at, so that
// every pixel the graphs set is known exactly: a line covers the pen's rectangle at each pixel of its
// path, both ends included, and nothing is antialiased. It writes the pixels of a 32-bit image
// itself, opaque colours only, clipped to the image.
class PixelPen {
 public:
  explicit PixelPen(QImage& image);

  void setColor(QColor color) { color_ = color.rgb(); }
  void setSize(int width, int height) { size_ = QSize(width, height); }

  void line(QPoint from, QPoint to);
  void point(QPoint at) { line(at, at); }

  // The oval inscribed in the rectangle: the pixels whose centres lie inside it.
  void fillOval(QRect box);
  // The oval's edge: its pixels with a side-neighbour outside it.
  void frameOval(QRect box);
  // A rectangle whose corners are quarters of a corner-size oval.
  void fillRoundRect(QRect box, QSize corner);
  void fillRect(QRect box);

 private:
  void fillRun(int x, int y, int width, int height);

  QImage& image_;
  QRgb color_ = qRgb(0, 0, 0);
  QSize size_{1, 1};
};
