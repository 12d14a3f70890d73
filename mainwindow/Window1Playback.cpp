// Playback: the sequencer plays the row on the player's clock; the window's timers follow it with
// the lights and the dot. The sound of each tick is scheduled one period ahead, so a busy window
// never moves a note.
#include "mainwindow/Window1.h"

#include "controls/ShapeWidget.h"
#include "engine/Tempo.h"
#include "mainwindow/HeldNotes.h"
#include "mainwindow/KeyboardPanel.h"
#include "mainwindow/NoteLight.h"
#include "mainwindow/RowSettingsPanel.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>

#include <algorithm>

void Window1::ButtonPlay_Action() {
  if (session_.inTest()) CheckPractice();
  silenceRow();
  session_.sequencer().start(notePlayer_->nowMs() + kRowLeadMs);
  setDefaultButton(settings_->ButtonPlay, false);
  settings_->ButtonPlay->setEnabled(false);
  settings_->ButtonStop->setEnabled(true);
  setDefaultButton(settings_->ButtonStop, true);
  TRowEndTimer->stop();
  // The first note is scheduled here; every tick then schedules the next one.
  const Sequencer::ScheduledNote first = session_.sequencer().nextStart(session_.row(), session_.NumInts());
  scheduleRowNote(first.note, first.velocity, first.atMs);
  emit rowPlayingChanged(true);
  TimerWork();
}

void Window1::TRowTimer_Action() { TimerWork(); }

void Window1::TimerWork() {
  const Sequencer::Step step = session_.sequencer().tick(session_.row(), session_.NumInts());
  keyboard_->Oval1->hide();
  showDotFor(step.note);
  InputFocus();
  scheduleNextTick();
}

void Window1::scheduleNextTick() {
  for (const Sequencer::ScheduledNote& note : session_.sequencer().afterTick(session_.row(), session_.NumInts()))
    scheduleRowNote(note.note, note.velocity, note.atMs);
  armTickTimer();
}

void Window1::armTickTimer() {
  QTimer* timer = session_.sequencer().state() == Sequencer::State::Ending ? TRowEndTimer : TRowTimer;
  (timer == TRowTimer ? TRowEndTimer : TRowTimer)->stop();
  const std::int64_t wait = session_.sequencer().nextAtMs() - notePlayer_->nowMs();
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
  setDefaultButton(settings_->ButtonStop, false);
  settings_->ButtonPlay->setEnabled(true);
  setDefaultButton(settings_->ButtonPlay, true);
  const bool wasPlaying = settings_->ButtonStop->isEnabled();
  settings_->ButtonStop->setEnabled(false);
  if (wasPlaying) emit rowPlayingChanged(false);
}

void Window1::TRowEndTimer_Action() {
  session_.sequencer().stop();
  returnToIdle();
  silenceRow();
  keyboard_->Oval1->hide();
}

void Window1::stopPlayback() { settings_->ButtonStop->click(); }

bool Window1::rowPlaying() const { return session_.sequencer().sounding(); }

void Window1::ButtonStop_Action() {
  TRowTimer->stop();
  TRowEndTimer->stop();
  session_.sequencer().stop();
  returnToIdle();
  silenceRow();
  keyboard_->Oval1->hide();
  heldNotes_->releaseAll();
}

void Window1::SliderTempo_ValueChanged() {
  const int period = Tempo::periodMs(settings_->SliderTempo->value());
  settings_->StaticText1->setText(QString::number(Tempo::beatsPerMinute(period)));
  const std::int64_t now = notePlayer_->nowMs();
  const bool tickDue = now >= session_.sequencer().nextAtMs();
  session_.sequencer().setPeriod(period, now);
  if (!session_.sequencer().sounding() || tickDue) return;
  // The next tick moves with the tempo: its scheduled sound goes with it.
  notePlayer_->cancelScheduled();
  scheduleNextTick();
}

void Window1::SliderRepeat_ValueChanged() {
  silenceRow();
  session_.sequencer().setRepeat(settings_->SliderRepeat->value());
  // A playing row starts again from its first note at the next tick.
  if (session_.sequencer().state() == Sequencer::State::Playing) {
    const Sequencer::ScheduledNote next = session_.sequencer().nextStart(session_.row(), session_.NumInts());
    scheduleRowNote(next.note, next.velocity, next.atMs);
  }
}
