#include "controls/ShapeWidget.h"

#include <QPainter>

#include <algorithm>

ShapeWidget::ShapeWidget(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeWidget::setFill(QColor color) {
  fill_ = color;
  update();
}

void ShapeWidget::setBorder(QColor color, int width) {
  border_ = color;
  borderWidth_ = width;
  update();
}

void ShapeWidget::setCornerSize(int width, int height) {
  cornerWidth_ = width;
  cornerHeight_ = height;
  update();
}

void ShapeWidget::setLine(QPoint from, QPoint to) {
  // The box holds both end pixels whichever way the line runs (QRect::normalized would drop one
  // row or column of a line drawn upwards or leftwards).
  const QRect box(QPoint(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                  QPoint(std::max(from.x(), to.x()), std::max(from.y(), to.y())));
  setGeometry(box);
  from_ = from - box.topLeft();
  to_ = to - box.topLeft();
}

void ShapeWidget::paintEvent(QPaintEvent*) {
  if (width() <= 0 || height() <= 0) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, kind_ != Kind::Line);
  if (kind_ == Kind::Line) {
    painter.setPen(QPen(border_.isValid() ? border_ : Qt::black, 1));
    painter.drawLine(from_, to_);
    return;
  }
  const qreal inset = borderWidth_ / 2.0;
  const QRectF box = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
  painter.setPen(borderWidth_ > 0 ? QPen(border_, borderWidth_) : QPen(Qt::NoPen));
  painter.setBrush(fill_.isValid() ? QBrush(fill_) : QBrush(Qt::NoBrush));
  if (kind_ == Kind::Oval)
    painter.drawEllipse(box);
  else
    painter.drawRoundedRect(box, cornerWidth_ / 2.0, cornerHeight_ / 2.0);
}
