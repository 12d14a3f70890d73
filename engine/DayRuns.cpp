#include "engine/DayRuns.h"

namespace DayRuns {

std::vector<Run> runsOf(const std::vector<QDate>& days) {
  std::vector<Run> runs;
  for (std::size_t i = 0; i < days.size(); ++i) {
    if (runs.empty() || days[i - 1].daysTo(days[i]) != 1)
      runs.push_back(Run{i, 1});
    else
      ++runs.back().count;
  }
  return runs;
}

}  // namespace DayRuns
