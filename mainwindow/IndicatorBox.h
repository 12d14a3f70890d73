#pragma once

#include "controls/KeyActivation.h"
#include "controls/PressClaiming.h"

#include <QCheckBox>

#include <functional>

// A tick box that only the program sets: presses go to the owner's callbacks and never toggle it.
// The answer row's interval and note boxes are of this kind. Tab reaches it, and Return held on it
// acts as a press held on it.
class IndicatorBox : public PressClaiming<QCheckBox> {
  Q_OBJECT
 public:
  IndicatorBox(QWidget* parent, int index);
  int index() const { return index_; }

  std::function<void(int index)> onPress;
  std::function<void(int index)> onRelease;

 protected:
  bool pressDown(QPoint p) override;
  void pressUp(QPoint p) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void releaseKey();

  int index_;
  bool keyHeld_ = false;  // Return is held down on the box
};
