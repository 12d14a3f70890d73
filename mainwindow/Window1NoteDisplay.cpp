// The note lights over the answer row and the note dot on the keyboard.
#include "mainwindow/Window1.h"

#include "controls/ShapeWidget.h"
#include "engine/KeyboardGeometry.h"
#include "mainwindow/AidsPanel.h"
#include "mainwindow/HeldNotes.h"
#include "mainwindow/KeyboardPanel.h"
#include "mainwindow/NoteLight.h"

#include <QRadioButton>

int Window1::DrawDot(int n) {
  DotOffset_ = session_.row().displayOffset(aids_->RadioStartOnC->isChecked());
  const int m = n + DotOffset_;
  keyboard_->Oval1->move(keyboard_->Oval1->x(), KeyboardGeometry::dotTop(m));
  return KeyboardGeometry::dotLeft(m);
}

void Window1::showDotFor(int n) {
  const int left = DrawDot(n);
  const int m = n + DotOffset_;
  if (m < KeyboardGeometry::kLowestNote || m > KeyboardGeometry::kHighestNote) {
    keyboard_->Oval1->hide();  // no key for this pitch: a dot elsewhere would name the wrong note
    return;
  }
  keyboard_->Oval1->move(left, keyboard_->Oval1->y());
  keyboard_->Oval1->show();
}

void Window1::InputFocus() { NoteLight(session_.sequencer().lastPosition() - 1)->setChecked(true); }

void Window1::NoteLight_MouseDown(int index) {
  // Only a column that holds a note of the row plays; one shown since, without a new row, is silent.
  const ToneRow& row = session_.row();
  if (session_.inPractice() && row.hasNote(index)) holdNote(NoteLight(index), row.ActualNote[index + 1]);
}

void Window1::NoteLight_MouseUp(int index) { heldNotes_->release(NoteLight(index)); }

void Window1::showNoIntervalAlert() { emit noIntervalAlertRequested(); }
