#pragma once

#include <QComboBox>
#include <QElapsedTimer>

#include <functional>

// A pop-up of the answer row. A choice made by the user, or by choose() in code, reaches the owner's
// change callback when it changes the selection; choosing the item already shown is no answer.
// Filling, renaming or resetting the pop-up in code does not reach the callback.
//
// From the keyboard (it takes the focus by Tab, not by a click): the arrow keys step through the
// items, Alt+Down or F4 opens the list, and typing an item's text ("+M3", "F#") chooses it, in the
// closed pop-up at once and in the open list as the row that Return then takes. Space and "n" stay
// the window's keys.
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

  // The item that typed text names, or -1: the item with a name of that exact text, else the one
  // with a name that differs from it only in case when no other item has such a name.
  int itemForTyped(const QString& typed) const;

 protected:
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The names that typing may give item i: its text, by default.
  virtual QStringList typedNames(int i) const;
  // What a screen reader says for an item's text ("up major third" for "+M3"); empty: the text.
  virtual QString spokenName(const QString& text) const;

  void chosen(int i);
  // Gives every item the spoken form of its text, as items are added or renamed.
  void updateSpokenNames();
  // Adds a typed key to what has been typed (starting afresh after a pause); the item it now names, or -1.
  int typedItem(const QString& text);

  int index_;
  int before_ = -1;  // the selection when the user's choice began
  QString typed_;
  QElapsedTimer sinceTyped_;
};
