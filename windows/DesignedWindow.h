#pragma once

#include "resources/Picture.h"

#include <QColor>
#include <QMainWindow>
#include <QSize>

class PictureCanvas;

// A window of fixed design: its controls stand on a content area of the designed size, under the
// shared menu bar, and the window is as large as both together. It is destroyed when closed.
class DesignedWindow : public QMainWindow {
  Q_OBJECT
 public:
  PictureCanvas* content() const { return content_; }

 protected:
  DesignedWindow(const QString& title, QSize size, const QColor& fill, PictureRef backdrop = {},
                 Qt::WindowType kind = Qt::Window);
  // Fixes the window to the content's current size plus the menu bar's (cut to a screen too small).
  void fitToContent();

 private:
  PictureCanvas* content_;
};
