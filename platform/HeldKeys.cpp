#include "platform/HeldKeys.h"

#include <QCoreApplication>
#include <QKeyEvent>

HeldKeys& HeldKeys::instance() {
  static HeldKeys keys;
  return keys;
}

void HeldKeys::install() {
  static bool installed = false;
  if (installed || !QCoreApplication::instance()) return;
  installed = true;
  QCoreApplication::instance()->installEventFilter(&instance());
}

bool HeldKeys::allHeld(std::initializer_list<int> qtKeys) const {
  for (int k : qtKeys)
    if (!held_.contains(k)) return false;
  return true;
}

void HeldKeys::setHeldForTests(int qtKey, bool held) {
  if (held)
    held_.insert(qtKey);
  else
    held_.remove(qtKey);
}

bool HeldKeys::eventFilter(QObject* watched, QEvent* event) {
  // Each key event passes the filter once per receiver in its propagation chain; the set makes
  // the repeats harmless.
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    if (!keyEvent->isAutoRepeat()) setHeldForTests(keyEvent->key(), event->type() == QEvent::KeyPress);
  } else if (event->type() == QEvent::ApplicationDeactivate) {
    held_.clear();  // releases made in another application never reach us
  }
  return QObject::eventFilter(watched, event);
}
