/*
 * Sends a press on this box, with its index, to the window.
 */
#include "mainwindow/NoteBox.h"

#include "mainwindow/Window1.h"

// The window handles presses from every note column's box; the lambda passes along only the column
// index.
NoteBox::NoteBox(Window1* window, QWidget* parent, int index) : IndicatorBox(parent, index) {
  onPress = [window](int i) { window->NoteBox_MouseDown(i); };
}
