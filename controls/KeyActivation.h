#pragma once

#include <QKeyEvent>

// The key that operates the control with the keyboard focus, as a click would: Return or Enter
// (space is the main window's Play key everywhere). With the focus on no such control, Return
// presses the window's default button.
inline bool isActivationKey(const QKeyEvent* event) {
  return (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
         !(event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier));
}
