#include "mainwindow/IntMenu.h"

#include "engine/Vocabulary.h"
#include "mainwindow/Window1.h"

IntMenu::IntMenu(Window1* window, QWidget* parent, int index) : AnswerMenu(parent, index, QStringLiteral("interval")) {
  addItems(Vocabulary::intervalMenuItems());
  setCurrentIndex(Vocabulary::kNoIntervalIndex);
  onChange = [window](int i) { window->IntMenu_Change(i); };
}

QString IntMenu::spokenName(const QString& text) const { return Vocabulary::spokenInterval(text); }

Spelling::Reading IntMenu::readTyped(const QString& text) const {
  const int shown = Vocabulary::convertBackInterval(currentText());
  Spelling::Reading reading = Spelling::readInterval(text, shown < 0 ? -1 : 1);
  if (reading.names()) reading.value = Vocabulary::intervalMenuIndex(reading.value);
  return reading;
}
