#include "engine/FocusedDraw.h"

#include <algorithm>
#include <cstdlib>

namespace {

int pitchClassAt(int offset) { return ((ToneRow::kMiddleC + offset) % 12 + 12) % 12; }

// Whether drawing `t` from the note `offset` from middle C brings `due` back.
bool bringsBack(const FocusedDraw::Due& due, int offset, int t, int range) {
  const int heard = ToneRow::keptInRange(offset, t, range);
  return due.kind == AnswerCount::Kind::Interval ? heard == due.value : pitchClassAt(offset + heard) == due.value;
}

}  // namespace

FocusedDraw::FocusedDraw(const std::vector<CheckRecord>& history, QDate today) : weights_(history, today) {
  // The last rows of the history are replayed as they were drawn, so that their mistakes are due
  // as they would have been had the program stayed open.
  const int firstDay = int(today.addDays(1 - FocusWeights::kWindowDays).toJulianDay());
  for (const CheckRecord& check : history) {
    if (!check.firstCheck() || check.localDay.toJulianDay() < firstDay) continue;
    age();
    std::vector<int> pitchClasses;
    for (int c = 1; c <= int(check.rowIntervals.size()); ++c)
      pitchClasses.push_back(pitchClassAt(check.rowNote(c) - ToneRow::kMiddleC));
    served(check.rowIntervals, pitchClasses);
    makeDue(check);
  }
}

void FocusedDraw::add(const CheckRecord& check) {
  if (!check.firstCheck()) return;
  weights_.add(check);
  makeDue(check);
}

void FocusedDraw::makeDue(const CheckRecord& check) {
  for (const AnswerCount& a : AnswerTally::countAnswers(check)) {
    if (a.asked == a.given) continue;
    const auto same = [&](const Due& d) { return d.kind == a.kind && d.value == a.asked; };
    const auto at = std::find_if(due_.begin(), due_.end(), same);
    if (at != due_.end()) {
      at->rowsSince = 0;
    } else {
      due_.push_back(Due{a.kind, a.asked, 0});
    }
  }
}

void FocusedDraw::age() {
  for (Due& d : due_) ++d.rowsSince;
}

void FocusedDraw::served(const std::vector<int>& intervals, const std::vector<int>& pitchClasses) {
  std::erase_if(due_, [&](const Due& d) {
    if (d.rowsSince > kLatestRow + 2) return true;  // no row could hold it: its size no longer ticked, say
    if (d.rowsSince <= kGapRows) return false;
    const std::vector<int>& heard = d.kind == Kind::Interval ? intervals : pitchClasses;
    return std::find(heard.begin(), heard.end(), d.value) != heard.end();
  });
}

template <typename Weight, typename Fits>
std::optional<int> FocusedDraw::pick(const ToneRow& row, const ToneRow::Sizes& ticked, Weight weightOf, Fits fits) {
  // The values the existing draw yields: -11 … +12 without 0 (its -12 needs a source giving exactly 0).
  std::vector<std::pair<int, double>> candidates;
  double total = 0;
  for (int t = -11; t <= 12; ++t) {
    if (t == 0 || !ticked[std::size_t(std::abs(t) - 1)] || !fits(t)) continue;
    const double w = weightOf(t);
    if (w <= 0) continue;
    candidates.emplace_back(t, w);
    total += w;
  }
  if (candidates.empty()) return std::nullopt;
  double r = row.nextRandom() * total;
  for (const auto& [t, w] : candidates) {
    if (r < w) return t;
    r -= w;
  }
  return candidates.back().first;
}

void FocusedDraw::generate(ToneRow& row, const ToneRow::Sizes& ticked, int intervals, int range, bool startOnC) {
  if (!steers() || std::none_of(ticked.begin(), ticked.end(), [](bool b) { return b; })) {
    row.generate(ticked, intervals, range, startOnC);
    return;
  }
  age();
  // The due items this row brings back: each of its last rows is as likely.
  std::vector<Due> bringBack;
  for (const Due& d : due_) {
    if (d.rowsSince <= kGapRows) continue;
    const int rowsLeft = kLatestRow - d.rowsSince + 1;
    if (rowsLeft <= 1 || row.nextRandom() * rowsLeft < 1) bringBack.push_back(d);
  }

  const std::array<double, 25> weights = weights_.intervalWeights(ticked);
  const std::array<double, 12> noteFactors = weights_.noteFactors();
  int slot = 0;
  row.generateWith(
      [&](int offset) {
        const int slotsLeft = intervals - slot++;
        const auto heard = [&](int t) { return ToneRow::keptInRange(offset, t, range); };
        const auto weightOf = [&](int t) {
          return weights[std::size_t(heard(t) + 12)] * noteFactors[std::size_t(pitchClassAt(offset + heard(t)))];
        };
        // The items to bring back are spread over the row, each where it fits.
        if (!bringBack.empty() && row.nextRandom() * slotsLeft < double(bringBack.size())) {
          for (auto it = bringBack.begin(); it != bringBack.end(); ++it) {
            const Due d = *it;
            if (const auto t = pick(row, ticked, weightOf, [&](int t) { return bringsBack(d, offset, t, range); })) {
              bringBack.erase(it);
              return *t;
            }
          }
        }
        // Else, while an item waits, land where it can follow (an interval cannot from near the edge).
        const auto itCanFollow = [&](int t) {
          if (bringBack.empty() || slotsLeft < 2) return true;
          const int next = offset + heard(t);
          for (int u = -11; u <= 12; ++u)
            if (u != 0 && ticked[std::size_t(std::abs(u) - 1)] && bringsBack(bringBack.front(), next, u, range))
              return true;
          return false;
        };
        if (const auto t = pick(row, ticked, weightOf, itCanFollow)) return *t;
        return pick(row, ticked, weightOf, [](int) { return true; }).value_or(0);
      },
      intervals, range, startOnC);

  std::vector<int> drawn(row.NOffset.begin() + 1, row.NOffset.begin() + 1 + intervals);
  std::vector<int> pitchClasses;
  for (int i = 2; i <= intervals + 1; ++i)
    pitchClasses.push_back(pitchClassAt(row.ActualNote[std::size_t(i)] - ToneRow::kMiddleC));
  served(drawn, pitchClasses);
}
