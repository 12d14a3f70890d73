#include "mainwindow/NoteMenu.h"

#include "mainwindow/Window1.h"

NoteMenu::NoteMenu(Window1* window, QWidget* parent, int index) : AnswerMenu(parent, index) {
  onChange = [window](int i) { window->NoteMenu_Change(i); };
}
