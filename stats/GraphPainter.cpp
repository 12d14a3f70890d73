#include "stats/GraphPainter.h"

#include "controls/DesignFont.h"

#include <QPainter>

using namespace GraphGeometry;

namespace {
const QColor kBackground(0xF6, 0xF6, 0xF6);
const QColor kGrid(0xD3, 0xD5, 0xC7);
const QColor kLineShadow(0xC3, 0xC7, 0xC7);
const QColor kDotShadow(0xE1, 0xE1, 0xE1);
const QColor kArrowShadow(0x8F, 0x8F, 0x8F);
const QColor kArrow(0xFF, 0x00, 0x00);

QColor toColor(Rgb rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }
int truncated(double value) { return static_cast<int>(value); }

const QFont& labelFont() {
  static const QFont font = designFont(QStringLiteral("Times new roman"), 9);
  return font;
}
}  // namespace

GraphPainter::GraphPainter(QImage& image, const GraphOptions& options)
    : image_(image), options_(options), pen_(image) {}

QColor GraphPainter::lineColour(int row) const {
  return options_.color ? toColor(GraphGeometry::lineColour(row)) : QColor(Qt::black);
}

void GraphPainter::DrawWhite(QSize size) {
  pen_.setColor(kBackground);
  pen_.fillRoundRect(QRect(1, 1, size.width() - 1, size.height() - 1), QSize(8, 8));
}

void GraphPainter::DrawGrid(QSize size) {
  DrawWhite(size);
  pen_.setColor(kGrid);
  pen_.setSize(1, 1);
  for (int row : gridRows(options_.gridStep, size.height())) pen_.line({30, row}, {size.width(), row});
  for (int x = kFirstSlotX; x < size.width(); x += kSlotPitch) pen_.line({x, 10}, {x, size.height() - 10});
}

void GraphPainter::shadowBar(int x, int shadowBottom, double p) {
  if (!options_.shadow) return;
  pen_.setColor(kLineShadow);
  pen_.setSize(3, 3);
  pen_.line({x + 2, shadowBottom}, {x + 2, truncated(shadowBottom - p)});
}

void GraphPainter::risingBar(int x, double p) {
  pen_.setSize(2, 1);
  for (int y = kBaseline; y >= 109 - p; --y) {
    pen_.setColor(lineColour(y));
    pen_.point({x, y});
  }
}

void GraphPainter::fallingBar(int x, double p) {
  pen_.setSize(2, 1);
  for (int y = truncated(109 - p); y <= kBaseline; ++y) {
    pen_.setColor(lineColour(y));
    pen_.point({x, y});
  }
}

// One step of one pixel across for each column between the two slots: each step's shadow first, so
// that a later shadow step may cover an earlier line step, as the drop shadow of a real line would.
void GraphPainter::connection(int segment, double m, double t, int& d) {
  const int c = kSlotPitch * segment;
  for (int j = 1; j <= kSlotPitch; ++j) {
    const int y = options_.straight ? straightStepRow(m, t, j) : curvedStepRow(m, t, j);
    if (options_.shadow) {
      const int shadowX = options_.straight ? c + j + 30 : c + j + 29;
      pen_.setColor(kLineShadow);
      pen_.setSize(3, 3);
      pen_.line({shadowX, d}, {shadowX + 1, y});
    }
    pen_.setColor(lineColour(y));
    pen_.setSize(2, 1);
    pen_.line({c + j + 28, d - 1}, {c + j + 29, y - 1});
    d = y;
  }
}

