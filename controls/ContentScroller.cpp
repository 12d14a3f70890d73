#include "controls/ContentScroller.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>

namespace {

// Moves the bar so that the span [start, start + length) lies in the view, or begins it.
void bringIntoView(QScrollBar* bar, int start, int length, int view) {
  if (start < bar->value() || length > view) {
    bar->setValue(start);
  } else if (start + length > bar->value() + view) {
    bar->setValue(start + length - view);
  }
}

}  // namespace

ContentScroller::ContentScroller(QWidget* content, QWidget* parent, QSize windowSizeBefore)
    : QScrollArea(parent), windowSizeBefore_(windowSizeBefore) {
  setObjectName(QStringLiteral("ContentScroller"));
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::NoFocus);
  // Content that follows its window's size (a minimum, no maximum) goes on doing so; designed content
  // of fixed size keeps it.
  setWidgetResizable(content->minimumSize() != content->maximumSize());
  setWidget(content);
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (now && widget() && widget()->isAncestorOf(now)) showControl(now);
  });
}

void ContentScroller::showControl(const QWidget* control) {
  const QRect at(control->mapTo(widget(), QPoint(0, 0)), control->size());
  bringIntoView(horizontalScrollBar(), at.x(), at.width(), viewport()->width());
  bringIntoView(verticalScrollBar(), at.y(), at.height(), viewport()->height());
}

QSize ContentScroller::sizeHint() const {
  if (!widget()) return QScrollArea::sizeHint();
  return widgetResizable() ? widget()->sizeHint().expandedTo(widget()->minimumSize()) : widget()->size();
}

// The arrow and page keys scroll a plain scroll area; here they stay the window's, as they were.
void ContentScroller::keyPressEvent(QKeyEvent* event) { event->ignore(); }
