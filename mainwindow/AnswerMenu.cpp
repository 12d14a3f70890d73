#include "mainwindow/AnswerMenu.h"

AnswerMenu::AnswerMenu(QWidget* parent, int index) : QComboBox(parent), index_(index) {
  setFocusPolicy(Qt::NoFocus);
  connect(this, &QComboBox::activated, this, [this] {
    if (onChange) onChange(index_);
  });
}

void AnswerMenu::choose(int i) {
  setCurrentIndex(i);
  if (onChange) onChange(index_);
}
