#pragma once

#include <QCheckBox>

#include <functional>

// A tick box that only the program sets: presses go to the owner's callbacks and never toggle it.
// The answer row's interval and note boxes are of this kind.
class IndicatorBox : public QCheckBox {
  Q_OBJECT
 public:
  IndicatorBox(QWidget* parent, int index);
  int index() const { return index_; }

  std::function<void(int index)> onPress;
  std::function<void(int index)> onRelease;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int index_;
};
