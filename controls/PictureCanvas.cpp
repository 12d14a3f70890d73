#include "controls/PictureCanvas.h"

#include <QMouseEvent>
#include <QPainter>

PictureCanvas::PictureCanvas(QWidget* parent) : QWidget(parent) {}

void PictureCanvas::setBackdrop(PictureRef picture) {
  backdrop_ = std::move(picture);
  update();
}

void PictureCanvas::setFillColor(QColor color) {
  fill_ = color;
  update();
}

void PictureCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (fill_.isValid()) painter.fillRect(rect(), fill_);
  if (backdrop_) backdrop_->draw(painter, QPoint(0, 0));
}

void PictureCanvas::mousePressEvent(QMouseEvent* event) {
  pressClaimed_ = onMouseDown && onMouseDown(event->position().toPoint());
  if (pressClaimed_)
    event->accept();
  else
    event->ignore();
}

void PictureCanvas::mouseMoveEvent(QMouseEvent* event) {
  if (pressClaimed_ && onMouseDrag) onMouseDrag(event->position().toPoint());
}

void PictureCanvas::mouseReleaseEvent(QMouseEvent* event) {
  if (!pressClaimed_) return;
  pressClaimed_ = false;
  if (onMouseUp) onMouseUp(event->position().toPoint());
}
