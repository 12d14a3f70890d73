// Marking the answers, scoring a check and the running time.
#include "mainwindow/Window1.h"

#include "controls/AutoButton.h"
#include "engine/Scoring.h"
#include "mainwindow/IntBox.h"
#include "mainwindow/NoteBox.h"
#include "mainwindow/ScorePanel.h"

#include <QLabel>
#include <QPushButton>

// The first note box is never hidden: the loop checks interval boxes 0 … n−1 and note boxes 1 …
// n−1, and the last note box n is checked after it, since a row of n intervals has n + 1 notes.
void Window1::CheckPractice() {
  // Test mode shows the marks that are ticked, and hides the others.
  const Judging::Answers& marks = session_.answers();
  const int n = session_.NumInts();
  for (int i = 0; i < n; ++i) {
    if (!marks.intervalRight[i]) IntBox(i)->hide();
    if (i > 0 && !marks.noteRight[i]) NoteBox(i)->hide();
  }
  if (!marks.noteRight[n]) NoteBox(n)->hide();
}

// Shows every interval box 0 … n−1 and note box 1 … n again, undoing what CheckPractice hid,
// before the answers are scored.
void Window1::ButtonCheck_Action() {
  for (int i = 1; i <= session_.NumInts(); ++i) {
    IntBox(i - 1)->show();
    NoteBox(i)->show();
  }
  GetScore();
}

// The session does the scoring; the percentages are rounded half up for the labels.
void Window1::GetScore() {
  const ExerciseSession::Scored scored = session_.check();
  const ResultsSeries::Check& check = scored.check;
  score_->StaticScore->setText(QString::number(Scoring::roundHalfUp(check.score)) + QStringLiteral("%"));
  score_->StaticAvScore->setText(QString::number(Scoring::roundHalfUp(check.averageScore)) + QStringLiteral("%"));
  // Only a check that carries a time to 100 disables the Check button and shows that time.
  if (check.secondsTo100) {
    score_->ButtonCheck->setEnabled(false);
    score_->StaticTestTime->setText(FormatSec(*check.secondsTo100));
  }
  if (check.averageSecondsTo100) score_->StaticAvTime->setText(FormatSec(*check.averageSecondsTo100));

  score_->PushStats->show();
  // The results signal goes out only while the statistics are open; every check is recorded,
  // stamped with the time the session scored it.
  if (StatsOpen_) emit resultsChanged();
  emit checkRecorded(checkRecord(scored.at, check));
}

QString Window1::FormatSec(int s) const { return Scoring::formatSec(s); }

void Window1::TimerMinutes_Action() {
  // The running time comes from the session's elapsed minutes.
  score_->StaticMinutes->setText(Scoring::runningTimeText(session_.minuteElapsed()));
}
