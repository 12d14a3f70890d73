#pragma once

#include "mainwindow/IndicatorBox.h"

// The tick box under a note column: ticked when the chosen note name is right.
class NoteBox : public IndicatorBox {
  Q_OBJECT
 public:
  using IndicatorBox::IndicatorBox;
};
