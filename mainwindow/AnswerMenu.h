#pragma once

#include <QComboBox>

#include <functional>

// A pop-up of the answer row. A choice made by the user, or by choose() in code, reaches the owner's
// change callback when it changes the selection; choosing the item already shown is no answer.
// Filling, renaming or resetting the pop-up in code does not reach the callback.
class AnswerMenu : public QComboBox {
  Q_OBJECT
 public:
  AnswerMenu(QWidget* parent, int index);
  int index() const { return index_; }

  // Selects item i as a user's choice would.
  void choose(int i);

  std::function<void(int index)> onChange;

  // Each way the user can choose remembers the selection it starts from.
  void showPopup() override;

 protected:
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void chosen(int i);

  int index_;
  int before_ = -1;  // the selection when the user's choice began
};
