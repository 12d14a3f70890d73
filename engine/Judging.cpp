/*
 * Judges the answer row's marks. intervalChosen marks one interval, then hands the notes after it
 * to CheckNotes, because each note is judged by way of the interval entered before it.
 * rightAnswers counts the ticked marks out of possibleAnswers.
 */
#include "engine/Judging.h"

namespace Judging {

bool intervalIsRight(int answered, int played) { return answered == played; }

bool noteIsRight(int note, int previous, int interval) {
  // The pop-up lists the names falling from Ab to A, so a rise of s semitones lowers the index by s.
  const int step = (12 - note) - (12 - (previous == 0 ? 12 : previous));
  // With previous 5 and note 3, step is (12 - 3) - (12 - 5) = 2. That is right for an entered +2,
  // and by the next line also for -10, since -10 + 12 = 2.
  if (interval > 0) return step == interval || step == interval - 12;
  return step == interval || step == interval + 12;
}

void CheckNotes(Answers& answers, int intervals, int from) {
  const int last = (from >= 1 && from <= intervals) ? from : 1;
  for (int c = intervals; c >= last; --c) {
    if (answers.note[c] == 0) continue;
    answers.noteRight[c] = noteIsRight(answers.note[c], answers.note[c - 1], answers.interval[c - 1]);
  }
}

void intervalChosen(Answers& answers, int intervals, int column, int played) {
  answers.intervalRight[column] = intervalIsRight(answers.interval[column], played);
  CheckNotes(answers, intervals, column + 1);
}

int rightAnswers(const Answers& answers, int intervals) {
  int right = 0;
  for (int i = 0; i < intervals; ++i) right += answers.intervalRight[i] ? 1 : 0;
  for (int i = 1; i <= intervals; ++i) right += answers.noteRight[i] ? 1 : 0;
  return right;
}

int possibleAnswers(int intervals) { return 2 * intervals; }

}  // namespace Judging
