/*
 * A sunken vertical line frame that keeps its column index.
 */
#include "mainwindow/Separator1.h"

Separator1::Separator1(QWidget* parent, int index) : QFrame(parent), index_(index) {
  setFrameShape(QFrame::VLine);
  setFrameShadow(QFrame::Sunken);
}
