#pragma once

#include "mainwindow/WindowPanel.h"

#include <array>
#include <functional>

class IntBox;
class IntMenu;
class NoteBox;
class NoteLight;
class NoteMenu;
class QButtonGroup;
class QGroupBox;
class QWidget;
class Separator1;

// The answer row: a light over each note of the row, a pop-up for each interval and each note with
// the mark the answer earned, column by column.
class AnswerRowPanel : public WindowPanel {
  Q_OBJECT

 public:
  AnswerRowPanel(QWidget* canvas, QObject* parent);

  std::vector<QWidget*> focusChain() const override;
  Tips tips() const override;

  // Whether an interval's or a note's mark takes a press (it then gets the release too).
  std::function<bool(int index)> claimIntervalMark;
  std::function<bool(int index)> claimNoteMark;

  // The window's handlers read and set them; all are children of the canvas.
  std::array<::IntBox*, 10> IntBoxes{};
  std::array<::IntMenu*, 10> IntMenus{};
  std::array<::NoteLight*, 12> NoteLights{};
  std::array<::Separator1*, 11> Separators1{};
  std::array<::NoteMenu*, 11> NoteMenus{};
  std::array<::NoteBox*, 11> NoteBoxes{};
  QGroupBox* GroupBox5 = nullptr;
  QGroupBox* GroupBox7 = nullptr;

 signals:
  void lightPressed(int index);
  void lightReleased(int index);
  void intervalMarkReleased(int index);
  void intervalChosen(int index);
  void noteChosen(int index);

 private:
  QButtonGroup* noteLightGroup_ = nullptr;
};
