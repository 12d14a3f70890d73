#pragma once

#include "controls/IndexedPress.h"

#include <QWidget>

// The hit area of one key of the keyboard, lying under the keyboard picture. Key i is MIDI note i + 24.
// Presses reach it through the picture; it keeps each one it claims, so its release comes back to the
// same key wherever the pointer is by then.
class key : public IndexedPress<QWidget> {
  Q_OBJECT
 public:
  using IndexedPress<QWidget>::IndexedPress;

 protected:
  void paintEvent(QPaintEvent* event) override;
};
