#include "engine/ProgressData.h"

#include <algorithm>

namespace {

void addToDay(std::vector<DayTotals>& days, const CheckRecord& check) {
  auto at = std::lower_bound(days.begin(), days.end(), check.localDay,
                             [](const DayTotals& d, const QDate& day) { return d.day < day; });
  if (at == days.end() || at->day != check.localDay) at = days.insert(at, DayTotals{check.localDay});
  ++at->checks;
  if (check.firstCheck()) {
    ++at->firstChecks;
    at->scoreSum += check.score;
  }
  if (check.secondsTo100) {
    ++at->timedChecks;
    at->secondsSum += *check.secondsTo100;
    at->rechecksTo100 += check.checkOfRow - 1;
  }
}

// Joins each entry of `more` (all of one day) with the held one of the same kind, asked and given:
// one pass over what is held, whatever its order, and no map of it made.
void addAnswers(std::vector<AnswerCount>& answers, const std::vector<AnswerCount>& more) {
  if (more.empty()) return;
  const QDate day = more.front().day;
  std::vector<bool> joined(more.size());
  for (AnswerCount& held : answers) {
    if (held.day != day) continue;
    for (std::size_t i = 0; i < more.size(); ++i) {
      if (!joined[i] && held.kind == more[i].kind && held.asked == more[i].asked && held.given == more[i].given) {
        held.count += more[i].count;
        joined[i] = true;
        break;
      }
    }
  }
  for (std::size_t i = 0; i < more.size(); ++i)
    if (!joined[i]) answers.push_back(more[i]);
}

}  // namespace

void ProgressData::add(const CheckRecord& check) {
  addToDay(days, check);
  if (!check.firstCheck()) return;
  addAnswers(answers, AnswerTally::countAnswers(check));
}
