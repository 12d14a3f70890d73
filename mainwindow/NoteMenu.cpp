#include "mainwindow/NoteMenu.h"

#include "engine/Vocabulary.h"
#include "mainwindow/Window1.h"

NoteMenu::NoteMenu(Window1* window, QWidget* parent, int index) : AnswerMenu(parent, index) {
  onChange = [window](int i) { window->NoteMenu_Change(i); };
}

QString NoteMenu::spokenName(const QString& text) const { return Vocabulary::spokenNoteName(text); }

QStringList NoteMenu::typedNames(int i) const {
  // Both spellings list the pitch classes in the same order, item for item.
  QStringList names{itemText(i)};
  for (const QStringList* spelling : {&Vocabulary::noteNamesSharp(), &Vocabulary::noteNamesFlat()})
    if (i < spelling->size() && !names.contains(spelling->at(i))) names << spelling->at(i);
  return names;
}
