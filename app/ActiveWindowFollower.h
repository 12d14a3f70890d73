#pragma once

#include <QObject>

// Keeps the toolkit's active window the one the window manager gave the focus to.
//
// A window activated while a pop-up (a menu, a pop-up list) is open does not become the active
// window: the toolkit takes the focus change for a late event of the pop-up and ignores it. Once the
// pop-up has closed, the keyboard has the new window while the menu keys (Alt+H, Ctrl+Q) and the
// mouse still go to the old one, until the user changes windows again. After every pop-up that
// closes, this follows the focus to where it really is.
class ActiveWindowFollower : public QObject {
  Q_OBJECT
 public:
  // Installs the follower on the application, once.
  static void install();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  using QObject::QObject;
  static void follow();
};
