#include "mainwindow/AnswerMenu.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>

namespace {
// A key that types part of an item's text; space is the window's Play key, never typed here.
bool typesText(const QKeyEvent* event) {
  const QString text = event->text();
  if (text.isEmpty() || text.at(0) == QLatin1Char(' ') || !text.at(0).isPrint()) return false;
  return !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}
}  // namespace

AnswerMenu::AnswerMenu(QWidget* parent, int index) : QComboBox(parent), index_(index) {
  // Tab brings the focus here; a click does not, so Return keeps pressing the default button
  // after a choice made with the mouse.
  setFocusPolicy(Qt::TabFocus);
  // The combo box has already taken item i when it reports the activation, so the selection the
  // choice began from is remembered as the choice starts.
  connect(this, &QComboBox::activated, this, &AnswerMenu::chosen);
  view()->installEventFilter(this);
  connect(model(), &QAbstractItemModel::rowsInserted, this, &AnswerMenu::updateSpokenNames);
  connect(model(), &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
            if (!roles.contains(Qt::AccessibleTextRole)) updateSpokenNames();
          });
}

QString AnswerMenu::spokenName(const QString&) const { return {}; }

void AnswerMenu::updateSpokenNames() {
  for (int i = 0; i < count(); ++i) {
    const QString spoken = spokenName(itemText(i));
    if (!spoken.isEmpty() && itemData(i, Qt::AccessibleTextRole).toString() != spoken)
      setItemData(i, spoken, Qt::AccessibleTextRole);
  }
}

void AnswerMenu::choose(int i) {
  before_ = currentIndex();
  setCurrentIndex(i);
  chosen(currentIndex());
}

void AnswerMenu::showPopup() {
  before_ = currentIndex();
  typed_.clear();
  QComboBox::showPopup();
}

void AnswerMenu::wheelEvent(QWheelEvent* event) {
  before_ = currentIndex();
  QComboBox::wheelEvent(event);
}

void AnswerMenu::keyPressEvent(QKeyEvent* event) {
  if (typesText(event)) {
    // Typed text never goes to the combo box's own search, which ignores case ("+m3" is not "+M3").
    event->accept();
    const int i = typedItem(event->text());
    if (i >= 0) choose(i);
    return;
  }
  before_ = currentIndex();
  QComboBox::keyPressEvent(event);
}

bool AnswerMenu::eventFilter(QObject* watched, QEvent* event) {
  if (watched == view() && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (typesText(key)) {
      const int i = typedItem(key->text());
      if (i >= 0) view()->setCurrentIndex(model()->index(i, modelColumn(), rootModelIndex()));
      return true;
    }
  }
  return QComboBox::eventFilter(watched, event);
}

int AnswerMenu::typedItem(const QString& text) {
  if (!sinceTyped_.isValid() || sinceTyped_.elapsed() > QApplication::keyboardInputInterval()) typed_.clear();
  sinceTyped_.start();
  typed_ += text;
  // Text that begins no item starts a new answer with this key.
  const auto beginsAnItem = [this](const QString& t) {
    for (int i = 0; i < count(); ++i)
      for (const QString& name : typedNames(i))
        if (name.startsWith(t, Qt::CaseInsensitive)) return true;
    return false;
  };
  if (!beginsAnItem(typed_)) typed_ = text;
  return itemForTyped(typed_);
}

QStringList AnswerMenu::typedNames(int i) const { return {itemText(i)}; }

int AnswerMenu::itemForTyped(const QString& typed) const {
  int found = -1;
  for (int i = 0; i < count(); ++i)
    if (typedNames(i).contains(typed, Qt::CaseSensitive)) return i;
  for (int i = 0; i < count(); ++i)
    if (typedNames(i).contains(typed, Qt::CaseInsensitive)) {
      if (found >= 0) return -1;  // "+m3" and "+M3": the case decides, and this text has neither
      found = i;
    }
  return found;
}

void AnswerMenu::chosen(int i) {
  if (i == before_) return;
  before_ = i;
  if (onChange) onChange(index_);
}
