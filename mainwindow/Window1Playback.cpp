// Playback: the sequencer plays the row on the player's clock; the window's timers follow it with
// the lights and the dot. The sound of each tick is scheduled one period ahead, so a busy window
// never moves a note.
#include "mainwindow/Window1.h"

#include "controls/ShapeWidget.h"
#include "engine/Tempo.h"
#include "mainwindow/HeldNotes.h"
#include "mainwindow/NoteLight.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>

#include <algorithm>

void Window1::ButtonPlay_Action() {
  if (RadioTest->isChecked()) CheckPractice();
  silenceRow();
  sequencer_.start(notePlayer_->nowMs() + kRowLeadMs);
  setDefaultButton(ButtonPlay, false);
  ButtonPlay->setEnabled(false);
  ButtonStop->setEnabled(true);
  setDefaultButton(ButtonStop, true);
  TRowEndTimer->stop();
  // The first note is scheduled here; every tick then schedules the next one.
  const Sequencer::ScheduledNote first = sequencer_.nextStart(row_, NumInts_);
  scheduleRowNote(first.note, first.velocity, first.atMs);
  TimerWork();
}

void Window1::TRowTimer_Action() { TimerWork(); }

void Window1::TimerWork() {
  const Sequencer::Step step = sequencer_.tick(row_, NumInts_);
  Oval1->hide();
  showDotFor(step.note);
  InputFocus();
  scheduleNextTick();
}

void Window1::scheduleNextTick() {
  for (const Sequencer::ScheduledNote& note : sequencer_.afterTick(row_, NumInts_))
    scheduleRowNote(note.note, note.velocity, note.atMs);
  armTickTimer();
}

void Window1::armTickTimer() {
  QTimer* timer = sequencer_.state() == Sequencer::State::Ending ? TRowEndTimer : TRowTimer;
  (timer == TRowTimer ? TRowEndTimer : TRowTimer)->stop();
  const std::int64_t wait = sequencer_.nextAtMs() - notePlayer_->nowMs();
  timer->start(static_cast<int>(std::clamp<std::int64_t>(wait, 0, 60000)));
}

void Window1::scheduleRowNote(int note, int velocity, std::int64_t atMs) {
  if (velocity > 0) rowNotes_.insert(note);
  notePlayer_->playNoteAt(note, velocity, atMs);
}

void Window1::silenceRow() {
  notePlayer_->cancelScheduled();
  // Each pitch the row started since it was last silenced may still sound, unless the user holds
  // it on a light, a tick box or a key: that one sounds until its press ends.
  for (int note : rowNotes_)
    if (!heldNotes_->sounds(note)) notePlayer_->playNote(note, 0);
  rowNotes_.clear();
}

// Lights out, Play ready again, and the row silent: shared by the natural end and Stop.
void Window1::returnToIdle() {
  NoteLight(11)->setChecked(true);
  setDefaultButton(ButtonStop, false);
  ButtonPlay->setEnabled(true);
  setDefaultButton(ButtonPlay, true);
  ButtonStop->setEnabled(false);
}

void Window1::TRowEndTimer_Action() {
  sequencer_.stop();
  returnToIdle();
  silenceRow();
  Oval1->hide();
}

void Window1::stopPlayback() { ButtonStop->click(); }

void Window1::ButtonStop_Action() {
  TRowTimer->stop();
  TRowEndTimer->stop();
  sequencer_.stop();
  returnToIdle();
  silenceRow();
  Oval1->hide();
  heldNotes_->releaseAll();
}

void Window1::SliderTempo_ValueChanged() {
  const int period = Tempo::periodMs(SliderTempo->value());
  StaticText1->setText(QString::number(Tempo::beatsPerMinute(period)));
  const std::int64_t now = notePlayer_->nowMs();
  const bool tickDue = now >= sequencer_.nextAtMs();
  sequencer_.setPeriod(period, now);
  if (!sequencer_.sounding() || tickDue) return;
  // The next tick moves with the tempo: its scheduled sound goes with it.
  notePlayer_->cancelScheduled();
  scheduleNextTick();
}

void Window1::SliderRepeat_ValueChanged() {
  silenceRow();
  sequencer_.setRepeat(SliderRepeat->value());
  // A playing row starts again from its first note at the next tick.
  if (sequencer_.state() == Sequencer::State::Playing) {
    const Sequencer::ScheduledNote next = sequencer_.nextStart(row_, NumInts_);
    scheduleRowNote(next.note, next.velocity, next.atMs);
  }
}
