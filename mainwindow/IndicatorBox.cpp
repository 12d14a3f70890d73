#include "mainwindow/IndicatorBox.h"

#include <QKeyEvent>

IndicatorBox::IndicatorBox(QWidget* parent, int index) : PressClaiming<QCheckBox>(parent), index_(index) {
  setFocusPolicy(Qt::NoFocus);
}

bool IndicatorBox::pressDown(QPoint) {
  if (onPress) onPress(index_);
  return true;
}

void IndicatorBox::pressUp(QPoint) {
  if (onRelease) onRelease(index_);
}

void IndicatorBox::keyPressEvent(QKeyEvent* event) { event->ignore(); }
