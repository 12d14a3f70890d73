#include "stats/PixelPen.h"

#include <algorithm>
#include <cstdlib>

namespace {
// Whether pixel (i, j) of a w × h box lies inside the box's inscribed oval.
bool insideOval(int i, int j, int w, int h) {
  const double rx = w / 2.0;
  const double ry = h / 2.0;
  const double dx = (i + 0.5 - rx) / rx;
  const double dy = (j + 0.5 - ry) / ry;
  return dx * dx + dy * dy <= 1.0;
}
}  // namespace

PixelPen::PixelPen(QImage& image) : image_(image) {
  Q_ASSERT(image.depth() == 32);
}

void PixelPen::fillRun(int x, int y, int width, int height) {
  const QRect run = QRect(x, y, width, height).intersected(image_.rect());
  if (run.isEmpty()) return;
  for (int row = run.top(); row <= run.bottom(); ++row) {
    auto* line = reinterpret_cast<QRgb*>(image_.scanLine(row));
    std::fill(line + run.left(), line + run.right() + 1, color_);
  }
}

// Bresenham's path, stamped with the pen. Pixels of one column (or one row) are gathered into a
// single rectangle, so a steep step of the graph line costs two fills rather than one per row.
void PixelPen::line(QPoint from, QPoint to) {
  const int dx = std::abs(to.x() - from.x());
  const int dy = std::abs(to.y() - from.y());
  const int sx = from.x() < to.x() ? 1 : -1;
  const int sy = from.y() < to.y() ? 1 : -1;
  int x = from.x();
  int y = from.y();
  int error = dx - dy;
  int runX = x;
  int runY = y;
  int runEndY = y;
  int runEndX = x;
  const bool vertical = dy >= dx;
  auto flush = [&] {
    const int left = std::min(runX, runEndX);
    const int top = std::min(runY, runEndY);
    fillRun(left, top, std::abs(runEndX - runX) + size_.width(), std::abs(runEndY - runY) + size_.height());
  };
  while (x != to.x() || y != to.y()) {
    const int doubled = 2 * error;
    int nextX = x;
    int nextY = y;
    if (doubled > -dy) {
      error -= dy;
      nextX += sx;
    }
    if (doubled < dx) {
      error += dx;
      nextY += sy;
    }
    // A run goes on while the path stays in its column (steep lines) or its row (flat lines).
    const bool sameRun = vertical ? nextX == runX : nextY == runY;
    if (!sameRun) {
      flush();
      runX = nextX;
      runY = nextY;
    }
    runEndX = nextX;
    runEndY = nextY;
    x = nextX;
    y = nextY;
  }
  flush();
}

void PixelPen::fillOval(QRect box) {
  for (int j = 0; j < box.height(); ++j) {
    int first = -1;
    int last = -1;
    for (int i = 0; i < box.width(); ++i)
      if (insideOval(i, j, box.width(), box.height())) {
        if (first < 0) first = i;
        last = i;
      }
    if (first >= 0) fillRun(box.left() + first, box.top() + j, last - first + 1, 1);
  }
}

void PixelPen::frameOval(QRect box) {
  const int w = box.width();
  const int h = box.height();
  auto inside = [w, h](int i, int j) { return i >= 0 && j >= 0 && i < w && j < h && insideOval(i, j, w, h); };
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i)
      if (inside(i, j) && (!inside(i - 1, j) || !inside(i + 1, j) || !inside(i, j - 1) || !inside(i, j + 1)))
        fillRun(box.left() + i, box.top() + j, 1, 1);
}

void PixelPen::fillRoundRect(QRect box, QSize corner) {
  const int cw = std::min(corner.width(), box.width());
  const int ch = std::min(corner.height(), box.height());
  const int halfH = ch / 2;
  for (int j = 0; j < box.height(); ++j) {
    // Rows within a corner's reach are cut in by that corner's oval.
    const int cornerRow = j < halfH ? j : (j >= box.height() - halfH ? ch - (box.height() - j) : -1);
    int inset = 0;
    if (cornerRow >= 0)
      while (inset < cw / 2 && !insideOval(inset, cornerRow, cw, ch)) ++inset;
    fillRun(box.left() + inset, box.top() + j, box.width() - 2 * inset, 1);
  }
}

void PixelPen::fillRect(QRect box) { fillRun(box.left(), box.top(), box.width(), box.height()); }
