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

  const ResultsSeries::Check check =
      results_.record(ScoreTally, 2 * n, TestStart.toSecsSinceEpoch(), now.toSecsSinceEpoch());
  StaticScore->setText(QString::number(Scoring::roundHalfUp(check.score)) + QStringLiteral("%"));
  StaticAvScore->setText(QString::number(Scoring::roundHalfUp(check.averageScore)) + QStringLiteral("%"));
  if (check.secondsTo100) {
    ButtonCheck->setEnabled(false);
    StaticTestTime->setText(FormatSec(*check.secondsTo100));
  }
  if (check.averageSecondsTo100) StaticAvTime->setText(FormatSec(*check.averageSecondsTo100));

  PushStats->show();
  if (StatsOpen) emit resultsChanged();
}

QString Window1::FormatSec(int s) const { return Scoring::formatSec(s); }

void Window1::TimerMinutes_Action() {
  ++MinutesRun;
  StaticMinutes->setText(Scoring::runningTimeText(MinutesRun));
}
