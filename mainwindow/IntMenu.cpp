#include "mainwindow/IntMenu.h"

#include "engine/Vocabulary.h"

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
