#include "mainwindow/AnswerMenu.h"

AnswerMenu::AnswerMenu(QWidget* parent, int index) : QComboBox(parent), index_(index) {
  setFocusPolicy(Qt::NoFocus);
  // The combo box has already taken item i when it reports the activation, so the selection the
  // choice began from is remembered as the choice starts.
  connect(this, &QComboBox::activated, this, &AnswerMenu::chosen);
}

void AnswerMenu::choose(int i) {
  before_ = currentIndex();
  setCurrentIndex(i);
  chosen(currentIndex());
}

void AnswerMenu::showPopup() {
  before_ = currentIndex();
  QComboBox::showPopup();
}

void AnswerMenu::wheelEvent(QWheelEvent* event) {
  before_ = currentIndex();
  QComboBox::wheelEvent(event);
}

void AnswerMenu::keyPressEvent(QKeyEvent* event) {
  before_ = currentIndex();
  QComboBox::keyPressEvent(event);
}

void AnswerMenu::chosen(int i) {
  if (i == before_) return;
  before_ = i;
  if (onChange) onChange(index_);
}
