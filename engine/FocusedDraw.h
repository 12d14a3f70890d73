#pragma once

#include "engine/FocusWeights.h"
#include "engine/ToneRow.h"

#include <optional>
#include <vector>

// Focus on my mistakes: draws the next row from the ticked sizes weighted by the learner's record
// (FocusWeights), and brings an interval or note answered wrong back after one to three other rows.
// The row keeps its start, Start on C and the turn at the range's edge (ToneRow::generateWith), and
// every random number comes from the row's own source, so a seed replays. Until the record holds
// FocusWeights::kMinimumAnswers answers the row is drawn exactly as ToneRow::generate draws it.
class FocusedDraw {
 public:
  using Kind = AnswerCount::Kind;

  // A mistake waiting to come back: the row after the mistake is a gap; the second, third or
  // fourth brings it back (each as likely), unless it came back by itself in one of them.
  static constexpr int kGapRows = 1;
  static constexpr int kLatestRow = 4;
  struct Due {
    Kind kind = Kind::Interval;
    int value = 0;      // a signed interval or a pitch class
    int rowsSince = 0;  // rows drawn since the check that got it wrong
    bool operator==(const Due&) const = default;
  };

  FocusedDraw() = default;
  // The history's checks in the order they were made (as FocusWeights takes them); the mistakes of
  // its last rows are still due.
  FocusedDraw(const std::vector<CheckRecord>& history, QDate today);

  // A check just made on the row drawn last: counted into the record, its mistakes made due.
  void add(const CheckRecord& check);

  bool steers() const { return weights_.steers(); }
  const FocusWeights& weights() const { return weights_; }
  const std::vector<Due>& due() const { return due_; }

  // Draws the next row into `row`, as ToneRow::generate takes its settings.
  void generate(ToneRow& row, const ToneRow::Sizes& ticked, int intervals, int range, bool startOnC);

 private:
  void age();
  // Drops the due items the row brought back, and those waiting too long to fit a row.
  void served(const std::vector<int>& intervals, const std::vector<int>& pitchClasses);
  void makeDue(const CheckRecord& check);
  // A signed interval the existing draw can yield, whose size is ticked and for which `fits` holds,
  // chosen by `weightOf` with one number of the row's source; none when no candidate fits.
  template <typename Weight, typename Fits>
  static std::optional<int> pick(const ToneRow& row, const ToneRow::Sizes& ticked, Weight weightOf, Fits fits);

  FocusWeights weights_;
  std::vector<Due> due_;
};
