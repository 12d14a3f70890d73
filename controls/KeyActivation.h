#pragma once

#include <QKeyEvent>
#include <QWidget>

// Whether a key operates `control`, the widget with the keyboard focus, as a click would: Return or
// Enter (space is the main window's Play key everywhere), once the user has moved the focus with
// the keyboard, so that the focus is shown. Until then, and on any other control, Return presses
// the window's default button as it always has.
inline bool operatesFocusedControl(const QWidget* control, const QKeyEvent* event) {
  const bool activationKey = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
                             !(event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier));
  return activationKey && control->window()->testAttribute(Qt::WA_KeyboardFocusChange);
}
