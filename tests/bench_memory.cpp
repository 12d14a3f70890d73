// Resident memory of the application in use: after start-up (the main window on screen, the
// SoundFont loaded) and after 100 rows made, played to their end through the sound device at 600
// beats per minute, answered and checked in Test mode. Run it on a PulseAudio server:
//   scripts/with-null-sink.sh build/tests/bench_memory
#include "Answers.h"
#include "BenchTable.h"
#include "MainWindowControls.h"
#include "ResidentMemory.h"
#include "app/App.h"
#include "mainwindow/Window1.h"
#include "sound/FluidSynthPlayer.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include <cstdio>

namespace {

bool playRow(Window1* w) {
  auto* play = control<QPushButton>(w, "ButtonPlay");
  control<QPushButton>(w, "ButtonNew")->click();
  play->click();
  QElapsedTimer waited;
  waited.start();
  while (!play->isEnabled() && waited.elapsed() < 10000) QTest::qWait(5);
  Answers::allRight(w);
  control<QPushButton>(w, "ButtonCheck")->click();
  return play->isEnabled();
}

}  // namespace

int main(int argc, char** argv) {
  App app(argc, argv);
  App::startUp(10);
  QElapsedTimer waited;
  waited.start();
  while (!(Window1::existing() && Window1::existing()->isVisible()) && waited.elapsed() < 20000) QTest::qWait(10);
  Window1* w = Window1::existing();
  auto* player = w ? dynamic_cast<FluidSynthPlayer*>(&w->NotePlayer1()) : nullptr;
  while (player && !player->isReady() && !player->hasFailed() && waited.elapsed() < 20000) QTest::qWait(10);
  if (!player || !player->isReady()) {
    std::printf("no sound: no SoundFont or no audio device\n");
    return 1;
  }
  QTest::qWait(2000);
  const double started = ResidentMemory::mib();
  std::printf("resident memory\n  after start-up                %7.1f MiB\n", started);

  control<QSlider>(w, "SliderTempo")->setValue(3000);
  w->selectRadio(control<QRadioButton>(w, "RadioTest"));
  double half = 0;
  for (int row = 1; row <= 100; ++row) {
    if (!playRow(w)) {
      std::printf("row %d did not end\n", row);
      return 1;
    }
    if (row == 50) half = ResidentMemory::mib();
  }
  QTest::qWait(500);
  const double end = ResidentMemory::mib();
  std::printf("  after 50 rows                 %7.1f MiB\n  after 100 rows                %7.1f MiB\n", half, end);
  BenchTable::row("resident memory: after start-up / 50 rows / 100 rows",
                  QStringLiteral("%1 / %2 / %3 MiB").arg(started, 0, 'f', 1).arg(half, 0, 'f', 1).arg(end, 0, 'f', 1));
  delete w;
  return 0;
}
