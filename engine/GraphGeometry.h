#pragma once

#include "engine/ResultsSeries.h"

#include <vector>

// The arithmetic of the statistics graphs, shared by their drawing and their mouse read-out. A graph
// is 630 × 120 pixels: value 0 on row 110, the top of the scale on row 10, and 30 slots 20 pixels
// apart from x = 30. Every real-to-pixel conversion truncates toward zero.
namespace GraphGeometry {

constexpr int kWidth = 630;
constexpr int kHeight = 120;
constexpr int kBaseline = 110;
constexpr int kSlots = 30;
constexpr int kSlotPitch = 20;   // pixels from one slot to the next
constexpr int kFirstSlotX = 30;  // the position of slot 0
constexpr double kNoTime = 800.0;

// Percentage graphs plot a value as it is; time graphs plot 600 minus seconds at 0.1666 (not 1/6, so
// an instant answer lands at 10.04, just under the top row).
enum class Kind { Percentage, Time };
double scaleFactor(Kind kind);

// The four graphs, top to bottom: scores, times to 100 %, average scores, average times to 100 %.
constexpr int kGraphs = 4;
inline Kind kindOf(int graph) { return graph % 2 == 0 ? Kind::Percentage : Kind::Time; }
const ResultsSeries::Series& valuesOf(const ResultsSeries& results, int graph);

// The entries a graph shows for `counter` recorded ones: the newest 30 at most.
struct EntryWindow {
  int first = 0;   // the entry in slot 0
  int filled = 0;  // slots 0 … filled - 1 hold an entry
};
EntryWindow entryWindow(int counter);

// The position of slot s: the column of its point.
constexpr int slotX(int slot) { return kFirstSlotX + kSlotPitch * slot; }
// The drawing column of slot s: one pixel left of the slot's position.
constexpr int slotColumn(int slot) { return slotX(slot) - 1; }

// An entry without a time (800) or beyond ten minutes (below 0) breaks the line.
inline bool missingForLine(double value) { return value == kNoTime || value < 0; }
// Only an entry on the scale gets the vertical bar at either end of the line.
inline bool qualifiesForEndBar(double value) { return value < 601 && value > -1; }

struct Rgb {
  int red = 0;
  int green = 0;
  int blue = 0;
  bool operator==(const Rgb&) const = default;
};
// The performance colour of a line pixel on row y: green at the top of the scale, red at the baseline.
Rgb lineColour(int row);
// The performance colour of a tick dot at plotted height p; components are kept within 0 … 255.
Rgb dotColour(double height);

// The rows of the horizontal grid lines for a step in value units: step, 2 × step, … above the
// baseline, the last at or above the top (it may lie above the canvas).
std::vector<int> gridRows(double step, int height = kHeight);

// Row of step j (1 … 20) of the connection from height m to height t.
int curvedStepRow(double m, double t, int j);
int straightStepRow(double m, double t, int j);

}  // namespace GraphGeometry