void GraphPainter::GraphIt(Kind kind, const ResultsSeries::Series& values, int n) {
  if (n <= 0) return;
  const EntryWindow shown = entryWindow(n);
  const Plot plot{values, shown.first, shown.filled, scaleFactor(kind)};
  const int last = shown.filled - 2;
  auto v = [&](int slot) { return plot.value(slot); };
  auto p = [&](int slot) { return plot.height(slot); };

  if (options_.ticks && options_.shadow) dotShadows(plot);

  int d = 0;  // the row the line has reached
  if (qualifiesForEndBar(v(0))) {
    d = truncated(kBaseline - p(0));
    shadowBar(slotColumn(0), kBaseline, p(0));
    risingBar(slotColumn(0), p(0));
  }
  if (v(0) < 0) DrawPlus(-1);

  for (int i = 0; i <= last; ++i) {
    const double m = p(i);
    const double t = p(i + 1);
    if (missingForLine(v(i))) {
      if (!missingForLine(v(i + 1))) {
        shadowBar(slotColumn(i + 1), kBaseline, t);
        risingBar(slotColumn(i + 1), t);
        d = truncated(kBaseline - t);
      } else if (v(i + 1) < 0) {
        DrawPlus(i);
      }
    } else if (missingForLine(v(i + 1))) {
      shadowBar(slotColumn(i), kBaseline, m);
      fallingBar(slotColumn(i), m);
      d = truncated(kBaseline - t);
      if (v(i + 1) < 0) DrawPlus(i);
    } else {
      connection(i, m, t, d);
    }
  }

  // The newest entry stands on a bar of its own; its shadow starts one row lower than the others.
  if (qualifiesForEndBar(v(last + 1))) {
    shadowBar(slotColumn(last + 1), kBaseline + 1, p(last + 1));
    risingBar(slotColumn(last + 1), p(last + 1));
  }

  pen_.setColor(Qt::black);
  pen_.setSize(1, 1);
  pen_.line({29, kBaseline}, {kWidth, kBaseline});
  // Shadows and dot shadows that fell below the baseline are wiped off.
  pen_.setColor(kBackground);
  pen_.fillRect(QRect(28, kBaseline + 1, 597, 120));

  if (options_.ticks) tickDots(plot);
  if (textRatio_ > 1) {
    image_ = image_.scaled(image_.size() * textRatio_, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    image_.setDevicePixelRatio(textRatio_);
  }
  labels(kind, shown.first);
}

// Each dot's shadow lies 3 pixels right of and 2 below the dot, under the line.
void GraphPainter::dotShadows(const Plot& plot) {
  pen_.setColor(kDotShadow);
  for (int s = 0; s < plot.filled; ++s) pen_.fillOval(QRect(slotX(s), truncated(100 - plot.height(s) + 9), 6, 6));
}

// Dots centred on the points, over everything but the texts; those of entries off the scale fall
// outside the canvas.
void GraphPainter::tickDots(const Plot& plot) {
  for (int s = 0; s < plot.filled; ++s) {
    const double p = plot.height(s);
    const QRect dot(slotX(s) - 3, truncated(100 - p + 7), 6, 6);
    pen_.setColor(options_.color ? toColor(dotColour(p)) : QColor(Qt::black));
    pen_.fillOval(dot);
    pen_.setColor(Qt::black);
    pen_.frameOval(dot);
  }
}

// The texts, each placed by the left end of its baseline; they are the last layer.
void GraphPainter::labels(Kind kind, int first) {
  QPainter g(&image_);
  g.setPen(Qt::black);
  g.setFont(labelFont());
  // The numbers of the entries in slots 9, 19 and 29, a little left of their points.
  for (int k = 1; k <= 3; ++k) g.drawText(QPoint(slotX(10 * k - 1) - 5, 119), QString::number(first + 10 * k));
  if (kind == Kind::Time) {
    for (int k = 0; k < 5; ++k) g.drawText(QPoint(11, 13 + 20 * k), QString::number(2 * k) + QLatin1Char('m'));
    g.drawText(QPoint(8, 113), QStringLiteral("10m"));
  } else {
    g.drawText(QPoint(10, 13), QStringLiteral("100"));
    g.drawText(QPoint(15, 63), QStringLiteral("50"));
    g.drawText(QPoint(21, 113), QStringLiteral("0"));
  }
}

void GraphPainter::DrawPlus(int i) {
  const int x = slotColumn(i + 1);
  auto arrow = [this, x](int dx, int dy, QColor colour) {
    pen_.setColor(colour);
    pen_.setSize(2, 1);
    pen_.line({x + dx, 108 + dy}, {x + dx, 97 + dy});
    pen_.setSize(1, 1);
    pen_.line({x + dx, 108 + dy}, {x + dx - 4, 104 + dy});
    pen_.line({x + dx - 1, 106 + dy}, {x + dx - 3, 104 + dy});
    pen_.line({x + dx + 1, 108 + dy}, {x + dx + 5, 104 + dy});
    pen_.line({x + dx + 2, 106 + dy}, {x + dx + 4, 104 + dy});
  };
  // The shadow lies 2 pixels right and 1 down; the arrow is drawn whatever the shadow option says.
  arrow(2, 1, kArrowShadow);
  arrow(0, 0, options_.color ? kArrow : QColor(Qt::black));
}
