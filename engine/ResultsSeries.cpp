#include "engine/ResultsSeries.h"

namespace {

// Slots 100 … 129 of the demonstration series: score, time, average score, average time.
constexpr int kDemoFirstSlot = 100;
constexpr double kDemo[30][4] = {
    {100, -240, 100, -240},
    {100, 300, 100, 30},
    {0, 800, 66.6666667, 30},
    {100, 360, 70, 140},
    {50, 800, 58, 140},
    {0, 800, 41.66666667, 140},
    {100, 180, 50, 150},
    {100, 120, 56.25, 144},
    {0, 800, 50, 144},
    {0, 800, 45, 144},
    {25, 800, 43.18181818, 144},
    {33, 800, 42.33333333, 144},
    {75, 800, 44.84615385, 144},
    {60, 800, 45.92857143, 144},
    {50, 800, 46.2, 144},
    {30, 800, 45.1875, 144},
    {100, -240, 48.41176471, 80},
    {100, 325, 51.27777778, 115},
    {100, -240, 53.84210526, 70.625},
    {50, 800, 53.65, 70.625},
    {0, 800, 51.0952381, 70.625},
    {25, 800, 49.90909091, 70.625},
    {0, 800, 47.73913043, 70.625},
    {100, -240, 49.91666667, 36.11111111},
    {0, 800, 47.92, 36.11111111},
    {100, 590, 49.92307692, 91.5},
    {100, -240, 51.77777778, 61.36363636},
    {100, 300, 53.5, 81.25},
    {100, 400, 55.10344828, 105.7692308},
    {100, 300, 56.6, 162.5},
};

}  // namespace

ResultsSeries::Check ResultsSeries::record(int rightAnswers, int answers, qint64 rowStartSecs, qint64 nowSecs) {
  Check check;
  const int n = counter_;
  check.slot = n;
  scores_[n] = static_cast<double>(rightAnswers) / answers * 100.0;
  check.score = scores_[n];

  double scoreTotal = 0;
  for (int j = 0; j <= n; ++j) scoreTotal += scores_[j];
  averageScores_[n] = scoreTotal / (n + 1);
  check.averageScore = averageScores_[n];

  if (scores_[n] == 100.0) {
    const qint64 elapsed = nowSecs - rowStartSecs;
    timeTo100s_[n] = kInstant - static_cast<double>(elapsed);
    check.secondsTo100 = static_cast<int>(elapsed);
  } else {
    timeTo100s_[n] = kNoTime;
  }

  int timed = 0;
  double timeTotal = 0;
  for (int j = 0; j <= n; ++j) {
    if (timeTo100s_[j] < kInstant) {
      ++timed;
      timeTotal += kInstant - timeTo100s_[j];
    }
  }
  if (timed > 0) {
    average100s_[n] = kInstant - timeTotal / timed;
    check.averageSecondsTo100 = static_cast<int>(timeTotal / timed);
  } else {
    average100s_[n] = kNoTime;
  }

  counter_ = n < kLastSlot ? n + 1 : 0;
  return check;
}

void ResultsSeries::FillGraph() {
  counter_ = kDemoFirstSlot + 30;
  Series* const columns[4] = {&scores_, &timeTo100s_, &averageScores_, &average100s_};
  for (int column = 0; column < 4; ++column)
    for (int i = 0; i < 30; ++i) (*columns[column])[kDemoFirstSlot + i] = kDemo[i][column];
}
