// Marking the answers, scoring a check and the running time.
#include "mainwindow/Window1.h"

#include "controls/AutoButton.h"
#include "engine/Scoring.h"
#include "mainwindow/IntBox.h"
#include "mainwindow/NoteBox.h"

#include <QLabel>
#include <QPushButton>

void Window1::CheckNotes(int from) {
  Judging::Answers answers = readAnswers();
  Judging::CheckNotes(answers, NumInts_, from);
  showMarks(answers);
}

void Window1::CheckPractice() {
  const int n = NumInts_;
  for (int i = 0; i < n; ++i) {
    if (!IntBox(i)->isChecked()) IntBox(i)->hide();
    if (i > 0 && !NoteBox(i)->isChecked()) NoteBox(i)->hide();
  }
  if (!NoteBox(n)->isChecked()) NoteBox(n)->hide();
}

void Window1::ButtonCheck_Action() {
  for (int i = 1; i <= NumInts_; ++i) {
    IntBox(i - 1)->show();
    NoteBox(i)->show();
  }
  GetScore();
}

void Window1::GetScore() {
  const QDateTime now = clock();
  ScoreTally_ = Judging::rightAnswers(readAnswers(), NumInts_);
  const ResultsSeries::Check check =
      results_.record(ScoreTally_, Judging::possibleAnswers(NumInts_), TestStart_.toSecsSinceEpoch(), now.toSecsSinceEpoch());
  StaticScore->setText(QString::number(Scoring::roundHalfUp(check.score)) + QStringLiteral("%"));
  StaticAvScore->setText(QString::number(Scoring::roundHalfUp(check.averageScore)) + QStringLiteral("%"));
  if (check.secondsTo100) {
    ButtonCheck->setEnabled(false);
    StaticTestTime->setText(FormatSec(*check.secondsTo100));
  }
  if (check.averageSecondsTo100) StaticAvTime->setText(FormatSec(*check.averageSecondsTo100));

  PushStats->show();
  if (StatsOpen_) emit resultsChanged();
  ++checksOfRow_;
  emit checkRecorded(checkRecord(now, check));
}

QString Window1::FormatSec(int s) const { return Scoring::formatSec(s); }

void Window1::TimerMinutes_Action() {
  ++MinutesRun_;
  StaticMinutes->setText(Scoring::runningTimeText(MinutesRun_));
}
