// What Focus on my mistakes saves a learner: simulated learners with given confusions answer rows
// with feedback until every ticked interval is answered right at least 90 % of the time, once with
// rows drawn as usual and once with Focus; the figure is the median, over the learners, of Focus's
// checks divided by the usual draw's.
//   bench_focus [learners] [seed]
//
// The learner: each signed interval the draw yields for m3 M3 P4 TT P5 m6 M6 P8 has a chance of
// being answered wrong. The confusions are set (+m6 as +M6 40 %, -m6 as -M6 20 %, +M6 as +m6 15 %,
// -M6 as -m6 10 %; +TT as +P5 30 %, -TT as -P5 15 %, +P5 as +TT 10 %, -P5 as -TT 10 %); the other
// intervals start 5 … 15 % wrong (a neighbouring size, each learner drawn afresh), the octave 3 %.
// A note is named from the interval heard into it, so a wrong interval names a wrong note. Each
// interval heard and marked (Test mode: every answer is marked) takes a little off its chance of
// being wrong: 4 % of it. Nothing else changes the learner: how an interval is learnt depends only
// on how often it is heard, not on which draw chose it, nor on order, pairs heard together or
// spacing, which would credit Focus's own ideas. A second run lets an interval not heard in a row
// drift 0.2 % of the way back to its first chance of being wrong, so that leaving the known
// intervals aside has a cost.
#include "BenchTable.h"
#include "MachineLoad.h"

#include "engine/FocusedDraw.h"
#include "engine/Vocabulary.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTimeZone>

#include <algorithm>
#include <array>
#include <cstdio>
#include <random>
#include <vector>

namespace {

constexpr int kIntervals = 4;  // the opening settings: four intervals within an octave of middle C
constexpr int kRange = 12;
constexpr double kGoal = 0.10;  // wrong at most this often: right at least 90 %
constexpr double kLearning = 0.04;
constexpr int kGiveUp = 5000;  // checks
const QDate kToday(2026, 12, 13);

ToneRow::Sizes ticked() {
  ToneRow::Sizes sizes{};
  for (int size : {3, 4, 5, 6, 7, 8, 9, 12}) sizes[std::size_t(size - 1)] = true;
  return sizes;
}

// Per signed interval (index + 12): the chance of a wrong answer and what it is answered as.
struct Learner {
  std::array<double, 25> wrong{};
  std::array<double, 25> first{};
  std::array<int, 25> answeredAs{};
  double drift = 0;  // the share of the way back to `first` an interval not heard in a row drifts

  Learner(unsigned seed, double drift) : drift(drift) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> base(0.05, 0.15);
    const ToneRow::Sizes sizes = ticked();
    for (int t = -12; t <= 12; ++t) {
      if (t == 0 || !sizes[std::size_t(std::abs(t) - 1)]) continue;
      const int neighbour = (rng() % 2 == 0 || std::abs(t) == 12) ? t - (t > 0 ? 1 : -1) : t + (t > 0 ? 1 : -1);
      set(t, std::abs(t) == 12 ? 0.03 : base(rng), neighbour);
    }
    set(8, 0.40, 9), set(-8, 0.20, -9), set(9, 0.15, 8), set(-9, 0.10, -8);
    set(6, 0.30, 7), set(-6, 0.15, -7), set(7, 0.10, 6), set(-7, 0.10, -6);
    first = wrong;
  }
  void set(int t, double chance, int as) {
    wrong[std::size_t(t + 12)] = chance;
    answeredAs[std::size_t(t + 12)] = as;
  }
  // Every interval the draw yields right at least 90 % of the time (-P8 only comes from the edge).
  bool done() const {
    for (int t = -11; t <= 12; ++t)
      if (wrong[std::size_t(t + 12)] > kGoal) return false;
    return true;
  }
};

