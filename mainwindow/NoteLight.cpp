#include "mainwindow/NoteLight.h"

#include "mainwindow/Window1.h"

#include <QMouseEvent>

NoteLight::NoteLight(Window1* window, QWidget* parent, int index)
    : QRadioButton(parent), window_(window), index_(index) {
  setFocusPolicy(Qt::NoFocus);
}

void NoteLight::mousePressEvent(QMouseEvent* event) {
  event->accept();
  window_->NoteLight_MouseDown(index_);
}

void NoteLight::mouseMoveEvent(QMouseEvent* event) { event->accept(); }

void NoteLight::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  window_->NoteLight_MouseUp(index_);
}

void NoteLight::keyPressEvent(QKeyEvent* event) { event->ignore(); }
