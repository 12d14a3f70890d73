#include "mainwindow/IntSelBox.h"

#include "controls/KeyActivation.h"

void IntSelBox::keyPressEvent(QKeyEvent* event) {
  if (!operatesFocusedControl(this, event) || !isEnabled()) {
    event->ignore();
    return;
  }
  const QPoint middleOfTheBox(7, 7);
  if (!event->isAutoRepeat() && pressDown(middleOfTheBox)) pressUp(middleOfTheBox);
}
