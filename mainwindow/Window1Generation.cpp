// Making tone rows and the settings that shape them.
#include "mainwindow/Window1.h"

#include "engine/RandomDraw.h"
#include "engine/Vocabulary.h"
#include "mainwindow/IntBox.h"
#include "mainwindow/IntMenu.h"
#include "mainwindow/IntSelBox.h"
#include "mainwindow/NoteBox.h"
#include "mainwindow/NoteMenu.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

QString Window1::ConvertInterval(int n) const { return Vocabulary::convertInterval(n); }

int Window1::ConvertBackInterval(const QString& s) const { return Vocabulary::convertBackInterval(s); }

int Window1::PickRnd() {
  if (IntSelTally == 0) return 0;
  std::array<bool, 12> ticked{};
  for (int i = 0; i < 12; ++i) ticked[i] = IntSelBox(i)->isChecked();
  return RandomDraw::pickInterval(random, ticked);
}

int Window1::PickRnd0() { return RandomDraw::truncated(random()); }

void Window1::NewRow() {
  sound(LastNote, 0);
  TestStart = clock();
  NOffset[0] = PickRnd0();
  if (BoxIntStartC->isChecked()) {
    StartOnC = NOffset[0];
    NOffset[0] = 0;
  }
  int c = NOffset[0];
  ActualNote[1] = c + 60;
  for (int i = 1; i <= NumInts; ++i) {
    NOffset[i] = PickRnd();
    // With Range >= 12 the reversed interval always lands inside the range.
    if (c + NOffset[i] > Range || c + NOffset[i] < -Range) NOffset[i] = -NOffset[i];
    c += NOffset[i];
    ActualNote[i + 1] = c + 60;
  }
  StaticText3->setText(Vocabulary::cheatText(&NOffset[1], NumInts));

  for (int k = 0; k < 10; ++k) {
    IntBox(k)->setChecked(false);
    IntMenu(k)->setCurrentIndex(Vocabulary::kNoIntervalIndex);
  }
  for (int k = 1; k <= 10; ++k) {
    NoteBox(k)->setChecked(false);
    NoteMenu(k)->setCurrentIndex(0);
  }
  NoteMenu(0)->setCurrentIndex(Vocabulary::noteMenuIndex(ActualNote[1]));
  StaticScore->setText(QStringLiteral("---%"));
  StaticTestTime->setText(QString());
}

void Window1::ButtonNew_Action() {
  if (IntSelTally == 0) {
    showNoIntervalAlert();
    return;
  }
  setDefaultButton(ButtonNew, false);
  ButtonStop->click();
  ButtonPlay->setEnabled(true);
  setDefaultButton(ButtonPlay, true);
  NumIntsDirty = true;
  NewRow();
  if (RadioTest->isChecked()) ButtonCheck->setEnabled(true);
}

void Window1::SliderInt_ValueChanged() {
  if (NumIntsDirty) {
    ResetButtons();
    NumIntsDirty = false;
  }
  NumInts = SliderInt->value();
  EnableGuesses();
}

void Window1::SliderRange_ValueChanged() {
  ResetButtons();
  Range = SliderRange->value();
}

void Window1::BoxIntStartC_Action() {
  ResetButtons();
  if (BoxIntStartC->isChecked()) {
    StartOnC = NOffset[0];
    NOffset[0] = 0;
  } else {
    NOffset[0] = StartOnC;
  }
}

void Window1::ButtonAll_Action() {
  for (int i = 0; i < 12; ++i) IntSelBox(i)->setChecked(true);
}

void Window1::ButtonNone_Action() {
  for (int i = 0; i < 12; ++i) IntSelBox(i)->setChecked(false);
}

bool Window1::IntSelBox_MouseDown(int, int, int) { return true; }

void Window1::IntSelBox_MouseUp(int index, int x, int y) {
  if (!(x > 0 && x < 14 && y > 0 && y < 14)) return;
  IntSelBox(index)->setChecked(!IntSelBox(index)->isChecked());
  ButtonAll->setChecked(false);
  ButtonNone->setChecked(false);
}

void Window1::IntSelBox_Action(int index) {
  ResetButtons();
  IntSelTally += IntSelBox(index)->isChecked() ? 1 : -1;
}
