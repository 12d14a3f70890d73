#pragma once

#include "mainwindow/WindowPanel.h"

class AutoButton;
class InstrumentList;
class PictureCanvas;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QRadioButton;
class QWidget;
class ShapeWidget;

// The aids under the keyboard: Cheat with the row's intervals, Show Notes with its two displays,
// the mouse tips switch, the instructions button, and the instrument list.
class AidsPanel : public WindowPanel {
  Q_OBJECT

 public:
  AidsPanel(QWidget* canvas, QObject* parent);

  std::vector<QWidget*> focusChain() const override;
  Tips tips() const override;

  // The window's handlers read and set them; all are children of the canvas.
  QGroupBox* GroupCheat = nullptr;
  QLabel* StaticText3 = nullptr;
  QCheckBox* BoxCheat = nullptr;
  QFrame* Separator14 = nullptr;
  PictureCanvas* Canvas1 = nullptr;
  QCheckBox* BoxShow = nullptr;
  ShapeWidget* Line5 = nullptr;
  ShapeWidget* Line6 = nullptr;
  QGroupBox* GroupShowNotes = nullptr;
  QRadioButton* RadioActualPitch = nullptr;
  QRadioButton* RadioStartOnC = nullptr;
  QFrame* Separator2 = nullptr;
  QCheckBox* BoxMouse = nullptr;
  QLabel* StaticMouseTips = nullptr;
  AutoButton* AutoButton1 = nullptr;
  InstrumentList* ListBox1 = nullptr;
  QGroupBox* GroupInst = nullptr;
  QLabel* StaticText8 = nullptr;

 signals:
  void cheatToggled();
  void showNotesToggled();
  void mouseTipsToggled();
  void instructionsOpened();
  void instructionsPressed();
  // The General MIDI program chosen in the instrument list.
  void instrumentChosen(int program);
};
