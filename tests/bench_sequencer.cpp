// Note-onset accuracy of the sequencer: plays rows on the real timers into a recording player and
// compares each note-on with the ideal grid of the tempo. Prints median, 99th percentile and worst
// deviation, idle and with the other core busy:   bench_sequencer [notes] [bpm,bpm,...]
#include "RecordingPlayer.h"
#include "mainwindow/IntSelBox.h"
#include "mainwindow/Window1.h"

#include <QApplication>
#include <QEventLoop>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <thread>

namespace {

struct Figures {
  double median, p99, worst;
};

Figures measure(int sliderValue, int notes) {
  delete Window1::existing();
  Window1* w = Window1::instance();
  RecordingPlayer* player = RecordingPlayer::latest();
  w->SliderInt->setValue(10);
  w->SliderRepeat->setValue(std::clamp((notes + 19) / 20, 1, 9));  // 20 ticks per repeat over 10 intervals
  w->SliderTempo->setValue(sliderValue);
  w->ButtonNew->click();
  const double periodMs = 3100 - sliderValue;
  player->clear();
  w->ButtonPlay->click();
  // Wait in an event loop (not a spinning one) until enough notes have started or the row ended.
  QEventLoop loop;
  QTimer poll;
  QElapsedTimer guard;
  guard.start();
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    const bool ended = !w->TRowTimer->isActive() && !w->TRowEndTimer->isActive();
    if (player->notesStarted().size() >= notes || ended || guard.elapsed() > periodMs * (notes + 5)) loop.quit();
  });
  poll.start(50);
  loop.exec();
  w->ButtonStop->click();
  std::vector<qint64> onsets;
  for (const auto& call : player->calls)
    if (call.kind == RecordingPlayer::Call::Note && call.velocity > 0) onsets.push_back(call.atMs);
  std::vector<double> deviations;
  for (size_t i = 1; i < onsets.size() && static_cast<int>(i) < notes; ++i)
    deviations.push_back(std::abs((onsets[i] - onsets[0]) / 1e6 - periodMs * static_cast<double>(i)));
  std::sort(deviations.begin(), deviations.end());
  if (deviations.empty()) return {0, 0, 0};
  return {deviations[deviations.size() / 2], deviations[std::min(deviations.size() - 1, deviations.size() * 99 / 100)],
          deviations.back()};
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  RecordingPlayer::installAsDefault();
  const int notes = argc > 1 ? std::max(20, atoi(argv[1])) : 100;
  std::vector<int> tempos{20, 60, 600};
  if (argc > 2) {  // e.g. "60,600"
    tempos.clear();
    for (const QByteArray& bpm : QByteArray(argv[2]).split(',')) tempos.push_back(std::clamp(bpm.toInt(), 20, 600));
  }
  std::printf("onset deviation from the ideal grid over %d notes (ms): median / p99 / worst\n", notes);
  for (bool busy : {false, true}) {
    std::atomic<bool> stop{false};
    std::thread load;
    if (busy)
      load = std::thread([&stop] {
        volatile double x = 0;
        while (!stop) x = x + std::sqrt(x + 1.0);
      });
    for (int bpm : tempos) {
      const int slider = 3100 - 60000 / bpm;
      const Figures f = measure(slider, notes);
      std::printf("  %3d bpm, %s: %6.3f / %6.3f / %6.3f\n", bpm, busy ? "other core busy" : "idle",
                  f.median, f.p99, f.worst);
      std::fflush(stdout);
    }
    stop = true;
    if (load.joinable()) load.join();
  }
  delete Window1::existing();
  return 0;
}
