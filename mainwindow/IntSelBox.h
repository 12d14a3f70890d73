#pragma once

#include "controls/PressClaiming.h"

#include <QCheckBox>

class Window1;

// One of the twelve interval-size boxes. A click does not toggle it by itself: the window toggles it
// only when the release lies inside the 14 × 14 square of the box.
class IntSelBox : public PressClaiming<QCheckBox> {
  Q_OBJECT
 public:
  IntSelBox(Window1* window, QWidget* parent, int index);
  int index() const { return index_; }

 protected:
  bool pressDown(QPoint p) override;
  void pressUp(QPoint p) override;
  // Return on the focused box is a click on it.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  Window1* window_;
  int index_;
};
