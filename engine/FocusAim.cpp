#include "engine/FocusAim.h"

#include "engine/ProgressSummary.h"

#include <algorithm>
#include <cstdlib>

namespace FocusAim {

namespace {

using Kind = AnswerCount::Kind;

// Mastered intervals named at most.
constexpr int kMasteredNamed = 3;

bool drawable(Kind kind, int value, const ToneRow::Sizes& ticked) {
  if (kind == Kind::Note) return value >= 0 && value < 12;
  return value != 0 && std::abs(value) <= 12 && ticked[std::size_t(std::abs(value) - 1)];
}

int answersTo(const FocusWeights& weights, Kind kind, int value) {
  return kind == Kind::Interval ? weights.interval(value).answers : weights.note(value).answers;
}

// The confusion of `kind` answered most often, one side at least ticked; on a tie the larger share.
std::optional<AnswerCount> mostConfused(const FocusWeights& weights, Kind kind, const ToneRow::Sizes& ticked) {
  std::optional<AnswerCount> most;
  for (const AnswerCount& c : weights.answerCounts()) {
    if (c.kind != kind || c.asked == c.given) continue;
    if (!drawable(kind, c.asked, ticked) && !drawable(kind, c.given, ticked)) continue;
    if (kind == Kind::Interval && (c.given == 0 || std::abs(c.given) > 12)) continue;
    if (kind == Kind::Note && (c.given < 0 || c.given >= 12)) continue;
    if (!most || c.count > most->count ||
        (c.count == most->count &&
         c.count * answersTo(weights, kind, most->asked) > most->count * answersTo(weights, kind, c.asked)))
      most = c;
  }
  return most;
}

QString confusionLine(const FocusWeights& weights, const AnswerCount& c) {
  return QStringLiteral("More %1 and %2: confused %3 of %4 times %5.")
      .arg(ProgressSummary::valueName(c.kind, c.asked), ProgressSummary::valueName(c.kind, c.given))
      .arg(c.count)
      .arg(answersTo(weights, c.kind, c.asked))
      .arg(windowText(weights));
}

}  // namespace

QString windowText(const FocusWeights& weights) {
  return weights.windowFull() ? QStringLiteral("in the last %1 rows").arg(FocusWeights::kWindowRows)
                              : QStringLiteral("in the last %1 days").arg(FocusWeights::kWindowDays);
}

QStringList lines(const FocusedDraw& focus, const ToneRow::Sizes& ticked) {
  const FocusWeights& weights = focus.weights();
  if (!focus.steers())
    return {QStringLiteral("Focus draws the rows as usual until %1 intervals have been answered %2: %3 so far.")
                .arg(FocusWeights::kMinimumAnswers)
                .arg(windowText(weights))
                .arg(weights.intervalAnswers())};

  QStringList out;
  for (Kind kind : {Kind::Interval, Kind::Note})
    if (const std::optional<AnswerCount> c = mostConfused(weights, kind, ticked)) out << confusionLine(weights, *c);
  if (out.isEmpty())
    out << QStringLiteral("No mistakes %1: every ticked interval comes about as often.").arg(windowText(weights));

  QStringList due;
  for (const FocusedDraw::Due& d : focus.due())
    if (drawable(d.kind, d.value, ticked)) due << ProgressSummary::valueName(d.kind, d.value);
  if (!due.isEmpty())
    out << QStringLiteral("Back within the next %1 rows, as answered wrong lately: %2.")
               .arg(FocusedDraw::kLatestRow)
               .arg(due.join(QStringLiteral(", ")));

  std::vector<int> mastered;
  for (int t = -12; t <= 12; ++t)
    if (drawable(Kind::Interval, t, ticked) && weights.interval(t).run >= FocusWeights::kMasteryRun)
      mastered.push_back(t);
  std::stable_sort(mastered.begin(), mastered.end(),
                   [&](int a, int b) { return weights.interval(a).run > weights.interval(b).run; });
  if (mastered.size() > std::size_t(kMasteredNamed)) mastered.resize(kMasteredNamed);
  QStringList runs;
  for (int t : mastered)
    runs << QStringLiteral("%1 (right %2 times running)")
                .arg(ProgressSummary::valueName(Kind::Interval, t))
                .arg(weights.interval(t).run);
  if (!runs.isEmpty()) out << QStringLiteral("Less often: %1.").arg(runs.join(QStringLiteral(", ")));
  return out;
}

}  // namespace FocusAim
