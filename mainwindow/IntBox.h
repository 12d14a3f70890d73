#pragma once

#include "mainwindow/IndicatorBox.h"

// The tick box over an interval column: ticked when the chosen interval is right; a press plays the
// note the chosen interval leads to.
class IntBox : public IndicatorBox {
  Q_OBJECT
 public:
  using IndicatorBox::IndicatorBox;
};
