#pragma once

#include "mainwindow/WindowPanel.h"

#include <QPoint>

#include <array>
#include <functional>

class IntSelBox;
class QFrame;
class QGroupBox;
class QRadioButton;
class QWidget;

// The interval choice: a tick box for each interval size a new row may use, with All and None.
class IntervalChoicePanel : public WindowPanel {
  Q_OBJECT

 public:
  IntervalChoicePanel(QWidget* canvas, QObject* parent);

  std::vector<QWidget*> focusChain() const override;
  Tips tips() const override;

  // Whether an interval box takes a press at a point of it (it then gets the release too).
  std::function<bool(int index, QPoint at)> claimPress;

  // The window's handlers read and set them; all are children of the canvas.
  QGroupBox* GroupIntSel = nullptr;
  std::array<::IntSelBox*, 12> IntSelBoxes{};
  QFrame* Separator12 = nullptr;
  QRadioButton* ButtonAll = nullptr;
  QRadioButton* ButtonNone = nullptr;

 signals:
  void intervalReleased(int index, QPoint at);
  void intervalToggled(int index);
  // All or None was clicked.
  void choiceClicked(QRadioButton* button);
};
