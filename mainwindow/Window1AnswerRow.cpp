// The answer row: how many columns show, what a choice or a press on a tick box does, and clearing.
#include "mainwindow/Window1.h"

#include "engine/Vocabulary.h"
#include "mainwindow/IntBox.h"
#include "mainwindow/IntMenu.h"
#include "mainwindow/NoteBox.h"
#include "mainwindow/NoteLight.h"
#include "mainwindow/NoteMenu.h"
#include "mainwindow/Separator1.h"
#include "controls/ShapeWidget.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

void Window1::EnableGuesses() {
  const int n = NumInts;
  const int s = LastNumInts;
  if (n < s) {
    for (int i = s - 1; i >= n; --i) {
      NoteLight(i + 1)->hide();
      IntMenu(i)->hide();
      NoteMenu(i + 1)->hide();
      Separator1(i + 1)->hide();
      GroupBox5->resize(65 * i + 25, GroupBox5->height());
      IntBox(i)->hide();
      NoteBox(i + 1)->hide();
    }
  } else {
    for (int i = s + 1; i <= n; ++i) {
      NoteLight(i)->show();
      IntMenu(i - 1)->show();
      NoteMenu(i)->show();
      Separator1(i)->show();
      GroupBox5->resize(65 * i + 25, GroupBox5->height());
      if (!RadioTest->isChecked()) {
        IntBox(i - 1)->show();
        NoteBox(i)->show();
      }
    }
  }
  LastNumInts = n;
}

void Window1::NoteMenu_Open(int index) {
  NoteMenu(index)->clear();
  NoteMenu(index)->addItems(Vocabulary::noteNamesFlat());
}

void Window1::IntMenu_Change(int index) {
  Dirty = true;
  IntBox(index)->setChecked(ConvertBackInterval(IntMenu(index)->currentText()) == NOffset[index + 1]);
  CheckNotes(index + 1);
  if (RadioTest->isChecked()) CheckPractice();
}

void Window1::NoteMenu_Change(int index) {
  Dirty = true;
  CheckNotes(index);
  if (RadioTest->isChecked()) CheckPractice();
}

// The pitch the chosen interval of column index leads to from the true note before it; 0 while the
// pop-up shows no interval (or the pitch would leave the MIDI range), so that nothing is played.
static int chosenIntervalPitch(const Window1& window, int index) {
  const int interval = window.ConvertBackInterval(window.IntMenu(index)->currentText());
  if (interval == 0 || interval == Vocabulary::kNoInterval) return 0;
  const int pitch = window.ActualNote[index + 1] + interval;
  return (pitch >= 0 && pitch <= 127) ? pitch : 0;
}

bool Window1::IntBox_MouseDown(int index) {
  if (RadioPractice->isChecked()) {
    const int pitch = chosenIntervalPitch(*this, index);
    if (pitch > 0) {
      sound(pitch, 100);
      heldNote_ = pitch;
      showDotFor(pitch);
    }
  }
  return true;
}

void Window1::IntBox_MouseUp(int) {
  releaseHeldNote();
  Oval1->hide();
}

bool Window1::NoteBox_MouseDown(int) { return true; }

void Window1::ClearBoxes() {
  const int n = NumInts;
  for (int k = 0; k < n; ++k) {
    IntBox(k)->setChecked(false);
    IntMenu(k)->setCurrentIndex(Vocabulary::kNoIntervalIndex);
    NoteMenu(k)->setCurrentIndex(0);
    NoteBox(k)->setChecked(false);
  }
  NoteMenu(n)->setCurrentIndex(0);
  NoteBox(n)->setChecked(false);
  Dirty = false;
}

void Window1::ResetButtons() {
  ButtonStop->click();
  ButtonPlay->setEnabled(false);
  setDefaultButton(ButtonNew, true);
  ButtonNew->setEnabled(true);
  StaticText3->setText(QString());
  if (Dirty) ClearBoxes();
}
