#include "mainwindow/IntMenu.h"

#include "engine/Vocabulary.h"

#include <QKeyEvent>

namespace {
bool isReturn(const QKeyEvent* event) { return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter; }
}  // namespace

IntMenu::IntMenu(QWidget* parent, int index) : AnswerMenu(parent, index, QStringLiteral("interval")) {
  addItems(Vocabulary::intervalMenuItems());
  setCurrentIndex(Vocabulary::kNoIntervalIndex);
}

QString IntMenu::spokenName(const QString& text) const { return Vocabulary::spokenInterval(text); }

Spelling::Reading IntMenu::readTyped(const QString& text) const {
  const int shown = Vocabulary::convertBackInterval(currentText());
  Spelling::Reading reading = Spelling::readInterval(text, shown < 0 ? -1 : 1);
  if (reading.names()) reading.value = Vocabulary::intervalMenuIndex(reading.value);
  return reading;
}

void IntMenu::keyPressEvent(QKeyEvent* event) {
  if (!(isReturn(event) && (event->modifiers() & Qt::ControlModifier))) {
    AnswerMenu::keyPressEvent(event);
    return;
  }
  // Taken here in either mode, never passed on to the default button.
  event->accept();
  if (event->isAutoRepeat() || markHeld_) return;
  markHeld_ = true;
  emit markPressed(index());
}

void IntMenu::keyReleaseEvent(QKeyEvent* event) {
  // Ctrl may be let go first: the release of Return ends the press all the same.
  if (markHeld_ && isReturn(event) && !event->isAutoRepeat()) {
    event->accept();
    releaseMark();
    return;
  }
  AnswerMenu::keyReleaseEvent(event);
}

// The focus may leave while Return is held (Tab, a click, another window): the release would go
// elsewhere, so the press ends here.
void IntMenu::focusOutEvent(QFocusEvent* event) {
  releaseMark();
  AnswerMenu::focusOutEvent(event);
}

void IntMenu::releaseMark() {
  if (!markHeld_) return;
  markHeld_ = false;
  emit markReleased(index());
}
