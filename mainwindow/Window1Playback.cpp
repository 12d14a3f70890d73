// The sequencer: plays the row one note per tick, straight through or interval by interval.
#include "mainwindow/Window1.h"

#include "controls/ShapeWidget.h"
#include "engine/Tempo.h"
#include "mainwindow/NoteLight.h"
#include "platform/AccurateTimer.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>

void Window1::ButtonPlay_Action() {
  if (RadioTest->isChecked()) CheckPractice();
  sound(LastNote, 0);
  RepeatCount = 0;
  position = 1;
  RepeatToggle = 0;
  setDefaultButton(ButtonPlay, false);
  ButtonPlay->setEnabled(false);
  ButtonStop->setEnabled(true);
  setDefaultButton(ButtonStop, true);
  TRowEndTimer->stop();
  TRowTimer->start();
  TimerWork();
}

void Window1::TRowTimer_Action() { TimerWork(); }

void Window1::TimerWork() {
  position += RepeatToggle;
  sound(LastNote, 0);
  Oval1->hide();
  const int note = ActualNote[position];
  sound(note, 100);
  showDotFor(note);
  InputFocus();
  LastNote = note;

  bool rowEnds = false;
  if (SliderRepeat->value() > 0) {
    RepeatToggle = RepeatToggle == 1 ? -1 : 1;
    if (++RepeatCount == repeats) {
      RepeatCount = 0;
      RepeatToggle = 0;
    }
    rowEnds = position == NumInts + 1 && RepeatCount == 0;
  } else if (position == NumInts + 1 && RepeatCount == 0) {
    rowEnds = true;
  } else {
    ++position;
  }
  if (rowEnds) {
    TRowTimer->stop();
    TRowEndTimer->start();
  }
}

// Lights out, Play ready again, and the last note silenced: shared by the natural end and Stop.
static void returnToIdle(Window1& w) {
  w.NoteLight(11)->setChecked(true);
  w.setDefaultButton(w.ButtonStop, false);
  w.ButtonPlay->setEnabled(true);
  w.setDefaultButton(w.ButtonPlay, true);
  w.ButtonStop->setEnabled(false);
}

void Window1::TRowEndTimer_Action() {
  returnToIdle(*this);
  sound(ActualNote[position], 0);
  sound(LastNote, 0);
  Oval1->hide();
}

void Window1::ButtonStop_Action() {
  TRowTimer->stop();
  TRowEndTimer->stop();
  returnToIdle(*this);
  sound(ActualNote[position], 0);
  sound(LastNote, 0);
  Oval1->hide();
}

void Window1::SliderTempo_ValueChanged() {
  const int period = Tempo::periodMs(SliderTempo->value());
  TRowTimer->setInterval(period);
  TRowEndTimer->setInterval(period);
  StaticText1->setText(QString::number(Tempo::beatsPerMinute(period)));
}

void Window1::SliderRepeat_ValueChanged() {
  const int value = SliderRepeat->value();
  repeats = value > 0 ? 2 * value : 2;
  sound(LastNote, 0);
  RepeatCount = 0;
  position = 1;
  RepeatToggle = 0;
}
