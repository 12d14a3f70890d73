#pragma once

#include "controls/PressClaiming.h"

#include <QWidget>

class Window1;

// The hit area of one key of the keyboard, lying under the keyboard picture. Key i is MIDI note i + 24.
// Presses reach it through the picture; it keeps each one, so its release comes back to the same key
// wherever the pointer is by then.
class key : public PressClaiming<QWidget> {
  Q_OBJECT
 public:
  key(Window1* window, QWidget* parent, int index);
  int index() const { return index_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool pressDown(QPoint p) override;
  void pressUp(QPoint p) override;

 private:
  Window1* window_;
  int index_;
};
