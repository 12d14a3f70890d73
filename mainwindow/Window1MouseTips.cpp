// The mouse tips: help tags on the main window's controls, all on or all off, switched by BoxMouse.
#include "mainwindow/Window1.h"

#include "controls/AutoButton.h"
#include "controls/HelpTagsBeneath.h"
#include "controls/PictureCanvas.h"
#include "mainwindow/IntBox.h"
#include "mainwindow/IntMenu.h"
#include "mainwindow/NoteBox.h"
#include "mainwindow/NoteLight.h"
#include "mainwindow/NoteMenu.h"
#include "mainwindow/ShFlButton.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include <utility>
#include <vector>

namespace {

const QString kTipsOffText =
    QStringLiteral("When selected, holding the mouse over a control will show its help box (like this one).");

}  // namespace

// Every control that explains itself while the tips are on, with its text, in the order they are given.
// The answer row's columns are all listed, shown or not, so that a column keeps its tag when more
// intervals are shown later.
std::vector<std::pair<QWidget*, QString>> Window1::tipsOnTable() const {
  std::vector<std::pair<QWidget*, QString>> table = {
      {ButtonNew, QStringLiteral("Creates a new, random tone row with the currently set number of intervals.")},
      {ButtonPlay, QStringLiteral("Starts/repeats playback of the tone row.  The spacebar will also start (and stop) "
                                  "playback.")},
      {ButtonStop, QStringLiteral("Stops playback of the tone row.  The spacebar will also stop (and start) playback.")},
      {SliderInt, QStringLiteral("Sets the number of intervals played.  Up to ten intervals (11 notes) can be "
                                 "practiced.")},
      {SliderRange, QStringLiteral("Sets the overall potential range of the tone row.  \"Small\" = 2 octaves, "
                                   "\"Large\" = 6 octaves.")},
      {SliderTempo, QStringLiteral("Sets the note playback speed.")},
      {SliderRepeat, QStringLiteral("Sets the number of times each interval is played.")},
      {BoxIntStartC, QStringLiteral("When checked, creates tone rows that always begin on middle C.")},
      {ShFlButton1, QStringLiteral("Sets whether sharps or flats will be used for note names.")},
      {GroupBPM, QStringLiteral("The note playback speed in beats per minute (B.P.M.).")},
      {GroupIntSel, QStringLiteral("Select the Intervals to be used.")},
      {GroupInst, QStringLiteral("Click on an instrument sound for playback.")},
  };
  for (int k = 0; k <= 10; ++k)
    table.emplace_back(NoteLight(k), QStringLiteral("A reference to the current note being played.  Click to hear "
                                                    "the note."));
  for (int k = 0; k <= 9; ++k) table.emplace_back(IntMenu(k), QStringLiteral("Choose the interval played."));
  for (int k = 0; k <= 9; ++k)
    table.emplace_back(IntBox(k), QStringLiteral("A check mark appears if you have chosen the correct interval "
                                                 "(below).  Click to hear the interval you have chosen."));
  for (int k = 0; k <= 10; ++k)
    table.emplace_back(NoteMenu(k), QStringLiteral("Choose the note played, based on the previous note and "
                                                   "interval."));
  for (int k = 0; k <= 10; ++k)
    table.emplace_back(NoteBox(k), QStringLiteral("A check mark appears if you have chosen the correct note "
                                                  "(above), based on your previous note and your chosen interval."));
  table.insert(table.end(), {
      {Canvas2, QStringLiteral("Click on the keyboard to play notes.")},
      {GroupCheat, QStringLiteral("When \"Cheat\" is selected, the intervals are displayed here.")},
      {BoxCheat, QStringLiteral("When selected, the intervals are displayed.")},
      {BoxShow, QStringLiteral("When selected, the notes being played are displayed on the keyboard.")},
      {RadioActualPitch, QStringLiteral("When selected, the displayed notes on the keyboard are at their actual "
                                        "pitch (untransposed).")},
      {RadioStartOnC, QStringLiteral("When selected, the displayed notes on the keyboard are transposed so that the "
                                     "first one always starts on middle C.")},
      {AutoButton1, QStringLiteral("Displays Z.O.R.V. instructions.")},
      {BoxMouse, QStringLiteral("When selected, holding the mouse over a control will show its help box.")},
      {ImageWell1, QStringLiteral("Displays the score when the \"Check\" button is pressed.")},
      {RadioPractice, QStringLiteral("Push to switch to Practice mode.")},
      {StaticPractice, QStringLiteral("Push to switch to Practice mode.")},
      {RadioTest, QStringLiteral("Push to switch to Test mode.")},
      {StaticTest, QStringLiteral("Push to switch to Test mode.")},
      {ButtonCheck, QStringLiteral("Push to score your test.")},
      {GroupAvTime, QStringLiteral("Displays the average time it took to score 100% on tests.")},
      {GroupAvScore, QStringLiteral("Displays the average test scores.")},
      {GroupTestTime, QStringLiteral("Displays the time it took to reach a score of 100%.")},
      {StaticMinutes, QStringLiteral("Displays the total time the Z.O.R.V. application has been running.")},
  });
  return table;
}

void Window1::connectMouseTips() {
  connect(BoxMouse, &QCheckBox::toggled, this, &Window1::BoxMouse_Action);
  // Group boxes let the mouse through, and texts lie over the panels they label: their tags are
  // found beneath the pointer.
  HelpTagsBeneath::install(content_);
}

bool Window1::mouseTipsOn() const { return BoxMouse->isChecked(); }

void Window1::BoxMouse_Action() {
  const bool on = BoxMouse->isChecked();
  for (const auto& [control, text] : tipsOnTable()) control->setToolTip(on ? text : QString());
  // Off, the switch and its label tell how to turn the tips on; on, the label keeps that text.
  if (!on) {
    BoxMouse->setToolTip(kTipsOffText);
    StaticMouseTips->setToolTip(kTipsOffText);
  }
  if (StatsOpen_) emit statisticsTipsChanged(on);
}
