#pragma once

#include "controls/IndexedPress.h"

#include <QCheckBox>

// One of the twelve interval-size boxes. A click does not toggle it by itself: its owner toggles it
// only when the release lies inside the 14 × 14 square of the box.
class IntSelBox : public IndexedPress<QCheckBox> {
  Q_OBJECT
 public:
  using IndexedPress<QCheckBox>::IndexedPress;

 protected:
  // Return on the focused box is a click in the middle of its square.
  void keyPressEvent(QKeyEvent* event) override;
};
