#include "engine/TakeReader.h"

#include "engine/Vocabulary.h"

#include <cstdlib>

QString TakeAnswer::text(bool sharps) const {
  if (kind == Kind::Note)
    return (sharps ? Vocabulary::noteNamesSharp() : Vocabulary::noteNamesFlat())[Vocabulary::noteMenuIndex(value)];
  return Vocabulary::intervalMenuItems()[Vocabulary::intervalMenuIndex(value)];
}

void TakeReader::startRow(int firstNote, int intervals) {
  firstNote_ = firstNote;
  intervals_ = intervals;
  held_.clear();
  endTake();
}

void TakeReader::setRowPlaying(bool playing) {
  rowPlaying_ = playing;
  if (playing) {
    // What is held now began while the row sounded, or before it: neither belongs to a take.
    held_.clear();
    endTake();
  }
}

std::vector<TakeAnswer> TakeReader::noteStarted(int pitch, qint64 ms, int firstUnanswered) {
  if (intervals_ <= 0 || rowPlaying_) return {};
  const bool silenceEnded = held_.empty() && lastSound_ >= 0 && ms - lastSound_ >= kPauseMs;
  if (silenceEnded) endTake();
  held_.insert(pitch);
  lastSound_ = ms;
  if (!inTake() || nextColumn_ > intervals_) return startTake(pitch, firstUnanswered);
  return fill(pitch);
}

void TakeReader::noteEnded(int pitch, qint64 ms) {
  const auto found = held_.find(pitch);
  if (found == held_.end()) return;  // began while the row sounded, or before this row
  held_.erase(found);
  lastSound_ = ms;
}

std::vector<TakeAnswer> TakeReader::startTake(int pitch, int firstUnanswered) {
  previousPitch_ = -1;
  const auto pitchClass = [](int note) { return ((note % 12) + 12) % 12; };
  if (pitchClass(pitch) == pitchClass(firstNote_)) {
    // The given first note: the take answers from the row's start, and its steps count from here.
    nextColumn_ = 1;
    previousPitch_ = pitch;
    return {};
  }
  if (firstUnanswered < 1 || firstUnanswered > intervals_) {
    nextColumn_ = 0;  // every note is answered: only the first note starts a take now
    return {};
  }
  nextColumn_ = firstUnanswered;
  return fill(pitch);
}

std::vector<TakeAnswer> TakeReader::fill(int pitch) {
  std::vector<TakeAnswer> answers;
  const int column = nextColumn_;
  if (previousPitch_ >= 0) {
    const int step = pitch - previousPitch_;
    const bool named = step != 0 && std::abs(step) <= 12;
    answers.push_back({TakeAnswer::Kind::Interval, column - 1, named ? step : Vocabulary::kNoInterval});
  }
  answers.push_back({TakeAnswer::Kind::Note, column, ((pitch % 12) + 12) % 12});
  previousPitch_ = pitch;
  ++nextColumn_;
  return answers;
}

void TakeReader::endTake() {
  nextColumn_ = 0;
  previousPitch_ = -1;
  lastSound_ = -1;
}
