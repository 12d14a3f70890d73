#include "controls/FocusFrame.h"

#include <QPainter>
#include <QPalette>
#include <QWidget>

void drawKeyboardFocus(const QWidget* widget, QPainter& painter, const QRect& rect) {
  if (!widget->hasFocus() || !widget->window()->testAttribute(Qt::WA_KeyboardFocusChange)) return;
  // The outline the style gives a focused pop-up or field: the highlight colour, just inside the edge.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(widget->palette().color(QPalette::Highlight), 1.5));
  painter.drawRoundedRect(QRectF(rect).adjusted(0.75, 0.75, -0.75, -0.75), 3, 3);
  painter.restore();
}
