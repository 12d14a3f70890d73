#pragma once

#include "engine/GraphGeometry.h"
#include "engine/ResultsSeries.h"
#include "stats/PixelPen.h"

#include <QImage>
#include <QSize>

// The drawing options of the statistics window, as its option controls stand when a graph paints.
struct GraphOptions {
  double gridStep = 20;  // value units between grid lines; 0 draws no grid
  bool ticks = false;
  bool color = true;
  bool shadow = true;
  bool straight = false;
};

// Paints one statistics graph into an image, layer by layer: the background and grid, then the line
// with its shadow, bars, arrows and dots, then the baseline, entry numbers and scale labels. Pixels
// it does not paint keep what the image held (the canvas shows its window's backdrop there).
class GraphPainter {
 public:
  GraphPainter(QImage& image, const GraphOptions& options);

  // For a screen of a higher pixel ratio: before the texts, the image is enlarged to `ratio` device
  // pixels for each of its pixels, so the pixel layers keep their exact shapes and the texts are
  // drawn sharp at the screen's resolution. At 1 (the default) nothing is enlarged.
  void setTextRatio(qreal ratio) { textRatio_ = ratio; }

  // Background and grid; `size` is that of the first graph, which all four share.
  void DrawGrid(QSize size);
  // Background only.
  void DrawWhite(QSize size);
  // The data layers of the first n entries of `values`, the newest 30 of them shown.
  void GraphIt(GraphGeometry::Kind kind, const ResultsSeries::Series& values, int n);
  // The arrow for an entry beyond the bottom of the scale, in slot i + 1.
  void DrawPlus(int i);

 private:
  QColor lineColour(int row) const;
  // A vertical bar from the baseline up to height p at column x, under its 3 × 3 shadow from row
  // `shadowBottom`. Rising bars are drawn from the baseline up, falling ones from the top down.
  void shadowBar(int x, int shadowBottom, double p);
  void risingBar(int x, double p);
  void fallingBar(int x, double p);
  void connection(int segment, double m, double t, int& d);
  // The entries shown: slot s holds values[first + s], plotted at height value × f.
  struct Plot {
    const ResultsSeries::Series& values;
    int first;
    int filled;
    double f;
    double value(int slot) const { return values[first + slot]; }
    double height(int slot) const { return value(slot) * f; }
  };
  void dotShadows(const Plot& plot);
  void tickDots(const Plot& plot);
  void labels(GraphGeometry::Kind kind, int first);

  QImage& image_;
  GraphOptions options_;
  qreal textRatio_ = 1;
  PixelPen pen_;
};
