#include "mainwindow/NoteLight.h"

#include "mainwindow/Window1.h"

#include <QKeyEvent>

NoteLight::NoteLight(Window1* window, QWidget* parent, int index)
    : PressClaiming<QRadioButton>(parent), window_(window), index_(index) {
  setFocusPolicy(Qt::NoFocus);
}

bool NoteLight::pressDown(QPoint) {
  window_->NoteLight_MouseDown(index_);
  return true;
}

void NoteLight::pressUp(QPoint) { window_->NoteLight_MouseUp(index_); }

void NoteLight::keyPressEvent(QKeyEvent* event) { event->ignore(); }
