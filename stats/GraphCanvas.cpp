/*
 * A widget that hands its painting, its mouse moves and the mouse leaving to handlers set from
 * outside, tagging each call with the index it was built with.
 */
#include "stats/GraphCanvas.h"

#include <QMouseEvent>
#include <QPainter>

GraphCanvas::GraphCanvas(int index, QWidget* parent) : QWidget(parent), index_(index) {
  // The read-out follows the mouse without a button held.
  setMouseTracking(true);
}

void GraphCanvas::paintEvent(QPaintEvent*) {
  if (!onPaint) return;
  QPainter painter(this);
  onPaint(index_, painter);
}

void GraphCanvas::mouseMoveEvent(QMouseEvent* event) {
  const QPointF p = event->position();
  if (onMouseMove) onMouseMove(index_, static_cast<int>(p.x()), static_cast<int>(p.y()));
}

void GraphCanvas::leaveEvent(QEvent*) {
  if (onMouseExit) onMouseExit(index_);
}
