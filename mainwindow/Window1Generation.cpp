// Making tone rows and the settings that shape them.
#include "mainwindow/Window1.h"

#include "engine/Vocabulary.h"
#include "mainwindow/AidsPanel.h"
#include "mainwindow/HeldNotes.h"
#include "mainwindow/IntBox.h"
#include "mainwindow/IntMenu.h"
#include "mainwindow/IntSelBox.h"
#include "mainwindow/IntervalChoicePanel.h"
#include "mainwindow/NoteBox.h"
#include "mainwindow/NoteMenu.h"
#include "mainwindow/RowSettingsPanel.h"
#include "mainwindow/ScorePanel.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include <algorithm>

QString Window1::ConvertInterval(int n) const { return Vocabulary::convertInterval(n); }

int Window1::ConvertBackInterval(const QString& s) const { return Vocabulary::convertBackInterval(s); }

ToneRow::Sizes Window1::tickedSizes() const {
  ToneRow::Sizes ticked{};
  for (int i = 0; i < 12; ++i) ticked[i] = IntSelBox(i)->isChecked();
  return ticked;
}

int Window1::IntSelTally() const {
  const ToneRow::Sizes ticked = tickedSizes();
  return static_cast<int>(std::count(ticked.begin(), ticked.end(), true));
}

int Window1::PickRnd() { return session_.row().PickRnd(tickedSizes()); }

void Window1::NewRow() {
  silenceRow();
  session_.newRow(tickedSizes());  // the answer row follows the session's cleared answers
  aids_->StaticText3->setText(session_.row().cheatText());
  score_->StaticScore->setText(QStringLiteral("---%"));
  score_->StaticTestTime->setText(QString());
}

void Window1::ButtonNew_Action() {
  heldNotes_->releaseAll();  // a new row starts afresh: nothing pressed before it sounds on
  if (IntSelTally() == 0) {
    showNoIntervalAlert();
    return;
  }
  setDefaultButton(settings_->ButtonNew, false);
  settings_->ButtonStop->click();
  settings_->ButtonPlay->setEnabled(true);
  setDefaultButton(settings_->ButtonPlay, true);
  NewRow();
  if (session_.inTest()) score_->ButtonCheck->setEnabled(true);
  IntMenu(0)->setFocus(Qt::OtherFocusReason);  // the first answer to give
}

void Window1::SliderInt_ValueChanged() {
  if (session_.takeNumIntsDirty()) ResetButtons();
  session_.setNumInts(settings_->SliderInt->value());
  EnableGuesses();
}

void Window1::SliderRange_ValueChanged() {
  ResetButtons();
  session_.setRange(settings_->SliderRange->value());
}

void Window1::BoxIntStartC_Action() {
  ResetButtons();
  session_.setStartOnC(settings_->BoxIntStartC->isChecked());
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
  choice_->ButtonAll->setChecked(false);
  choice_->ButtonNone->setChecked(false);
}

void Window1::IntSelBox_Action(int) { ResetButtons(); }
