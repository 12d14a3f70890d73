#include "Answers.h"

#include "MainWindowControls.h"
#include "engine/Vocabulary.h"
#include "mainwindow/IntBox.h"
#include "mainwindow/IntMenu.h"
#include "mainwindow/NoteBox.h"
#include "mainwindow/NoteMenu.h"
#include "mainwindow/Window1.h"

namespace Answers {

void rightInterval(Window1* w, int k) { intMenu(w, k)->choose(12 - w->session().row().NOffset[k + 1]); }

void rightNote(Window1* w, int c) { noteMenu(w, c)->choose(Vocabulary::noteMenuIndex(w->session().row().ActualNote[c + 1])); }

void allRight(Window1* w) {
  for (int k = 0; k < w->session().NumInts(); ++k) rightInterval(w, k);
  for (int c = 1; c <= w->session().NumInts(); ++c) rightNote(w, c);
}

int ticks(const Window1* w) {
  int count = 0;
  for (int k = 0; k < w->session().NumInts(); ++k) count += intBox(w, k)->isChecked();
  for (int c = 1; c <= w->session().NumInts(); ++c) count += noteBox(w, c)->isChecked();
  return count;
}

}  // namespace Answers
