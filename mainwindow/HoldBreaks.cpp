#include "mainwindow/HoldBreaks.h"

#include <QApplication>
#include <QEvent>
#include <QWindow>

HoldBreaks::HoldBreaks(QWidget* window, std::function<void()> onBreak) : window_(window), onBreak_(std::move(onBreak)) {}

HoldBreaks::~HoldBreaks() { setArmed(false); }

void HoldBreaks::setArmed(bool armed) {
  if (armed == armed_) return;
  armed_ = armed;
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (!app) return;
  if (!armed) {
    app->removeEventFilter(this);
    disconnect(focusWatch_);
    return;
  }
  app->installEventFilter(this);
  focusWatch_ = connect(app, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (now && window_ && now->window() != window_) onBreak_();
  });
}

bool HoldBreaks::isTheWindow(const QObject* object) const {
  return window_ && (object == window_ || object == window_->windowHandle());
}

bool HoldBreaks::breaksPress(QObject* watched, const QEvent* event) const {
  switch (event->type()) {
    // A window that loses activation gets this together with ActivationChange: one of the two is enough.
    case QEvent::WindowDeactivate:
    case QEvent::WindowBlocked:
    case QEvent::Hide:
    case QEvent::UngrabMouse:
      return isTheWindow(watched);
    case QEvent::WindowStateChange:
      return watched == window_ && window_->isMinimized();
    case QEvent::Show: {
      // A pop-up takes the mouse for as long as it is open: a menu, a pop-up list.
      const auto* shown = qobject_cast<const QWidget*>(watched);
      return shown && shown->windowType() == Qt::Popup;
    }
    default:
      return false;
  }
}

bool HoldBreaks::eventFilter(QObject* watched, QEvent* event) {
  if (armed_ && breaksPress(watched, event)) onBreak_();
  return false;
}
