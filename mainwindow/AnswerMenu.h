#pragma once

#include <QComboBox>

#include <functional>

// A pop-up of the answer row. A choice made by the user, or by choose() in code, reaches the owner's
// change callback; filling or resetting the pop-up in code does not.
class AnswerMenu : public QComboBox {
  Q_OBJECT
 public:
  AnswerMenu(QWidget* parent, int index);
  int index() const { return index_; }

  // Selects item i as a user's choice would.
  void choose(int i);

  std::function<void(int index)> onChange;

 private:
  int index_;
};
