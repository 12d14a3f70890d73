#pragma once

#include "controls/IndexedPress.h"

#include <QCheckBox>

// A tick box that only the program sets: presses are reported and never toggle it. The answer
// row's interval and note boxes are of this kind. Tab reaches it, and Return held on it acts as a
// press held on it.
class IndicatorBox : public IndexedPress<QCheckBox> {
  Q_OBJECT
 public:
  IndicatorBox(QWidget* parent, int index);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void releaseKey();

  bool keyHeld_ = false;  // Return is held down on the box
};
