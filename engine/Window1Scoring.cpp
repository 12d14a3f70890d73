// Judging the answers, scoring a check and keeping the statistics series.
#include "mainwindow/Window1.h"

#include "controls/AutoButton.h"
#include "engine/Scoring.h"
#include "engine/Vocabulary.h"
#include "mainwindow/IntBox.h"
#include "mainwindow/IntMenu.h"
#include "mainwindow/NoteBox.h"
#include "mainwindow/NoteMenu.h"

#include <QLabel>
#include <QPushButton>

void Window1::CheckNotes(int from) {
  const int n = NumInts;
  const int last = (from >= 1 && from <= n) ? from : 1;
  for (int c = n; c >= last; --c) {
    const int chosen = NoteMenu(c)->currentIndex();
    if (chosen == 0) continue;  // "--": the box keeps its mark
    const int d = ConvertBackInterval(IntMenu(c - 1)->currentText());
    const int previous = NoteMenu(c - 1)->currentIndex();
    // "--" before counts as index 12 (the value of A).
    const int step = (12 - chosen) - (12 - (previous == 0 ? 12 : previous));
    const bool right = d > 0 ? (step == d || step == d - 12) : (step == d || step == d + 12);
    NoteBox(c)->setChecked(right);
  }
}

void Window1::CheckPractice() {
  const int n = NumInts;
  for (int i = 0; i < n; ++i) {
    if (!IntBox(i)->isChecked()) IntBox(i)->hide();
    if (i > 0 && !NoteBox(i)->isChecked()) NoteBox(i)->hide();
  }
  if (!NoteBox(n)->isChecked()) NoteBox(n)->hide();
}

void Window1::ButtonCheck_Action() {
  for (int i = 1; i <= NumInts; ++i) {
    IntBox(i - 1)->show();
    NoteBox(i)->show();
  }
  GetScore();
}

void Window1::GetScore() {
  const QDateTime now = clock();
  const int n = NumInts;
  ScoreTally = 0;
  for (int i = 0; i < n; ++i) ScoreTally += IntBox(i)->isChecked() ? 1 : 0;
  for (int i = 1; i <= n; ++i) ScoreTally += NoteBox(i)->isChecked() ? 1 : 0;

  const int slot = Counter1;
  Scores[slot] = static_cast<double>(ScoreTally) / (2.0 * n) * 100.0;
  StaticScore->setText(QString::number(Scoring::roundHalfUp(Scores[slot])) + QStringLiteral("%"));

  double scoreTotal = 0;
  for (int j = 0; j <= slot; ++j) scoreTotal += Scores[j];
  AverageScores[slot] = scoreTotal / (slot + 1);
  StaticAvScore->setText(QString::number(Scoring::roundHalfUp(AverageScores[slot])) + QStringLiteral("%"));

  if (Scores[slot] == 100.0) {
    ButtonCheck->setEnabled(false);
    const qint64 elapsed = now.toSecsSinceEpoch() - TestStart.toSecsSinceEpoch();
    TimeTo100s[slot] = 600.0 - static_cast<double>(elapsed);
    StaticTestTime->setText(FormatSec(static_cast<int>(elapsed)));
  } else {
    TimeTo100s[slot] = 800.0;
  }

  int timed = 0;
  double timeTotal = 0;
  for (int j = 0; j <= slot; ++j) {
    if (TimeTo100s[j] < 600.0) {
      ++timed;
      timeTotal += 600.0 - TimeTo100s[j];
    }
  }
  if (timed > 0) {
    Average100s[slot] = 600.0 - timeTotal / timed;
    StaticAvTime->setText(FormatSec(static_cast<int>(timeTotal / timed)));
  } else {
    Average100s[slot] = 800.0;
  }

  Counter1 = slot < 990 ? slot + 1 : 0;
  PushStats->show();
  if (StatsOpen) emit resultsChanged();
}

QString Window1::FormatSec(int s) const { return Scoring::formatSec(s); }

void Window1::TimerMinutes_Action() {
  ++MinutesRun;
  StaticMinutes->setText(Scoring::runningTimeText(MinutesRun));
}
