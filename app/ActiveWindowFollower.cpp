#include "app/ActiveWindowFollower.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

void ActiveWindowFollower::install() {
  static QPointer<ActiveWindowFollower> follower;
  if (follower) return;
  follower = new ActiveWindowFollower(qApp);
  qApp->installEventFilter(follower);
}

bool ActiveWindowFollower::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Hide && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->windowType() == Qt::Popup)
    // Once the toolkit has finished closing it.
    QTimer::singleShot(0, this, &ActiveWindowFollower::follow);
  return false;
}

void ActiveWindowFollower::follow() {
  if (QApplication::activePopupWidget()) return;
  QWindow* focus = QGuiApplication::focusWindow();
  if (!focus) return;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->windowHandle() != focus || !top->isVisible()) continue;
    if (QApplication::activeWindow() != top) QApplication::setActiveWindow(top);
    return;
  }
}
