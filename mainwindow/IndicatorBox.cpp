#include "mainwindow/IndicatorBox.h"

#include <QMouseEvent>

IndicatorBox::IndicatorBox(QWidget* parent, int index) : QCheckBox(parent), index_(index) {
  setFocusPolicy(Qt::NoFocus);
}

void IndicatorBox::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (onPress) onPress(index_);
}

void IndicatorBox::mouseMoveEvent(QMouseEvent* event) { event->accept(); }

void IndicatorBox::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (onRelease) onRelease(index_);
}

void IndicatorBox::keyPressEvent(QKeyEvent* event) { event->ignore(); }
