#pragma once

#include "engine/ResultsSeries.h"

#include <QPoint>
#include <QRect>
#include <QString>

// Where the mouse read-out of the statistics window goes for one slot of one graph: a marker on the
// entry's point, a line down to the baseline, the entry number under it and a box with the value.
// Positions are window pixels; graph k has its top-left corner at (43, 14 + 136 k).
namespace GraphReadout {

constexpr int kWindowWidth = 690;
constexpr int kBoxHeight = 17;

// The slot a mouse at canvas column x answers for: x = 20 + 20 s … 39 + 20 s, around the slot's point
// (slot 30 is empty).
// Columns 0 … 19, the scale labels, answer for no slot and give -1.
int slotUnder(int x);

struct Placement {
  enum class Action {
    Keep,  // an entry without a time: whatever shows stays as it is
    Hide,  // an empty slot
    Show,
  };
  Action action = Action::Hide;
  QString value;        // "85%", "5 min.", "(14 min.)" beyond ten minutes
  QRect box;            // the dark box behind the value
  QPoint valueAt;       // top-left of the value text
  QPoint marker;        // top-left of the 7 × 7 marker circle
  QPoint lineFrom;      // the line from the point down to the baseline
  QPoint lineTo;
  QPoint numberAt;      // top-left of the entry number, just under the baseline
  QString number;       // the entry's number as the user counts, from 1
};

// The read-out of `slot` on graph `graph` (0 … 3) for the series as it is now.
Placement place(int graph, int slot, const ResultsSeries& results);

}  // namespace GraphReadout
