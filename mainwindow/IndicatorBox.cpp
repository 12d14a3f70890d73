#include "mainwindow/IndicatorBox.h"

#include "controls/KeyActivation.h"

#include <QKeyEvent>

IndicatorBox::IndicatorBox(QWidget* parent, int index) : IndexedPress<QCheckBox>(parent, index) {
  setFocusPolicy(Qt::TabFocus);
}

// Return held on the focused box is a press held on it; no key ever toggles it.
void IndicatorBox::keyPressEvent(QKeyEvent* event) {
  if (!operatesFocusedControl(this, event)) {
    event->ignore();
    return;
  }
  if (event->isAutoRepeat() || keyHeld_) return;
  keyHeld_ = pressDown(QPoint());
}

void IndicatorBox::keyReleaseEvent(QKeyEvent* event) {
  if (!operatesFocusedControl(this, event)) {
    event->ignore();
    return;
  }
  if (!event->isAutoRepeat()) releaseKey();
}

// The focus may leave while Return is held (Tab, another window): the release would go elsewhere,
// so the press ends here.
void IndicatorBox::focusOutEvent(QFocusEvent* event) {
  releaseKey();
  IndexedPress<QCheckBox>::focusOutEvent(event);
}

void IndicatorBox::releaseKey() {
  if (!keyHeld_) return;
  keyHeld_ = false;
  pressUp(QPoint());
}
