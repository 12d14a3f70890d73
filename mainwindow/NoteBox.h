#pragma once

#include "mainwindow/IndicatorBox.h"

class Window1;

// The tick box under a note column: ticked when the chosen note name is right.
class NoteBox : public IndicatorBox {
  Q_OBJECT
 public:
  NoteBox(Window1* window, QWidget* parent, int index);
};
