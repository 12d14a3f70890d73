// The answer row: how many columns show, what a choice or a press on a tick box does, and clearing.
#include "mainwindow/Window1.h"

#include "controls/ShapeWidget.h"
#include "engine/Vocabulary.h"
#include "mainwindow/HeldNotes.h"
#include "mainwindow/IntBox.h"
#include "mainwindow/IntMenu.h"
#include "mainwindow/NoteBox.h"
#include "mainwindow/NoteLight.h"
#include "mainwindow/NoteMenu.h"
#include "mainwindow/Separator1.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <optional>

void Window1::EnableGuesses() {
  const int n = NumInts_;
  const int s = LastNumInts_;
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
  LastNumInts_ = n;
}

void Window1::NoteMenu_Open(int index) {
  NoteMenu(index)->clear();
  NoteMenu(index)->addItems(Vocabulary::noteNamesFlat());
}

Judging::Answers Window1::readAnswers() const {
  Judging::Answers answers;
  for (int k = 0; k < 10; ++k) {
    answers.interval[k] = ConvertBackInterval(IntMenu(k)->currentText());
    answers.intervalRight[k] = IntBox(k)->isChecked();
  }
  for (int c = 0; c <= 10; ++c) {
    answers.note[c] = NoteMenu(c)->currentIndex();
    answers.noteRight[c] = NoteBox(c)->isChecked();
  }
  return answers;
}

void Window1::showMarks(const Judging::Answers& answers) {
  for (int k = 0; k < 10; ++k) IntBox(k)->setChecked(answers.intervalRight[k]);
  for (int c = 1; c <= 10; ++c) NoteBox(c)->setChecked(answers.noteRight[c]);
}

void Window1::IntMenu_Change(int index) {
  Dirty_ = true;
  Judging::Answers answers = readAnswers();
  answers.intervalRight[index] = Judging::intervalIsRight(answers.interval[index], row_.NOffset[index + 1]);
  Judging::CheckNotes(answers, NumInts_, index + 1);
  showMarks(answers);
  if (RadioTest->isChecked()) CheckPractice();
}

void Window1::NoteMenu_Change(int index) {
  Dirty_ = true;
  CheckNotes(index);
  if (RadioTest->isChecked()) CheckPractice();
}

// The pitch the chosen interval of column index leads to from the true note before it; none while
// the pop-up shows no interval, the column holds no note of the row, or the pitch would leave the
// MIDI range, so that nothing is played.
std::optional<int> Window1::chosenIntervalPitch(int index) const {
  const int interval = ConvertBackInterval(IntMenu(index)->currentText());
  if (interval == 0 || interval == Vocabulary::kNoInterval || !row_.hasNote(index)) return {};
  const int pitch = row_.ActualNote[index + 1] + interval;
  if (pitch < 0 || pitch > 127) return {};
  return pitch;
}

bool Window1::IntBox_MouseDown(int index) {
  if (RadioPractice->isChecked())
    if (const std::optional<int> pitch = chosenIntervalPitch(index)) holdNote(IntBox(index), *pitch);
  return true;
}

void Window1::IntBox_MouseUp(int index) { heldNotes_->release(IntBox(index)); }

bool Window1::NoteBox_MouseDown(int) { return true; }

void Window1::ClearBoxes() {
  const int n = NumInts_;
  for (int k = 0; k < n; ++k) {
    IntBox(k)->setChecked(false);
    IntMenu(k)->setCurrentIndex(Vocabulary::kNoIntervalIndex);
    NoteMenu(k)->setCurrentIndex(0);
    NoteBox(k)->setChecked(false);
  }
  NoteMenu(n)->setCurrentIndex(0);
  NoteBox(n)->setChecked(false);
  Dirty_ = false;
}

void Window1::ResetButtons() {
  ButtonStop->click();
  ButtonPlay->setEnabled(false);
  setDefaultButton(ButtonNew, true);
  ButtonNew->setEnabled(true);
  StaticText3->setText(QString());
  if (Dirty_) ClearBoxes();
}
