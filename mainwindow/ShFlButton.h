#pragma once

#include "controls/PictureCanvas.h"

// The sharp/flat switch: a picture of two halves, sharps on the left and flats on the right. Its face
// shows the spelling chosen and, while the button is held, the half under the pointer pressed. A
// release over a half chooses that spelling (again, if it is chosen already) and raises action().
// From the keyboard: Return chooses the other spelling, the left and right arrows choose sharps and flats.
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

  // Chooses a spelling as a release over its half does.
  void choose(Half half);

 signals:
  void action();

 protected:
  bool pressDown(QPoint p) override;
  void pressDrag(QPoint p) override;
  void pressUp(QPoint p) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void showPressed(Half half);  // the resting face when no half is pressed
  void showResting();

  int state_ = 0;
};
