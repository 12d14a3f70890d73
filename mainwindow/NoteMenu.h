#pragma once

#include "mainwindow/AnswerMenu.h"

// The pop-up naming the note of one note column; it fills its items as it is created.
class NoteMenu : public AnswerMenu {
  Q_OBJECT
 public:
  NoteMenu(QWidget* parent, int index);

 private:
  // A note may be typed in any spelling, whichever the pop-up shows ("F#" or "Gb", also "E#").
  Spelling::Reading readTyped(const QString& text) const override;
  QString spokenName(const QString& text) const override;
};
