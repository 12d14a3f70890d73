#include "mainwindow/IntSelBox.h"

#include "mainwindow/Window1.h"

#include <QMouseEvent>

IntSelBox::IntSelBox(Window1* window, QWidget* parent, int index)
    : QCheckBox(parent), window_(window), index_(index) {
  connect(this, &QCheckBox::toggled, this, [this] { window_->IntSelBox_Action(index_); });
}

void IntSelBox::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  pressClaimed_ = window_->IntSelBox_MouseDown(index_, p.x(), p.y());
  if (pressClaimed_)
    event->accept();
  else
    QCheckBox::mousePressEvent(event);
}

void IntSelBox::mouseMoveEvent(QMouseEvent* event) {
  if (!pressClaimed_) QCheckBox::mouseMoveEvent(event);
}

void IntSelBox::mouseReleaseEvent(QMouseEvent* event) {
  if (!pressClaimed_) return QCheckBox::mouseReleaseEvent(event);
  pressClaimed_ = false;
  const QPoint p = event->position().toPoint();
  window_->IntSelBox_MouseUp(index_, p.x(), p.y());
}
