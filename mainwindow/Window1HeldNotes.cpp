// Held notes: what a press on a key, a note light or an interval mark sounds until its release.
#include "mainwindow/Window1.h"

#include "controls/ShapeWidget.h"
#include "mainwindow/HeldNotes.h"
#include "mainwindow/key.h"

#include <QPushButton>
#include <QRadioButton>

void Window1::setUpHeldNotes() {
  connect(heldNotes_.get(), &HeldNotes::ended, this, &Window1::heldNoteEnded);
  // A new row and a change of mode start afresh: nothing pressed before them sounds on. (Stop ends
  // them in its handler; New stops the row only while it plays.)
  connect(ButtonNew, &QPushButton::clicked, heldNotes_.get(), &HeldNotes::releaseAll);
  connect(RadioTest, &QRadioButton::toggled, heldNotes_.get(), &HeldNotes::releaseAll);
}

void Window1::holdNote(const QObject* control, int n) {
  heldNotes_->start(control, n);
  showDotFor(n);
}

void Window1::heldNoteEnded(const QObject* control) {
  if (qobject_cast<const ::key*>(control))
    RoundRectangle2->hide();
  else
    Oval1->hide();
}
