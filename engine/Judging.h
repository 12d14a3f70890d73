#pragma once

#include <array>

// Judging the answer row. Interval answers are judged against the row; each note name against
// the name before it and the user's own interval between them, so that after a wrong interval the
// next note can still be right.
namespace Judging {

// The answers and marks of a row of n intervals, as the answer row shows them.
struct Answers {
  // [0 … n-1]: the interval each pop-up names (as Vocabulary::convertBackInterval gives it).
  std::array<int, 10> interval{};
  // [0 … n]: the note pop-ups' indices, 0 for "--".
  std::array<int, 11> note{};
  std::array<bool, 10> intervalRight{};
  // [1 … n]: note 0 is given and never marked.
  std::array<bool, 11> noteRight{};
};

// Right when it is exactly the interval played, direction included ("----" never is).
bool intervalIsRight(int answered, int played);

// The note with pop-up index `note` after the one with index `previous` ("--" counts as A), for
// the interval `interval` the user entered: right when the names lie that interval apart, or that
// interval folded by an octave toward the other direction (so an octave needs the same name twice).
bool noteIsRight(int note, int previous, int interval);

// Marks the notes afresh from the last (n) down to `from` (1 … n; anything else means down to 1).
// A note showing "--" keeps its mark.
void CheckNotes(Answers& answers, int intervals, int from);

// The interval pop-up of column `column` (0-based) has changed to answers.interval[column]: its mark
// is judged against the interval `played` there, and the notes after it afresh, as each of them is
// judged by way of the interval before it. The marks before it stay.
void intervalChosen(Answers& answers, int intervals, int column, int played);

// The ticked marks of a row of n intervals: n interval marks and n note marks.
int rightAnswers(const Answers& answers, int intervals);
// The marks a row of n intervals can have ticked at most, the whole of its score.
int possibleAnswers(int intervals);

}  // namespace Judging
