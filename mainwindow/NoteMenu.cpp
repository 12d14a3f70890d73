/*
 * Reads typed note names and maps a recognized note to its item in the pop-up.
 */
#include "mainwindow/NoteMenu.h"

#include "engine/Vocabulary.h"

NoteMenu::NoteMenu(QWidget* parent, int index) : AnswerMenu(parent, index, QStringLiteral("note")) {}

QString NoteMenu::spokenName(const QString& text) const { return Vocabulary::spokenNoteName(text); }

Spelling::Reading NoteMenu::readTyped(const QString& text) const {
  Spelling::Reading reading = Spelling::readNote(text);
  // Only a reading that names something is mapped: no note becomes item 0, and any other note
  // becomes its menu index.
  if (reading.names()) reading.value = reading.value == Spelling::kNoNote ? 0 : Vocabulary::noteMenuIndex(reading.value);
  return reading;
}
