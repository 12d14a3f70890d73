// Held notes: what a press on a key, a note light or an interval mark sounds until its release.
#include "mainwindow/Window1.h"

#include "controls/ShapeWidget.h"
#include "mainwindow/HeldNotes.h"
#include "mainwindow/KeyboardPanel.h"
#include "mainwindow/key.h"

void Window1::setUpHeldNotes() {
  // Stop, New and a change of mode end every held note in their handlers.
  connect(heldNotes_.get(), &HeldNotes::ended, this, &Window1::heldNoteEnded);
}

void Window1::holdNote(const QObject* control, int n) {
  heldNotes_->start(control, n);
  showDotFor(n);
}

void Window1::heldNoteEnded(const QObject* control) {
  if (qobject_cast<const ::key*>(control))
    keyboard_->RoundRectangle2->hide();
  else
    keyboard_->Oval1->hide();
}
