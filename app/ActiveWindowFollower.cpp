#include "app/ActiveWindowFollower.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

void ActiveWindowFollower::install() {
  static QPointer<ActiveWindowFollower> follower;
  if (follower) return;
  follower = new ActiveWindowFollower(qApp);
  qApp->installEventFilter(follower);
}

bool ActiveWindowFollower::eventFilter(QObject* watched, QEvent* event) {
  // A pop-up gets its Hide once the toolkit has taken it off its list of open pop-ups and given the
  // focus back to the window below: nothing later in its closing moves the activation, so the focus
  // is followed at once (while other pop-ups stay open, follow() leaves it to the last to close).
  if (event->type() == QEvent::Hide && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->windowType() == Qt::Popup)
    follow();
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
