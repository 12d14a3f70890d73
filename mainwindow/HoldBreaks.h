#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

// What takes the mouse from a window in the middle of a press, so that the press's release never
// reaches it: the window deactivated, minimised or hidden, a modal window blocking it, a menu or
// another pop-up opening (the Help menu by Alt+H), the focus going to another window, the mouse
// grab lost. While armed, each of these calls onBreak. It watches the whole application, so it is
// armed only while something is held.
class HoldBreaks : public QObject {
 public:
  HoldBreaks(QWidget* window, std::function<void()> onBreak);
  ~HoldBreaks() override;

  void setArmed(bool armed);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool isTheWindow(const QObject* object) const;
  bool breaksPress(QObject* watched, const QEvent* event) const;

  QPointer<QWidget> window_;
  std::function<void()> onBreak_;
  bool armed_ = false;
  QMetaObject::Connection focusWatch_;
};
