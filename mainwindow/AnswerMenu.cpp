#include "mainwindow/AnswerMenu.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QToolTip>

namespace {
// A key that types part of an answer; space is the window's Play key, never typed here.
bool typesText(const QKeyEvent* event) {
  const QString text = event->text();
  if (text.isEmpty() || text.at(0) == QLatin1Char(' ') || !text.at(0).isPrint()) return false;
  return !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

// A key with which the combo box steps through its items or opens its list.
bool stepsOrOpens(const QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_F4:
    case Qt::Key_Select:
      return true;
    default:
      return false;
  }
}
}  // namespace

AnswerMenu::AnswerMenu(QWidget* parent, int index, const QString& answerKind)
    : QComboBox(parent), index_(index), answerKind_(answerKind) {
  // A click gives the focus as Tab does, so text typed after a choice made with the mouse goes
  // here. Return still reaches the default button: the combo box leaves it to the window.
  setFocusPolicy(Qt::StrongFocus);
  // The combo box has already taken item i when it reports the activation, so the selection the
  // choice began from is remembered as the choice starts.
  connect(this, &QComboBox::activated, this, &AnswerMenu::chosen);
  view()->installEventFilter(this);
  connect(model(), &QAbstractItemModel::rowsInserted, this, &AnswerMenu::updateSpokenNames);
  connect(model(), &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
            if (!roles.contains(Qt::AccessibleTextRole)) updateSpokenNames();
          });
  settle_ = new QTimer(this);
  settle_->setObjectName(QStringLiteral("typingSettle"));
  settle_->setSingleShot(true);
  settle_->setInterval(kSettleMs);
  connect(settle_, &QTimer::timeout, this, &AnswerMenu::settleTyping);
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
  clearTyped();
  QComboBox::showPopup();
}

void AnswerMenu::hidePopup() {
  clearTyped();
  QComboBox::hidePopup();
}

void AnswerMenu::wheelEvent(QWheelEvent* event) {
  before_ = currentIndex();
  QComboBox::wheelEvent(event);
}

void AnswerMenu::keyPressEvent(QKeyEvent* event) {
  if (typesText(event)) {
    // Typed text never goes to the combo box's own search, which ignores case ("+m3" is not "+M3").
    event->accept();
    typeKey(event->text(), false);
    return;
  }
  const bool unfinished = !typed_.isEmpty() && !typedTaken_;
  if (unfinished && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
    // Return finishes the typing; the default button waits for the next one.
    event->accept();
    const QString text = typed_;
    const bool taken = takeTyped();
    clearTyped();
    if (!taken) refuse(text);
    return;
  }
  if (unfinished && event->key() == Qt::Key_Escape) {
    event->accept();
    clearTyped();
    return;
  }
  // Stepping through the items ends the typing; a modifier on its own (Shift for "#") does not.
  if (stepsOrOpens(event)) clearTyped();
  before_ = currentIndex();
  QComboBox::keyPressEvent(event);
}

void AnswerMenu::focusOutEvent(QFocusEvent* event) {
  // Moving on within the window finishes the typing. The open list, the menu bar and another window
  // take the focus only for a while (and a window that closes is no place for an answer), so the
  // typing then goes on where it was.
  switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::MouseFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
      takeTyped();
      clearTyped();
      break;
    default:
      break;
  }
  QComboBox::focusOutEvent(event);
}

bool AnswerMenu::eventFilter(QObject* watched, QEvent* event) {
  if (watched == view() && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (typesText(key)) {
      typeKey(key->text(), true);
      return true;
    }
  }
  return QComboBox::eventFilter(watched, event);
}

void AnswerMenu::typeKey(const QString& key, bool inList) {
  QString text = typed_ + key;
  Spelling::Reading reading = readTyped(text);
  if (reading.progress == Spelling::Progress::Nothing) {
    // The key cannot go on with the text before it: it may begin a new answer, and then the text
    // before it was complete as it stood. A key that begins nothing leaves everything as it was.
    const Spelling::Reading alone = readTyped(key);
    if (alone.progress == Spelling::Progress::Nothing) {
      refuse(text);
      return;
    }
    if (!inList) takeTyped();
    text = key;
    reading = alone;
  }
  unrefuse();
  typed_ = text;
  typedTaken_ = false;
  settle_->stop();
  if (inList) {
    if (reading.names()) view()->setCurrentIndex(model()->index(reading.value, modelColumn(), rootModelIndex()));
  } else if (reading.progress == Spelling::Progress::Complete) {
    takeTyped();
  } else if (reading.progress == Spelling::Progress::Open) {
    settle_->start();
  }
  if (reading.progress == Spelling::Progress::Complete) clearTyped();
}

void AnswerMenu::settleTyping() {
  settle_->stop();
  if (!view()->isVisible()) takeTyped();
}

bool AnswerMenu::takeTyped() {
  if (typed_.isEmpty()) return true;
  const Spelling::Reading reading = readTyped(typed_);
  if (!reading.names()) return false;
  if (!typedTaken_) choose(reading.value);
  typedTaken_ = true;
  return true;
}

void AnswerMenu::clearTyped() {
  unrefuse();
  settle_->stop();
  typed_.clear();
  typedTaken_ = false;
}

void AnswerMenu::refuse(const QString& text) {
  const QString message = QStringLiteral("\u201C%1\u201D names no %2").arg(text, answerKind_);
  if (!refusing_) description_ = accessibleDescription();
  refusing_ = true;
  setAccessibleDescription(message);
  QToolTip::showText(mapToGlobal(QPoint(0, height())), message, this);
  QApplication::beep();
}

void AnswerMenu::unrefuse() {
  if (!refusing_) return;
  refusing_ = false;
  setAccessibleDescription(description_);
  QToolTip::hideText();
}

void AnswerMenu::chosen(int i) {
  if (i == before_) return;
  before_ = i;
  emit answerChosen(index_);
}
