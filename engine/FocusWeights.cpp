#include "engine/FocusWeights.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

using Kind = AnswerCount::Kind;

// What an item is taken for before it has been answered: a quarter wrong, worth four answers.
constexpr double kPriorWrong = 1.0;
constexpr double kPriorAnswers = 4.0;

bool isInterval(int value) { return value != 0 && std::abs(value) <= 12; }
bool isPitchClass(int value) { return value >= 0 && value < 12; }

}  // namespace

FocusWeights::FocusWeights(const std::vector<CheckRecord>& history, QDate today) : today_(today) {
  const QDate first = today.addDays(1 - kWindowDays);
  for (const CheckRecord& check : history)
    if (check.firstCheck() && check.localDay >= first) push(check);
  recount();
}

void FocusWeights::add(const CheckRecord& check) {
  if (!check.firstCheck()) return;
  push(check);
  recount();
}

// The check's answers as the confusions count them, kept as the window's newest row.
void FocusWeights::push(const CheckRecord& check) {
  std::vector<Answer> answers;
  for (const AnswerCount& a : AnswerTally::countAnswers(check))
    for (int i = 0; i < a.count; ++i) answers.push_back({a.kind, a.asked, a.given});
  window_.push_back(std::move(answers));
  if (int(window_.size()) > kWindowRows) window_.pop_front();
}

FocusWeights::Item* FocusWeights::itemOf(AnswerCount::Kind kind, int value) {
  if (kind == Kind::Interval) return isInterval(value) ? &intervals_[std::size_t(value + 12)] : nullptr;
  return isPitchClass(value) ? &notes_[std::size_t(value)] : nullptr;
}

// Counted again from the window on each check: at most 100 rows of eleven answers, so cheaper than
// keeping the counts and the runs right as rows leave the window.
void FocusWeights::recount() {
  intervals_ = {};
  notes_ = {};
  counts_.clear();
  for (const std::vector<Answer>& row : window_) {
    std::vector<AnswerCount> rowCounts;
    for (const Answer& a : row) {
      Item* item = itemOf(a.kind, a.asked);
      if (item == nullptr) continue;
      ++item->answers;
      if (a.given != a.asked) ++item->wrong;
      rowCounts.push_back(AnswerCount{QDate(), a.kind, a.asked, a.given, 1});
    }
    // A row's answers are kept without their order: a mistake anywhere in the row ends the run.
    for (const Answer& a : row)
      if (Item* item = itemOf(a.kind, a.asked); item != nullptr && a.given == a.asked) ++item->run;
    for (const Answer& a : row)
      if (Item* item = itemOf(a.kind, a.asked); item != nullptr && a.given != a.asked) item->run = 0;
    AnswerTally::merge(counts_, rowCounts);
  }
  // Each item's latest answers, newest first: what it is like now, not what it was a month ago.
  std::vector<AnswerCount> recent;
  for (auto row = window_.rbegin(); row != window_.rend(); ++row) {
    for (const Answer& a : *row) {
      Item* item = itemOf(a.kind, a.asked);
      if (item == nullptr || item->recentAnswers == kRecentAnswers) continue;
      ++item->recentAnswers;
      if (a.given != a.asked) {
        ++item->recentWrong;
        recent.push_back(AnswerCount{QDate(), a.kind, a.asked, a.given, 1});
      }
    }
  }
  recentConfusions_.clear();
  AnswerTally::merge(recentConfusions_, recent);
}

int FocusWeights::intervalAnswers() const {
  int total = 0;
  for (const Item& item : intervals_) total += item.answers;
  return total;
}

double FocusWeights::trouble(AnswerCount::Kind kind, int value) const {
  const auto itemOf = [&](int v) -> const Item& { return kind == Kind::Interval ? interval(v) : note(v); };
  const Item& own = itemOf(value);
  const double fade = std::pow(0.5, own.run / kMasteryRun);
  double pair = 0;
  for (const AnswerCount& c : recentConfusions_) {
    if (c.kind != kind || c.given != value) continue;
    if (kind == Kind::Interval ? !isInterval(c.asked) : !isPitchClass(c.asked)) continue;
    pair = std::max(pair, kPairShare * c.count / (itemOf(c.asked).recentAnswers + kPriorAnswers));
  }
  const double share = (own.recentWrong + kPriorWrong) / (own.recentAnswers + kPriorAnswers) * fade + pair;
  return share * share;
}

std::array<double, 25> FocusWeights::intervalWeights(const Sizes& ticked) const {
  std::array<double, 25> weights{};
  double sum = 0;
  int count = 0;
  for (int t = -12; t <= 12; ++t) {
    if (t == 0 || !ticked[std::size_t(std::abs(t) - 1)]) continue;
    weights[std::size_t(t + 12)] = trouble(Kind::Interval, t);
    sum += weights[std::size_t(t + 12)];
    ++count;
  }
  if (count == 0) return weights;
  // The floor is a share of the mean with the floor applied: raising the weakest raises the mean,
  // so it is found by a few rounds (each closes the gap to at most kFloor of what it was).
  double floor = kFloor * sum / count;
  for (int round = 0; round < 20; ++round) {
    double raised = 0;
    for (int t = -12; t <= 12; ++t)
      if (t != 0 && ticked[std::size_t(std::abs(t) - 1)]) raised += std::max(weights[std::size_t(t + 12)], floor);
    floor = kFloor * raised / count;
  }
  for (int t = -12; t <= 12; ++t)
    if (t != 0 && ticked[std::size_t(std::abs(t) - 1)])
      weights[std::size_t(t + 12)] = std::max(weights[std::size_t(t + 12)], floor);
  return weights;
}

std::array<double, 12> FocusWeights::noteFactors() const {
  std::array<double, 12> factors;
  factors.fill(1.0);
  if (std::all_of(notes_.begin(), notes_.end(), [](const Item& n) { return n.answers == 0; })) return factors;
  double sum = 0;
  for (int pc = 0; pc < 12; ++pc) sum += factors[std::size_t(pc)] = trouble(Kind::Note, pc);
  const double mean = sum / 12;
  for (double& f : factors) f = std::clamp(f / mean, 1 / kNoteReach, kNoteReach);
  return factors;
}
