#include "engine/AnswerTally.h"

#include "engine/Vocabulary.h"

#include <map>
#include <tuple>

namespace AnswerTally {

std::vector<AnswerCount> countAnswers(const CheckRecord& check) {
  std::vector<AnswerCount> counts;
  const auto add = [&](AnswerCount::Kind kind, int asked, int given) {
    counts.push_back(AnswerCount{check.localDay, kind, asked, given, 1});
  };
  const int n = int(check.rowIntervals.size());
  for (int i = 0; i < n && i < int(check.intervalAnswers.size()); ++i) {
    const int given = check.intervalAnswers[std::size_t(i)];
    if (given == Vocabulary::kNoInterval || given == 0) continue;
    add(AnswerCount::Kind::Interval, check.rowIntervals[std::size_t(i)], given);
  }
  for (int c = 1; c <= n && c < int(check.noteAnswers.size()); ++c) {
    const int given = check.noteAnswers[std::size_t(c)];
    if (given == CheckRecord::kNoNote) continue;
    add(AnswerCount::Kind::Note, ((check.rowNote(c) % 12) + 12) % 12, given);
  }
  std::vector<AnswerCount> joined;
  merge(joined, counts);
  return joined;
}

void merge(std::vector<AnswerCount>& totals, const std::vector<AnswerCount>& more) {
  using Key = std::tuple<qint64, int, int, int>;
  const auto key = [](const AnswerCount& a) { return Key(a.day.toJulianDay(), int(a.kind), a.asked, a.given); };
  std::map<Key, std::size_t> at;
  for (std::size_t i = 0; i < totals.size(); ++i) at.emplace(key(totals[i]), i);
  for (const AnswerCount& entry : more) {
    const auto [it, added] = at.emplace(key(entry), totals.size());
    if (added) {
      totals.push_back(entry);
    } else {
      totals[it->second].count += entry.count;
    }
  }
}

}  // namespace AnswerTally
