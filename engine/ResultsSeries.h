#pragma once

#include <QtGlobal>

#include <array>
#include <optional>

// The Test-mode results of one run of the program: per check, the score, the time to 100 % and the
// two running averages, in four series of 1001 slots. Times are kept as 600 minus seconds (600 is an
// instant answer, 0 is ten minutes, below 0 is longer) and kNoTime marks a slot without a time.
// Counter1 is the slot the next check fills; it wraps to 0 after slot kLastSlot.
class ResultsSeries {
 public:
  static constexpr int kSlots = 1001;
  static constexpr int kLastSlot = 990;
  static constexpr double kNoTime = 800.0;
  static constexpr double kInstant = 600.0;
  using Series = std::array<double, kSlots>;

  // What one check recorded; the times are whole seconds, absent when there is none.
  struct Check {
    int slot = 0;
    double score = 0;
    double averageScore = 0;
    std::optional<int> secondsTo100;
    std::optional<int> averageSecondsTo100;
  };

  // Records a check of `rightAnswers` right out of `answers` (answers > 0). The time to 100 % counts
  // the whole seconds of the clock between the row's start and now, as both readings show them.
  Check record(int rightAnswers, int answers, qint64 rowStartSecs, qint64 nowSecs);

  int Counter1() const { return counter_; }
  const Series& Scores() const { return scores_; }
  const Series& TimeTo100s() const { return timeTo100s_; }
  const Series& AverageScores() const { return averageScores_; }
  const Series& Average100s() const { return average100s_; }

  // A new series starts with the next check (entering either mode); older slots keep their values.
  void restart() { counter_ = 0; }
  // The demonstration series: 30 checks in slots 100 … 129, Counter1 at 130.
  void FillGraph();
  // Empties the series: Counter1 at 0, the slots keep their values.
  void EmptyGraph() { counter_ = 0; }

 private:
  int counter_ = 0;
  Series scores_{};
  Series timeTo100s_{};
  Series averageScores_{};
  Series average100s_{};
};
