#include "controls/PictureCanvas.h"

#include "controls/FocusFrame.h"

#include <QPainter>

PictureCanvas::PictureCanvas(QWidget* parent) : PressClaiming<QWidget>(parent) {}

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
  if (onPaint) onPaint(painter);
  drawKeyboardFocus(this, painter, rect());
}

bool PictureCanvas::pressDown(QPoint p) { return onMouseDown && onMouseDown(p); }

void PictureCanvas::pressDrag(QPoint p) {
  if (onMouseDrag) onMouseDrag(p);
}

void PictureCanvas::pressUp(QPoint p) {
  if (onMouseUp) onMouseUp(p);
}

QWidget* PictureCanvas::pressTargetBeneath(QPoint p) { return onPressBeneath ? onPressBeneath(p) : nullptr; }
