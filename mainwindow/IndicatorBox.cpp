#include "mainwindow/IndicatorBox.h"

#include <QKeyEvent>

IndicatorBox::IndicatorBox(QWidget* parent, int index) : PressClaiming<QCheckBox>(parent), index_(index) {
  setFocusPolicy(Qt::TabFocus);
}

bool IndicatorBox::pressDown(QPoint) {
  if (onPress) onPress(index_);
  return true;
}

void IndicatorBox::pressUp(QPoint) {
  if (onRelease) onRelease(index_);
}

// Return held on the focused box is a press held on it; no key ever toggles it.
void IndicatorBox::keyPressEvent(QKeyEvent* event) {
  if (!operatesFocusedControl(this, event)) {
    event->ignore();
    return;
  }
  if (!event->isAutoRepeat()) pressDown(QPoint());
}

void IndicatorBox::keyReleaseEvent(QKeyEvent* event) {
  if (!operatesFocusedControl(this, event)) {
    event->ignore();
    return;
  }
  if (!event->isAutoRepeat()) pressUp(QPoint());
}
