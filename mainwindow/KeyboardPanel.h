#pragma once

#include "mainwindow/WindowPanel.h"

#include <QPoint>

#include <array>
#include <functional>

class PictureCanvas;
class QLabel;
class QWidget;
class ShapeWidget;
class key;

// The keyboard and the note display on it: the picture with a hit area under each key, the dot on
// the note sounding, the marker on the key pressed, and the notice that the keyboard is off in Test
// mode.
class KeyboardPanel : public WindowPanel {
  Q_OBJECT

 public:
  KeyboardPanel(QWidget* canvas, QObject* parent);

  std::vector<QWidget*> focusChain() const override { return {}; }
  Tips tips() const override;

  // Whether a key takes a press (it then gets the release wherever it happens).
  std::function<bool(int index)> claimKey;
  // Whether the picture itself takes a press; when it declines, the key beneath gets it.
  std::function<bool(QPoint at)> claimKeyboard;

  // The window's handlers read and set them; all are children of the canvas.
  std::array<::key*, 73> keys{};
  PictureCanvas* Canvas2 = nullptr;
  ShapeWidget* Oval1 = nullptr;
  ShapeWidget* RoundRectangle2 = nullptr;
  QLabel* StaticText43 = nullptr;

 signals:
  void keyReleased(int index);
  void keyboardReleased(QPoint at);

 private:
  // The key whose area lies under a point of the keyboard picture; null between keys.
  QWidget* keyUnderKeyboard(QPoint canvasPoint) const;
};
