#pragma once

#include "controls/WindowPlacement.h"

#include <QPointer>

// The one instance of a window class: made on first reference (then opened, W::Open), and gone once
// the window closes (W sets Qt::WA_DeleteOnClose), so the next reference makes a fresh one.
template <class W>
class SingleWindow {
 public:
  static W* instance() {
    if (!slot()) {
      slot() = new W();
      slot()->Open();
    }
    return slot();
  }
  static W* existing() { return slot(); }

  // Makes the window if needed (placed on the screen), shows it, restored from minimised, in front.
  static W* showInstance() {
    W* window = instance();
    WindowPlacement::bringToFront(window);
    return window;
  }

 private:
  static QPointer<W>& slot() {
    static QPointer<W> window;
    return window;
  }
};
