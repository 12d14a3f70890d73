#pragma once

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

  // Makes the window if needed, shows it and brings it to the front.
  static W* showInstance() {
    W* window = instance();
    window->show();
    window->raise();
    window->activateWindow();
    return window;
  }

 private:
  static QPointer<W>& slot() {
    static QPointer<W> window;
    return window;
  }
};
