#include "engine/ExerciseSession.h"

#include "engine/Vocabulary.h"

ExerciseSession::ExerciseSession(Clock clock, QObject* parent) : QObject(parent) {
  setClock(std::move(clock));
  answers_.interval.fill(Vocabulary::kNoInterval);
}

void ExerciseSession::setClock(Clock clock) {
  clock_ = clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTime(); });
}

void ExerciseSession::setMode(Mode mode) {
  mode_ = mode;
  results_.restart();
  emit modeChanged(mode);
}

void ExerciseSession::setStartOnC(bool on) {
  startOnC_ = on;
  row_.startOnCChanged(on);
  emit rowChanged();
}

void ExerciseSession::newRow(const ToneRow::Sizes& ticked) {
  NumIntsDirty_ = true;
  TestStart_ = clock_();
  checksOfRow_ = 0;
  if (!rowDrawer_ || !rowDrawer_(row_, ticked, NumInts_, Range_, startOnC_)) row_.generate(ticked, NumInts_, Range_, startOnC_);
  answers_.interval.fill(Vocabulary::kNoInterval);
  answers_.intervalRight.fill(false);
  for (int c = 1; c <= 10; ++c) {
    answers_.note[c] = 0;
    answers_.noteRight[c] = false;
  }
  answers_.note[0] = Vocabulary::noteMenuIndex(row_.ActualNote[1]);  // the first note is given
  Dirty_ = false;  // the new row's answers are untouched: a settings change keeps its given first note
  emit rowMade();
  emit rowChanged();
  emit answersChanged();
}

void ExerciseSession::answerInterval(int column, int interval) {
  Dirty_ = true;
  answers_.interval[column] = interval;
  Judging::intervalChosen(answers_, NumInts_, column, row_.NOffset[column + 1]);
  emit answersChanged();
}

void ExerciseSession::answerNote(int column, int noteIndex) {
  Dirty_ = true;
  answers_.note[column] = noteIndex;
  Judging::CheckNotes(answers_, NumInts_, column);
  emit answersChanged();
}

void ExerciseSession::clearAnswers() {
  const int n = NumInts_;
  for (int k = 0; k < n; ++k) {
    answers_.interval[k] = Vocabulary::kNoInterval;
    answers_.intervalRight[k] = false;
    answers_.note[k] = 0;
    answers_.noteRight[k] = false;
  }
  answers_.note[n] = 0;
  answers_.noteRight[n] = false;
  Dirty_ = false;
  emit answersChanged();
}

bool ExerciseSession::takeNumIntsDirty() {
  const bool was = NumIntsDirty_;
  NumIntsDirty_ = false;
  return was;
}

ExerciseSession::Scored ExerciseSession::check() {
  Scored scored;
  scored.at = clock_();
  ScoreTally_ = Judging::rightAnswers(answers_, NumInts_);
  scored.check = results_.record(ScoreTally_, Judging::possibleAnswers(NumInts_), TestStart_.toSecsSinceEpoch(),
                                 scored.at.toSecsSinceEpoch());
  ++checksOfRow_;
  emit checked(scored);
  return scored;
}
