#pragma once

#include "engine/AnswerTally.h"
#include "engine/CheckRecord.h"

#include <QDate>
#include <QString>

#include <array>
#include <deque>
#include <vector>

// How much Focus on my mistakes wants each signed interval and each note, from a learner's recent
// record: the first checks (what was heard, not what was mended) of the last 30 days, at most the
// latest 100 of them. An item's weight is the square of its trouble: the share of its latest answers
// that were wrong (taken as a quarter wrong before it has any), halved for each run of right answers,
// plus part of the largest share of another item's answers that named it, so that a confusion raises
// both its sides. Squared, the worst items come clearly first; a floor keeps every ticked interval in
// the draw.
class FocusWeights {
 public:
  using Sizes = std::array<bool, 12>;  // sizes 1 (m2) … 12 (P8), as the row draws them

  static constexpr int kWindowDays = 30;   // today and the 29 days before it
  static constexpr int kWindowRows = 100;  // the latest first checks kept of those days
  // Below this many interval answers in the window Focus does not steer: the row is drawn as usual.
  static constexpr int kMinimumAnswers = 30;
  // An item's weight comes from its latest answers in the window, at most this many.
  static constexpr int kRecentAnswers = 12;
  // The other side of a confusion (+M6 when +m6 was answered as +M6) is wanted this part as much.
  static constexpr double kPairShare = 0.7;
  // Every ticked signed interval weighs at least this share of the ticked intervals' mean weight.
  static constexpr double kFloor = 0.2;
  // Each run of this many right answers in a row halves an item's own weight.
  static constexpr int kMasteryRun = 5;
  // A note's weight scales the intervals landing on it, by its share of the notes' mean, held to
  // [1 / kNoteReach, kNoteReach] so that the notes steer the intervals without overruling them.
  static constexpr double kNoteReach = 2.0;

  // What the window says of one item: a signed interval or a pitch class.
  struct Item {
    int answers = 0;        // answers to it
    int wrong = 0;          // of them, answered as something else
    int run = 0;            // right answers running, up to the latest
    int recentAnswers = 0;  // of its latest kRecentAnswers answers in the window,
    int recentWrong = 0;    // those answered as something else
  };

  FocusWeights() = default;
  // The history's checks in the order they were made; those before the window or not a row's first
  // check are left out.
  FocusWeights(const std::vector<CheckRecord>& history, QDate today);

  // One more check, made after those held; a re-check is left out.
  void add(const CheckRecord& check);

  // Whether there are enough answers for Focus to steer.
  bool steers() const { return intervalAnswers() >= kMinimumAnswers; }
  int intervalAnswers() const;
  // Whether the window holds kWindowRows checks, so that older days of the 30 are cut off.
  bool windowFull() const { return int(window_.size()) >= kWindowRows; }

  const Item& interval(int signedInterval) const { return intervals_[std::size_t(signedInterval + 12)]; }
  const Item& note(int pitchClass) const { return notes_[std::size_t(pitchClass)]; }
  // How often each thing asked was answered as each thing given in the window (days left unset).
  const std::vector<AnswerCount>& answerCounts() const { return counts_; }

  // The weight of each signed interval -12 … +12 (index + 12): 0 for a size not ticked and for 0.
  // None weighs less than kFloor of the mean, the floor itself counted in.
  std::array<double, 25> intervalWeights(const Sizes& ticked) const;
  // The factor for an interval landing on each pitch class: 1 when no note has been answered.
  std::array<double, 12> noteFactors() const;

  // The answers kept: per check, what was asked and given.
  struct Answer {
    AnswerCount::Kind kind;
    int asked;
    int given;
  };

 private:
  void push(const CheckRecord& check);
  void recount();
  Item* itemOf(AnswerCount::Kind kind, int value);
  // An item's weight before the floor: its own mistakes, faded by its run of right answers, and the
  // largest share of another item's answers that named it.
  double trouble(AnswerCount::Kind kind, int value) const;

  QDate today_;
  std::deque<std::vector<Answer>> window_;  // the latest kWindowRows first checks, oldest first
  std::array<Item, 25> intervals_{};
  std::array<Item, 12> notes_{};
  std::vector<AnswerCount> counts_;            // asked × given over the window (the day left unset)
  std::vector<AnswerCount> recentConfusions_;  // the wrong ones among each item's latest answers
};