// One learner answering rows until done: the checks it took.
int checksUntilDone(Learner learner, bool focused, unsigned seed) {
  std::mt19937 rowRng(seed), answerRng(seed ^ 0x9e3779b9u);
  std::uniform_real_distribution<double> uniform(0, 1);
  ToneRow row;
  row.setRandomSource([&] { return uniform(rowRng); });
  FocusedDraw focus;
  const ToneRow::Sizes sizes = ticked();
  for (int checks = 1; checks <= kGiveUp; ++checks) {
    if (focused) {
      focus.generate(row, sizes, kIntervals, kRange, false);
    } else {
      row.generate(sizes, kIntervals, kRange, false);
    }
    CheckRecord check;
    check.checkedUtc = QDateTime(kToday, QTime(12, 0), QTimeZone::utc());
    check.localDay = kToday;
    check.tickedSizes = sizes;
    check.intervals = kIntervals;
    check.range = kRange;
    check.firstNote = row.ActualNote[1];
    check.noteAnswers.push_back(CheckRecord::kNoNote);
    check.noteRight.push_back(false);
    std::array<bool, 25> heard{};
    for (int i = 1; i <= kIntervals; ++i) {
      const int t = row.NOffset[std::size_t(i)];
      const bool right = uniform(answerRng) >= learner.wrong[std::size_t(t + 12)];
      const int given = right ? t : learner.answeredAs[std::size_t(t + 12)];
      check.rowIntervals.push_back(t);
      check.intervalAnswers.push_back(given);
      check.intervalRight.push_back(right);
      check.noteAnswers.push_back((row.ActualNote[std::size_t(i)] + given) % 12);
      check.noteRight.push_back(right);
      heard[std::size_t(t + 12)] = true;
    }
    // The marks shown, each interval heard is learnt a little.
    for (int i = 1; i <= kIntervals; ++i) learner.wrong[std::size_t(row.NOffset[std::size_t(i)] + 12)] *= 1 - kLearning;
    for (std::size_t k = 0; k < heard.size(); ++k)
      if (!heard[k]) learner.wrong[k] += learner.drift * (learner.first[k] - learner.wrong[k]);
    if (focused) focus.add(check);
    if (learner.done()) return checks;
  }
  return kGiveUp;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Figures {
  double usual, focused, ratio, fewerShare, gaveUp;
};

Figures run(int learners, unsigned seed, double drift) {
  std::vector<double> usual, focused, ratio;
  int fewer = 0, gaveUp = 0;
  for (int n = 0; n < learners; ++n) {
    const Learner learner(seed + unsigned(n), drift);
    const int u = checksUntilDone(learner, false, seed * 7919u + unsigned(n));
    const int f = checksUntilDone(learner, true, seed * 7919u + unsigned(n));
    usual.push_back(u);
    focused.push_back(f);
    ratio.push_back(double(f) / u);
    fewer += f < u;
    gaveUp += (u == kGiveUp) + (f == kGiveUp);
  }
  return {median(usual), median(focused), median(ratio), double(fewer) / learners, double(gaveUp)};
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  MachineLoad load;
  const int learners = argc > 1 ? std::max(1, atoi(argv[1])) : 200;
  const unsigned seed = argc > 2 ? unsigned(atoi(argv[2])) : 1;
  std::printf("%d simulated learners, seed %u, rows of %d intervals within %d of middle C\n", learners, seed,
              kIntervals, kRange);
  for (double drift : {0.0, 0.002}) {
    const Figures f = run(learners, seed, drift);
    std::printf(
        "%s\n  checks until every interval is right >= 90 %%, median: usual draw %.0f, Focus %.0f\n"
        "  Focus / usual per learner, median: %.3f (%.0f %% fewer checks); Focus took fewer for %.0f %% of "
        "the learners; runs given up at %d checks: %.0f\n",
        drift == 0 ? "learning only:" : "learning, and an interval not heard drifts back 0.2 % a row:", f.usual,
        f.focused, f.ratio, 100 * (1 - f.ratio), 100 * f.fewerShare, kGiveUp, f.gaveUp);
    BenchTable::row(QStringLiteral("Focus / usual draw, checks until all intervals are right 90 %, median of %1 "
                                   "simulated learners%2")
                        .arg(learners)
                        .arg(drift == 0 ? QString() : QStringLiteral(", unheard intervals fading")),
                    QStringLiteral("%1 (%2 / %3 checks)").arg(f.ratio, 0, 'f', 2).arg(f.focused).arg(f.usual));
  }
  std::printf("%s\n", qPrintable(load.describe()));
  return 0;
}
