// The answer row: how many columns show, what a choice or a press on a tick box does, and clearing.
#include "mainwindow/Window1.h"

#include "controls/ShapeWidget.h"
#include "engine/Vocabulary.h"
#include "mainwindow/AidsPanel.h"
#include "mainwindow/AnswerRowPanel.h"
#include "mainwindow/HeldNotes.h"
#include "mainwindow/IntBox.h"
#include "mainwindow/IntMenu.h"
#include "mainwindow/NoteBox.h"
#include "mainwindow/NoteLight.h"
#include "mainwindow/NoteMenu.h"
#include "mainwindow/RowSettingsPanel.h"
#include "mainwindow/Separator1.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <optional>

void Window1::EnableGuesses() {
  const int n = session_.NumInts();
  const int s = LastNumInts_;
  if (n < s) {
    for (int i = s - 1; i >= n; --i) {
      NoteLight(i + 1)->hide();
      IntMenu(i)->hide();
      NoteMenu(i + 1)->hide();
      Separator1(i + 1)->hide();
      answerRow_->GroupBox5->resize(65 * i + 25, answerRow_->GroupBox5->height());
      IntBox(i)->hide();
      NoteBox(i + 1)->hide();
    }
  } else {
    for (int i = s + 1; i <= n; ++i) {
      NoteLight(i)->show();
      IntMenu(i - 1)->show();
      NoteMenu(i)->show();
      Separator1(i)->show();
      answerRow_->GroupBox5->resize(65 * i + 25, answerRow_->GroupBox5->height());
      if (!session_.inTest()) {
        IntBox(i - 1)->show();
        NoteBox(i)->show();
      }
    }
  }
  LastNumInts_ = n;
}

void Window1::NoteMenu_Open(int index) {
  NoteMenu(index)->clear();
  NoteMenu(index)->addItems(Vocabulary::noteNamesFlat());
}

void Window1::showAnswers() {
  const Judging::Answers& answers = session_.answers();
  for (int k = 0; k < 10; ++k) {
    IntMenu(k)->setCurrentIndex(Vocabulary::intervalMenuIndex(answers.interval[k]));
    IntBox(k)->setChecked(answers.intervalRight[k]);
  }
  for (int c = 0; c <= 10; ++c) {
    NoteMenu(c)->setCurrentIndex(answers.note[c]);
    NoteBox(c)->setChecked(answers.noteRight[c]);
  }
}

void Window1::answerInterval(int column, int interval) {
  session_.answerInterval(column, interval);
  if (session_.inTest()) CheckPractice();
}

void Window1::answerNote(int column, int noteIndex) {
  session_.answerNote(column, noteIndex);
  if (session_.inTest()) CheckPractice();
}

void Window1::IntMenu_Change(int index) { answerInterval(index, ConvertBackInterval(IntMenu(index)->currentText())); }

void Window1::NoteMenu_Change(int index) { answerNote(index, NoteMenu(index)->currentIndex()); }

bool Window1::IntBox_MouseDown(int index) {
  // The chosen interval sounds from the true note before it, where it leads to a pitch at all.
  if (session_.inPractice())
    if (const std::optional<int> pitch = session_.row().pitchAfter(index, session_.answers().interval[index]))
      holdNote(IntBox(index), *pitch);
  return true;
}

void Window1::IntBox_MouseUp(int index) { heldNotes_->release(IntBox(index)); }

bool Window1::NoteBox_MouseDown(int) { return true; }

void Window1::ClearBoxes() { session_.clearAnswers(); }

void Window1::ResetButtons() {
  settings_->ButtonStop->click();
  settings_->ButtonPlay->setEnabled(false);
  setDefaultButton(settings_->ButtonNew, true);
  settings_->ButtonNew->setEnabled(true);
  aids_->StaticText3->setText(QString());
  if (session_.Dirty()) ClearBoxes();
}
