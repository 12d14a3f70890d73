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

// Joins `entry` with the same day, kind, asked and given. Looked for from the end: a new check's day
// is most often the last one held.
void addAnswer(std::vector<AnswerCount>& answers, const AnswerCount& entry) {
  const auto same = std::find_if(answers.rbegin(), answers.rend(), [&](const AnswerCount& a) {
    return a.day == entry.day && a.kind == entry.kind && a.asked == entry.asked && a.given == entry.given;
  });
  if (same == answers.rend()) {
    answers.push_back(entry);
  } else {
    same->count += entry.count;
  }
}

}  // namespace

void ProgressData::add(const CheckRecord& check) {
  addToDay(days, check);
  if (!check.firstCheck()) return;
  for (const AnswerCount& entry : AnswerTally::countAnswers(check)) addAnswer(answers, entry);
}
