// Practice and Test modes, the Cheat display and the two picture buttons.
#include "mainwindow/Window1.h"

#include "controls/AutoButton.h"
#include "controls/PictureCanvas.h"
#include "controls/ShapeWidget.h"
#include "mainwindow/HeldNotes.h"
#include "mainwindow/IntBox.h"
#include "mainwindow/NoteBox.h"
#include "platform/HeldKeys.h"
#include "resources/Pictures.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

void Window1::RadioTest_Action() {
  heldNotes_->releaseAll();
  if (session_.takeNumIntsDirty()) ResetButtons();
  ButtonCheck->setEnabled(true);
  StaticScore->setEnabled(true);
  StaticText13->setEnabled(true);
  BoxShow->setChecked(false);
  BoxCheat->setChecked(false);
  for (QWidget* item : std::initializer_list<QWidget*>{ImageWell1, GroupAvScore, StaticTestTime, GroupAvTime, StaticText14, GroupTestTime})
    item->setEnabled(true);
  RoundRectangle4->setFill(QColor(0xEA, 0xEA, 0xEA));
  for (QWidget* item : std::initializer_list<QWidget*>{StaticText15, StaticAvTime, StaticAvScore}) item->setEnabled(true);
  for (int i = 1; i <= session_.NumInts(); ++i) {
    IntBox(i - 1)->hide();
    NoteBox(i)->hide();
  }
  session_.setMode(ExerciseSession::Mode::Test);
  content_->setBackdrop(Pictures::NewBackground7());
  content_->setFillColor(QColor(0xC1, 0xC8, 0xE5));
  setWindowHeight(533);
}

void Window1::RadioPractice_Action() {
  heldNotes_->releaseAll();
  session_.setMode(ExerciseSession::Mode::Practice);
  for (QWidget* item : std::initializer_list<QWidget*>{GroupAvScore, StaticTestTime, GroupAvTime, StaticText14, GroupTestTime})
    item->setEnabled(false);
  RoundRectangle4->setFill(QColor(0xCE, 0xCE, 0xCE));
  for (QWidget* item : std::initializer_list<QWidget*>{StaticText15, StaticAvTime, StaticAvScore}) item->setEnabled(false);
  for (QLabel* readOut : {StaticTestTime, StaticAvTime, StaticAvScore}) readOut->setText(QString());
  ButtonCheck->setEnabled(false);
  StaticScore->setEnabled(false);
  StaticText13->setEnabled(false);
  StaticScore->setText(QStringLiteral("---%"));
  ImageWell1->setEnabled(false);
  content_->setBackdrop(Pictures::NewBackground6());
  content_->setFillColor(QColor(0xBE, 0xC0, 0xBC));
  setWindowHeight(680);
  for (int i = 1; i <= session_.NumInts(); ++i) {
    IntBox(i - 1)->show();
    NoteBox(i)->show();
  }
  PushStats->hide();
  emit statisticsWindowMustClose();
}

void Window1::BoxCheat_Action() { StaticText3->setVisible(BoxCheat->isChecked()); }

void Window1::PushStats_open() { PushStats->temp = Pictures::StatsSEL(); }

void Window1::PushStats_Action() {
  const HeldKeys& keys = HeldKeys::instance();
  // Two chords held while the button is released: 1 + D loads the demonstration series, 2 + C empties it.
  if (keys.allHeld({Qt::Key_1, Qt::Key_D})) emit statisticsDemoRequested();
  if (keys.allHeld({Qt::Key_2, Qt::Key_C})) emit statisticsEmptyRequested();
  emit statisticsWindowRequested();
}

void Window1::AutoButton1_open() { AutoButton1->temp = Pictures::QuestLightSEL(); }

void Window1::AutoButton1_Action() { emit instructionsRequested(); }
