#pragma once

#include "controls/PressClaiming.h"
#include "controls/PressSignals.h"

#include <functional>

// One control of a row of like controls (the interval boxes, the note lights, the keys), known by
// its index. It reports each press it keeps and that press's release through presses(), with its
// index; it knows nothing of who listens.
//
// claimPress, when set, decides whether a press is kept, before anything is reported: true keeps
// it, so its drag and its release come back to this control wherever the pointer goes; false lets
// the press through to the widget beneath. Unset, every press is kept.
template <class Base>
class IndexedPress : public PressClaiming<Base> {
 public:
  IndexedPress(QWidget* parent, int index) : PressClaiming<Base>(parent), index_(index) {}

  int index() const { return index_; }
  PressSignals* presses() { return &presses_; }

  std::function<bool(int index, QPoint at)> claimPress;

 protected:
  bool pressDown(QPoint p) override {
    if (claimPress && !claimPress(index_, p)) return false;
    emit presses_.pressed(index_, p);
    return true;
  }

  void pressUp(QPoint p) override { emit presses_.released(index_, p); }

 private:
  int index_;
  PressSignals presses_;
};
