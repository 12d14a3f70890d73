#pragma once

#include "mainwindow/IndicatorBox.h"

class Window1;

// The tick box over an interval column: ticked when the chosen interval is right; a press plays the
// note the chosen interval leads to.
class IntBox : public IndicatorBox {
  Q_OBJECT
 public:
  IntBox(Window1* window, QWidget* parent, int index);
};
