#pragma once

#include "mainwindow/WindowPanel.h"

class AutoButton;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;
class ShapeWidget;

// The score and the mode: the score and times of the tests, Practice and Test, Check, the running
// time, and the picture button that opens the statistics.
class ScorePanel : public WindowPanel {
  Q_OBJECT

 public:
  ScorePanel(QWidget* canvas, QObject* parent);

  std::vector<QWidget*> focusChain() const override;
  Tips tips() const override;

  // The window's handlers read and set them; all lie on the canvas.
  QGroupBox* GroupBox9 = nullptr;
  QFrame* ImageWell1 = nullptr;
  QLabel* StaticText13 = nullptr;
  QLabel* StaticScore = nullptr;
  ShapeWidget* RoundRectangle4 = nullptr;
  QGroupBox* GroupTestTime = nullptr;
  QLabel* StaticText41 = nullptr;
  QLabel* StaticTestTime = nullptr;
  QGroupBox* GroupAvScore = nullptr;
  QLabel* StaticText15 = nullptr;
  QLabel* StaticAvScore = nullptr;
  QGroupBox* GroupAvTime = nullptr;
  QLabel* StaticText14 = nullptr;
  QLabel* StaticAvTime = nullptr;
  ShapeWidget* RoundRectangle1 = nullptr;
  QGroupBox* GroupPracticeTest = nullptr;
  QRadioButton* RadioPractice = nullptr;
  QLabel* StaticPractice = nullptr;
  QRadioButton* RadioTest = nullptr;
  QLabel* StaticTest = nullptr;
  ShapeWidget* Line1 = nullptr;
  ShapeWidget* Line2 = nullptr;
  QPushButton* ButtonCheck = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QLabel* StaticMinutes = nullptr;
  AutoButton* PushStats = nullptr;
  QLabel* StaticText4 = nullptr;
  QLabel* StaticText5 = nullptr;

 signals:
  // Practice or Test was switched on or off.
  void modeToggled(QRadioButton* button, bool on);
  void checkClicked();
  void statsOpened();
  void statsPressed();
};
