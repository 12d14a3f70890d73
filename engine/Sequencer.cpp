#include "engine/Sequencer.h"

#include "platform/Midi.h"

#include <algorithm>

void Sequencer::setRepeat(int setting) {
  repeatSetting_ = setting;
  repeats_ = setting > 0 ? 2 * setting : 2;
  RepeatCount_ = 0;
  position_ = 1;
  RepeatToggle_ = 0;
}

void Sequencer::start(std::int64_t nowMs) {
  state_ = State::Playing;
  RepeatCount_ = 0;
  position_ = 1;
  RepeatToggle_ = 0;
  nextAtMs_ = nowMs;
}

Sequencer::Step Sequencer::tick(const ToneRow& row, int intervals) {
  Step step;
  position_ += RepeatToggle_;
  step.position = position_;
  step.note = row.ActualNote[position_];
  step.atMs = nextAtMs_;
  LastNote_ = step.note;
  lastPosition_ = position_;

  if (repeatSetting_ > 0) {
    RepeatToggle_ = RepeatToggle_ == 1 ? -1 : 1;
    if (++RepeatCount_ == repeats_) {
      RepeatCount_ = 0;
      RepeatToggle_ = 0;
    }
    step.rowEnds = position_ == intervals + 1 && RepeatCount_ == 0;
  } else if (position_ == intervals + 1 && RepeatCount_ == 0) {
    step.rowEnds = true;
  } else {
    ++position_;
  }
  if (step.rowEnds) state_ = State::Ending;
  lastAtMs_ = step.atMs;
  nextAtMs_ = step.atMs + periodMs_;
  return step;
}

Sequencer::Step Sequencer::peek(const ToneRow& row, int intervals) const {
  Sequencer ahead = *this;
  return ahead.tick(row, intervals);
}

Sequencer::ScheduledNote Sequencer::nextStart(const ToneRow& row, int intervals) const {
  const Step next = peek(row, intervals);
  return {next.note, Midi::kVelocity, next.atMs};
}

std::vector<Sequencer::ScheduledNote> Sequencer::afterTick(const ToneRow& row, int intervals) const {
  std::vector<ScheduledNote> notes{{LastNote_, 0, nextAtMs_}};
  if (state_ != State::Ending) notes.push_back(nextStart(row, intervals));
  return notes;
}

void Sequencer::setPeriod(int ms, std::int64_t nowMs) {
  periodMs_ = ms;
  if (state_ == State::Idle || nowMs >= nextAtMs_) return;  // a tick already due keeps its moment
  nextAtMs_ = std::max(lastAtMs_ + ms, nowMs);
}
