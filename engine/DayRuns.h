#pragma once

#include <QDate>

#include <cstddef>
#include <vector>

// Where a graph by day draws its line: only from one day to the next. A day without a value (no
// check, or none that reached 100 %) breaks the line, so that weeks without practice show as a gap
// on the day axis, not as a line across it.
namespace DayRuns {

// days[first] … days[first + count - 1], each the day after the one before.
struct Run {
  std::size_t first = 0;
  std::size_t count = 0;
  bool operator==(const Run&) const = default;
};

// The runs of `days`, which are in day order with no day twice.
std::vector<Run> runsOf(const std::vector<QDate>& days);

}  // namespace DayRuns
