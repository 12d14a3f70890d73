#include "mainwindow/IntMenu.h"

#include "engine/Vocabulary.h"
#include "mainwindow/Window1.h"

IntMenu::IntMenu(Window1* window, QWidget* parent, int index) : AnswerMenu(parent, index) {
  addItems(Vocabulary::intervalMenuItems());
  setCurrentIndex(Vocabulary::kNoIntervalIndex);
  onChange = [window](int i) { window->IntMenu_Change(i); };
}

QString IntMenu::spokenName(const QString& text) const { return Vocabulary::spokenInterval(text); }
