#pragma once

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPoint>
#include <QPointer>
#include <QWidget>

// The press rule of the controls that handle a press themselves. pressDown() decides whether the
// control keeps a press of the left button; a kept press brings its drags (pressDrag) and its
// release (pressUp) to the same control wherever the pointer goes, and a press not kept is ignored,
// so it goes on to the widget that holds this one. Points are whole pixels truncated toward zero,
// so a release at x = 13.7 lies at 13, and "inside" means strictly inside.
//
// A control lying over other controls can name, through pressTargetBeneath(), the one a press it
// does not keep goes on to instead; when that one takes the press, its drags and its release follow
// it there.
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
  // The control beneath that a press not kept at p goes on to; none by default.
  virtual QWidget* pressTargetBeneath(QPoint) { return nullptr; }

  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) {
      // Another button during a kept press changes nothing; on its own it is not taken.
      event->setAccepted(kept_ || passedTo_);
      return;
    }
    // A new press starts afresh: the release of an earlier one may never have come (the window
    // lost the mouse), and must not take this press's release away to where that one went.
    passedTo_ = nullptr;
    kept_ = pressDown(eventPoint(event));
    if (!kept_ && passOn(event, pressTargetBeneath(eventPoint(event)))) return;
    event->setAccepted(kept_);
  }

  void mouseMoveEvent(QMouseEvent* event) override {
    if (passedTo_) {
      forward(event, passedTo_);
      return;
    }
    event->setAccepted(kept_);
    if (kept_) pressDrag(eventPoint(event));
  }

  void mouseReleaseEvent(QMouseEvent* event) override {
    if (passedTo_ && event->button() == Qt::LeftButton) {
      const QPointer<QWidget> target = passedTo_;
      passedTo_ = nullptr;
      forward(event, target);
      return;
    }
    event->setAccepted(kept_ || passedTo_);
    if (!kept_ || event->button() != Qt::LeftButton) return;
    kept_ = false;
    pressUp(eventPoint(event));
  }

  void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }

 private:
  // Sends the press to target; true when target took it, which makes it the receiver of what follows.
  bool passOn(QMouseEvent* event, QWidget* target) {
    if (!target) return false;
    QMouseEvent press(QEvent::MouseButtonPress, target->mapFromGlobal(this->mapToGlobal(event->position())), event->scenePosition(),
                      event->globalPosition(), event->button(), event->buttons(), event->modifiers());
    QCoreApplication::sendEvent(target, &press);
    if (!press.isAccepted()) return false;
    passedTo_ = target;
    event->accept();
    return true;
  }

  void forward(QMouseEvent* event, QWidget* target) {
    event->accept();
    if (!target) return;  // the control that took the press is gone
    QMouseEvent copy(event->type(), target->mapFromGlobal(this->mapToGlobal(event->position())), event->scenePosition(),
                     event->globalPosition(), event->button(), event->buttons(), event->modifiers());
    QCoreApplication::sendEvent(target, &copy);
  }

  bool kept_ = false;
  QPointer<QWidget> passedTo_;
};
