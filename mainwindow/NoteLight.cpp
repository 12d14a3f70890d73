#include "mainwindow/NoteLight.h"

#include "mainwindow/Window1.h"

#include <QKeyEvent>

NoteLight::NoteLight(Window1* window, QWidget* parent, int index)
    : PressClaiming<QRadioButton>(parent), window_(window), index_(index) {
  setFocusPolicy(Qt::TabFocus);
}

bool NoteLight::pressDown(QPoint) {
  window_->NoteLight_MouseDown(index_);
  return true;
}

void NoteLight::pressUp(QPoint) { window_->NoteLight_MouseUp(index_); }

// Return held on the focused light is a press held on it: the note sounds until it is let go.
void NoteLight::keyPressEvent(QKeyEvent* event) {
  if (!isActivationKey(event)) {
    event->ignore();
    return;
  }
  if (!event->isAutoRepeat()) pressDown(QPoint());
}

void NoteLight::keyReleaseEvent(QKeyEvent* event) {
  if (!isActivationKey(event)) {
    event->ignore();
    return;
  }
  if (!event->isAutoRepeat()) pressUp(QPoint());
}
