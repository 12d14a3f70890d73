#pragma once

#include "mainwindow/AnswerMenu.h"

class Window1;

// The pop-up naming the interval of one interval column.
class IntMenu : public AnswerMenu {
  Q_OBJECT
 public:
  IntMenu(Window1* window, QWidget* parent, int index);

 protected:
  QString spokenName(const QString& text) const override;
};
