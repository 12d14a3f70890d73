#pragma once

#include <QMouseEvent>
#include <QPoint>

// The press rule of the controls that handle a press themselves. pressDown() decides whether the
// control keeps a press of the left button; a kept press brings its drags (pressDrag) and its
// release (pressUp) to the same control wherever the pointer goes, and a press not kept is ignored,
// so it goes on to the widget that holds this one. Points are whole pixels truncated toward zero,
// so a release at x = 13.7 lies at 13, and "inside" means strictly inside.
template <class Base>
class PressClaiming : public Base {
 public:
  using Base::Base;

  static QPoint eventPoint(const QMouseEvent* event) {
    const QPointF p = event->position();
    return QPoint(static_cast<int>(p.x()), static_cast<int>(p.y()));
  }

  // 0 < x < width and 0 < y < height.
  bool strictlyInside(QPoint p) const {
    return p.x() > 0 && p.x() < this->width() && p.y() > 0 && p.y() < this->height();
  }

 protected:
  virtual bool pressDown(QPoint p) = 0;
  virtual void pressDrag(QPoint) {}
  virtual void pressUp(QPoint) {}
  bool pressKept() const { return kept_; }

  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) {
      // Another button during a kept press changes nothing; on its own it is not taken.
      event->setAccepted(kept_);
      return;
    }
    kept_ = pressDown(eventPoint(event));
    event->setAccepted(kept_);
  }

  void mouseMoveEvent(QMouseEvent* event) override {
    event->setAccepted(kept_);
    if (kept_) pressDrag(eventPoint(event));
  }

  void mouseReleaseEvent(QMouseEvent* event) override {
    event->setAccepted(kept_);
    if (!kept_ || event->button() != Qt::LeftButton) return;
    kept_ = false;
    pressUp(eventPoint(event));
  }

  void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }

 private:
  bool kept_ = false;
};
