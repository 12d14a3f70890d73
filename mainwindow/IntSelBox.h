#pragma once

#include <QCheckBox>

class Window1;

// One of the twelve interval-size boxes. A click does not toggle it by itself: the window toggles it
// only when the release lies inside the 14 × 14 square of the box.
class IntSelBox : public QCheckBox {
  Q_OBJECT
 public:
  IntSelBox(Window1* window, QWidget* parent, int index);
  int index() const { return index_; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  Window1* window_;
  int index_;
  bool pressClaimed_ = false;
};
