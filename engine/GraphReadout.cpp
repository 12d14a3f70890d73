#include "engine/GraphReadout.h"

#include "engine/GraphGeometry.h"
#include "engine/Scoring.h"

namespace GraphReadout {

namespace {
constexpr int kGraphLeft = 43;       // the graphs' left edge in the window
constexpr int kGraphPitch = 136;     // from one graph's top to the next one's
constexpr int kFirstPointRow = 100;  // window row of value 0 on the top graph, less 20
constexpr int kBoxRightLimit = 687;  // a time box that would cross the window's edge ends here

int boxWidth(const QString& text) { return static_cast<int>(text.size()) * 6 + 15; }
}  // namespace

// A slot answers for the columns from half a pitch left of its point to just short of half a pitch
// right of it.
int slotUnder(int x) {
  constexpr int kFirstColumn = GraphGeometry::slotX(0) - GraphGeometry::kSlotPitch / 2;
  if (x < kFirstColumn) return -1;
  return (x - kFirstColumn) / GraphGeometry::kSlotPitch;
}

Placement place(int graph, int slot, const ResultsSeries& results) {
  Placement placement;
  const GraphGeometry::EntryWindow shown = GraphGeometry::entryWindow(results.Counter1());
  if (slot < 0 || slot >= shown.filled) return placement;

  const int entry = shown.first + slot;
  const double v = GraphGeometry::valuesOf(results, graph)[entry];
  const GraphGeometry::Kind kind = GraphGeometry::kindOf(graph);
  const int x = kGraphLeft + GraphGeometry::slotX(slot) - 3;  // the marker's left edge, 3 pixels left of the point
  const int graphTop = kFirstPointRow + kGraphPitch * graph;
  int y0 = static_cast<int>(graphTop - v * GraphGeometry::scaleFactor(kind));
  int boxTop = y0;

  if (kind == GraphGeometry::Kind::Percentage) {
    placement.value = QString::number(Scoring::roundHalfUp(v)) + QLatin1Char('%');
    placement.box = QRect(x + 3, boxTop, boxWidth(placement.value), kBoxHeight);
  } else {
    if (v >= 601) {
      placement.action = Placement::Action::Keep;
      return placement;
    }
    const QString time = Scoring::formatSec(static_cast<int>(600 - v));
    if (v > -1) {
      placement.value = time;
    } else {
      // Beyond ten minutes: the marker sits on the baseline and the box rises clear of the arrow.
      y0 = graphTop;
      boxTop = y0 - 8;
      placement.value = QLatin1Char('(') + time + QLatin1Char(')');
    }
    const int width = boxWidth(placement.value);
    const int left = width + x + 5 > kWindowWidth ? kBoxRightLimit - width : x + 3;
    placement.box = QRect(left, boxTop, width, kBoxHeight);
  }

  const int baselineRow = graphTop + 24;
  placement.action = Placement::Action::Show;
  placement.valueAt = QPoint(placement.box.left() + 3, boxTop - 1);
  placement.marker = QPoint(x, y0 + 20);
  placement.lineFrom = QPoint(x + 3, y0 + 20);
  placement.lineTo = QPoint(x + 3, baselineRow);
  placement.numberAt = QPoint(x - 2, baselineRow + 1);
  placement.number = QString::number(entry + 1);
  return placement;
}

}  // namespace GraphReadout
