// Practice and Test modes, the Cheat display and the two picture buttons.
#include "mainwindow/Window1.h"

#include "controls/AutoButton.h"
#include "controls/PictureCanvas.h"
#include "controls/ShapeWidget.h"
#include "mainwindow/AidsPanel.h"
#include "mainwindow/HeldNotes.h"
#include "mainwindow/IntBox.h"
#include "mainwindow/NoteBox.h"
#include "mainwindow/ScorePanel.h"
#include "platform/HeldKeys.h"
#include "resources/Pictures.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

// Enters Test mode. It releases held notes and rebuilds the answer buttons if the interval count
// was flagged, then enables the score read-outs and Check. It clears the Show and Cheat aids,
// hides the answer boxes and switches the backdrop, and the window shrinks to 533 pixels.
void Window1::RadioTest_Action() {
  heldNotes_->releaseAll();
  if (session_.takeNumIntsDirty()) ResetButtons();
  score_->ButtonCheck->setEnabled(true);
  score_->StaticScore->setEnabled(true);
  score_->StaticText13->setEnabled(true);
  aids_->BoxShow->setChecked(false);
  aids_->BoxCheat->setChecked(false);
  for (QWidget* item : std::initializer_list<QWidget*>{score_->ImageWell1, score_->GroupAvScore, score_->StaticTestTime, score_->GroupAvTime, score_->StaticText14, score_->GroupTestTime})
    item->setEnabled(true);
  score_->RoundRectangle4->setFill(QColor(0xEA, 0xEA, 0xEA));
  for (QWidget* item : std::initializer_list<QWidget*>{score_->StaticText15, score_->StaticAvTime, score_->StaticAvScore}) item->setEnabled(true);
  // IntBox counts from 0 and NoteBox from 1. With NumInts 4, IntBox 0–3 and NoteBox 1–4 are
  // hidden.
  for (int i = 1; i <= session_.NumInts(); ++i) {
    IntBox(i - 1)->hide();
    NoteBox(i)->hide();
  }
  session_.setMode(ExerciseSession::Mode::Test);
  content_->setBackdrop(Pictures::NewBackground7());
  content_->setFillColor(QColor(0xC1, 0xC8, 0xE5));
  setWindowHeight(533);
}

// The reverse of RadioTest_Action. It also empties the three test read-outs, restores "---%",
// grows the window to 680 pixels and shows the answer boxes again. The Stats button is hidden and
// the statistics window is asked to close.
void Window1::RadioPractice_Action() {
  heldNotes_->releaseAll();
  session_.setMode(ExerciseSession::Mode::Practice);
  for (QWidget* item : std::initializer_list<QWidget*>{score_->GroupAvScore, score_->StaticTestTime, score_->GroupAvTime, score_->StaticText14, score_->GroupTestTime})
    item->setEnabled(false);
  score_->RoundRectangle4->setFill(QColor(0xCE, 0xCE, 0xCE));
  for (QWidget* item : std::initializer_list<QWidget*>{score_->StaticText15, score_->StaticAvTime, score_->StaticAvScore}) item->setEnabled(false);
  for (QLabel* readOut : {score_->StaticTestTime, score_->StaticAvTime, score_->StaticAvScore}) readOut->setText(QString());
  score_->ButtonCheck->setEnabled(false);
  score_->StaticScore->setEnabled(false);
  score_->StaticText13->setEnabled(false);
  score_->StaticScore->setText(QStringLiteral("---%"));
  score_->ImageWell1->setEnabled(false);
  content_->setBackdrop(Pictures::NewBackground6());
  content_->setFillColor(QColor(0xBE, 0xC0, 0xBC));
  setWindowHeight(680);
  for (int i = 1; i <= session_.NumInts(); ++i) {
    IntBox(i - 1)->show();
    NoteBox(i)->show();
  }
  score_->PushStats->hide();
  emit statisticsWindowMustClose();
}

void Window1::BoxCheat_Action() { aids_->StaticText3->setVisible(aids_->BoxCheat->isChecked()); }

// While the button is pressed it shows the selected picture held in temp.
void Window1::PushStats_open() { score_->PushStats->temp = Pictures::StatsSEL(); }

void Window1::PushStats_Action() {
  const HeldKeys& keys = HeldKeys::instance();
  // Two chords held while the button is released: 1 + D loads the demonstration series, 2 + C empties it.
  if (keys.allHeld({Qt::Key_1, Qt::Key_D})) emit statisticsDemoRequested();
  if (keys.allHeld({Qt::Key_2, Qt::Key_C})) emit statisticsEmptyRequested();
  // The window request always follows, so any demo or empty request is emitted before it.
  emit statisticsWindowRequested();
}

void Window1::AutoButton1_open() { aids_->AutoButton1->temp = Pictures::QuestLightSEL(); }

void Window1::AutoButton1_Action() { emit instructionsRequested(); }
