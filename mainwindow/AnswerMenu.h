#pragma once

#include "engine/Spelling.h"

#include <QComboBox>

class QTimer;

// A pop-up of the answer row. A choice made by the user, or by choose() in code, raises
// answerChosen() when it changes the selection; choosing the item already shown is no answer.
// Filling, renaming or resetting the pop-up in code raises nothing.
//
// From the keyboard (it takes the focus by Tab or a click): the arrow keys step through the
// items, Alt+Down or F4 opens the list, and typing an answer ("+M3", "F#") chooses it. Typed text is
// kept across pauses between keys, so a slow "G", "b" is Gb, never G and then B. It is taken as soon
// as it is complete ("Bb"); a text that is an answer but may go on ("B") is taken on Return, when the
// focus leaves, when the next key cannot go on with it, or once typing has settled, and a key after
// the settle may still go on with it. Escape drops an unfinished text. In the open list typed text
// moves to the row that Return then takes. Text that names nothing changes nothing: the pop-up beeps
// and says so in its tip and its accessible description. Space and "n" stay the window's keys.
class AnswerMenu : public QComboBox {
  Q_OBJECT
 public:
  AnswerMenu(QWidget* parent, int index, const QString& answerKind);
  int index() const { return index_; }

  // Selects item i as a user's choice would.
  void choose(int i);

  // Each way the user can choose remembers the selection it starts from; opening or closing the
  // list also ends any typing.
  void showPopup() override;
  void hidePopup() override;

  // Typing has paused long enough: an answer that may still go on is taken (in the closed pop-up;
  // in the open list Return takes it). The settle timer calls it; tests call it in place of a pause.
  void settleTyping();
  static constexpr int kSettleMs = 1500;  // longer than a slow typist's pause between two keys

 signals:
  void answerChosen(int index);

 protected:
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // How far typed text has got, with the item it names as the reading's value.
  virtual Spelling::Reading readTyped(const QString& text) const = 0;
  // What a screen reader says for an item's text ("up major third" for "+M3"); empty: the text.
  virtual QString spokenName(const QString& text) const;

  void chosen(int i);
  // Gives every item the spoken form of its text, as items are added or renamed.
  void updateSpokenNames();

  // Adds a typed key to the text typed so far; in the open list it only moves to the row named.
  void typeKey(const QString& key, bool inList);
  // Takes the answer typed so far if it names one and is not taken yet; false if it names nothing.
  bool takeTyped();
  void clearTyped();
  // Says that text names nothing, without changing the selection.
  void refuse(const QString& text);
  void unrefuse();

  int index_;
  QString answerKind_;  // "note", "interval": the words of a refusal
  int before_ = -1;     // the selection when the user's choice began
  QString typed_;
  bool typedTaken_ = false;  // the answer typed_ names is chosen already; a further key may go on with it
  QTimer* settle_;  // "typingSettle", a child
  bool refusing_ = false;
  QString description_;  // the accessible description a refusal stands in for
};
