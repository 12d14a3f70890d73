#pragma once

#include "controls/PictureCanvas.h"

// The sharp/flat switch: a picture of two halves, sharps on the left and flats on the right. Its face
// shows the spelling chosen and, while the button is held, the half under the pointer pressed. A
// release over a half chooses that spelling (again, if it is chosen already) and raises action().
class ShFlButton : public PictureCanvas {
  Q_OBJECT
  Q_PROPERTY(int State READ State)
 public:
  enum class Half { None, Sharps, Flats };

  explicit ShFlButton(QWidget* parent = nullptr);

  // 1 while sharps are chosen, 0 while flats are.
  int State() const { return state_; }

  // The half at x in the switch's own coordinates: sharps 1 to 14, flats 15 to 28.
  static Half halfAt(int x);

 signals:
  void action();

 protected:
  bool pressDown(QPoint p) override;
  void pressDrag(QPoint p) override;
  void pressUp(QPoint p) override;

 private:
  void showPressed(Half half);  // the resting face when no half is pressed
  void showResting();

  int state_ = 0;
};
