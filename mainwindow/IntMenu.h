#pragma once

#include "mainwindow/AnswerMenu.h"

// The pop-up naming the interval of one interval column. Ctrl+Return held in it is a press held on
// the column's mark, which sounds where the chosen interval leads (the mark itself takes no focus).
class IntMenu : public AnswerMenu {
  Q_OBJECT
 public:
  IntMenu(QWidget* parent, int index);

 signals:
  void markPressed(int index);
  void markReleased(int index);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  // An item as shown ("+M3", "-P5", "----"), or an interval's name without its sign ("M3"), which
  // keeps the direction the pop-up shows: from "-P5", "M3" is "-M3"; from "----", which shows no
  // direction, it is "+M3", as a number without a sign counts upward.
  Spelling::Reading readTyped(const QString& text) const override;
  QString spokenName(const QString& text) const override;

  void releaseMark();

  bool markHeld_ = false;  // Ctrl+Return is held down in the pop-up
};
