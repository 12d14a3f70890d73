#pragma once

#include "mainwindow/AnswerMenu.h"

class Window1;

// The pop-up naming the note of one note column; it fills its items as it is created.
class NoteMenu : public AnswerMenu {
  Q_OBJECT
 public:
  NoteMenu(Window1* window, QWidget* parent, int index);

 protected:
  // A note may be typed in either spelling ("F#" while the pop-up shows flats).
  QStringList typedNames(int i) const override;
  QString spokenName(const QString& text) const override;
};
