#include "SampleHistory.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <random>

namespace {

// The interval a learner takes `asked` for, on a wrong answer: its usual twin, or a semitone off.
int confusedInterval(int asked, std::mt19937& rng) {
  const int size = std::abs(asked);
  const int sign = asked > 0 ? 1 : -1;
  static const std::array<int, 13> kTwin = {0, 2, 1, 4, 3, 7, 7, 5, 9, 8, 11, 10, 11};
  if (std::uniform_real_distribution<>(0, 1)(rng) < 0.7) return sign * kTwin[std::size_t(size)];
  const int off = size == 1 ? 2 : size == 12 ? 11 : size + (rng() % 2 ? 1 : -1);
  return sign * off;
}

}  // namespace

ProgressData sampleHistory(QDate today, int days, int checksPerDay, unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<> unit(0, 1);
  ProgressData data;
  for (int ago = days - 1; ago >= 0; --ago) {
    if (ago > 0 && unit(rng) < 0.3) continue;
    const QDate day = today.addDays(-ago);
    const double skill = 1.0 - double(ago) / std::max(days, 1);  // 0 long ago, 1 today
    const int checks = std::max(1, int(checksPerDay * (0.5 + unit(rng))));
    DayTotals totals{day, checks, 0, 0, 0, checks, 0};
    std::array<std::array<int, 25>, 25> intervals{};
    std::array<std::array<int, 12>, 12> notes{};
    const double wrong = 0.4 - 0.3 * skill;
    for (int c = 0; c < checks; ++c) {
      int right = 0;
      for (int i = 0; i < 4; ++i) {
        const int asked = int(1 + rng() % 12) * (rng() % 2 ? 1 : -1);
        const int given = unit(rng) < wrong * (std::abs(asked) > 7 ? 1.5 : 0.7) ? confusedInterval(asked, rng) : asked;
        ++intervals[std::size_t(asked + 12)][std::size_t(given + 12)];
        right += given == asked;
        const int pitch = int(rng() % 12);
        const bool black = pitch == 1 || pitch == 3 || pitch == 6 || pitch == 8 || pitch == 10;
        const int heard = unit(rng) < wrong * (black ? 1.2 : 0.5) ? (pitch + (rng() % 2 ? 1 : 11)) % 12 : pitch;
        ++notes[std::size_t(pitch)][std::size_t(heard)];
        right += heard == pitch;
      }
      const double score = 100.0 * right / 8;
      totals.scoreSum += score;
      if (score == 100) {
        ++totals.timedChecks;
        totals.secondsSum += std::max(20.0, 420 - 300 * skill + 90 * (unit(rng) - 0.5));
      } else {
        // Mended to 100 %: one re-check, or two for a row with more than two answers wrong.
        const int rechecks = right >= 6 ? 1 : 2;
        totals.checks += rechecks;
        ++totals.timedChecks;
        totals.rechecksTo100 += rechecks;
        totals.secondsSum += 480 - 300 * skill + 40 * rechecks;
      }
    }
    data.days.push_back(totals);
    for (int a = 0; a < 25; ++a)
      for (int g = 0; g < 25; ++g)
        if (const int n = intervals[std::size_t(a)][std::size_t(g)])
          data.answers.push_back({day, AnswerCount::Kind::Interval, a - 12, g - 12, n});
    for (int a = 0; a < 12; ++a)
      for (int g = 0; g < 12; ++g)
        if (const int n = notes[std::size_t(a)][std::size_t(g)])
          data.answers.push_back({day, AnswerCount::Kind::Note, a, g, n});
  }
  return data;
}
