// Figures for the FluidSynth note player on a fake sound card (no audio device needed): start-up,
// the cost of a call to the caller's thread, and how closely notes asked for one period ahead by a
// caller that is busy 50 ms in every 200 keep to the grid in the sound.
//   bench_noteplayer

#include "sound/FluidSynthPlayer.h"
#include "sound/SoundFontFile.h"
#include "support/AudioAnalysis.h"
#include "support/FakeAudioDevice.h"
#include "support/OnsetGrid.h"

#include <QFile>

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

double msSince(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

std::unique_ptr<FluidSynthPlayer> makePlayer(FakeAudioDevice& device) {
  FluidSynthPlayer::Options options;
  options.openOutput = device.factory();
  return std::make_unique<FluidSynthPlayer>(options);
}

bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const Clock::time_point end = Clock::now() + limit;
  while (!done()) {
    if (Clock::now() > end) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

void startUp(int rounds) {
  std::vector<double> construct, ready;
  for (int i = 0; i < rounds; ++i) {
    FakeAudioDevice device;
    const Clock::time_point start = Clock::now();
    auto player = makePlayer(device);
    construct.push_back(msSince(start));
    waitUntil([&] { return player->isReady(); }, 20s);
    ready.push_back(msSince(start));
  }
  std::printf("Start-up over %d rounds (SoundFont %s)\n", rounds, qPrintable(SoundFontFile().path()));
  OnsetGrid::print("constructor returns after", OnsetGrid::summary(construct), "ms");
  OnsetGrid::print("SoundFont loaded after", OnsetGrid::summary(ready), "ms");
}

void callCost() {
  FakeAudioDevice device;
  auto player = makePlayer(device);
  waitUntil([&] { return player->isReady(); }, 20s);
  constexpr int kCalls = 2000;
  const Clock::time_point start = Clock::now();
  for (int i = 0; i < kCalls; ++i) {
    player->playNoteAt(60 + i % 12, i % 2 == 0 ? 100 : 0, player->nowMs() + 100000);
    player->nowMs();
  }
  std::printf("Call cost on the caller's thread\n  playNoteAt + nowMs: %.2f us per pair (%d pairs)\n",
              msSince(start) * 1000.0 / kCalls, kCalls);
  player->cancelScheduled();
}

// A caller scheduling each note one period ahead, as the main window does, while busy 50 ms in every 200.
void scheduledAhead(int notes, int periodMs) {
  FakeAudioDevice device(256);
  auto player = makePlayer(device);
  waitUntil([&] { return player->isReady() && player->isAwake(); }, 20s);
  player->setInstrument(13);
  std::this_thread::sleep_for(300ms);
  device.takeCapture();
  const std::int64_t first = player->nowMs() + periodMs;
  const Clock::time_point wallStart = Clock::now();
  for (int i = 0; i < notes; ++i) {
    const std::int64_t at = first + std::int64_t(i) * periodMs;
    // Asked for one period ahead of its moment, or later when the caller is busy.
    waitUntil([&] { return player->nowMs() >= at - periodMs; }, 10s);
    const double wallMs = msSince(wallStart);
    if (int(wallMs) % 200 < 50) std::this_thread::sleep_for(std::chrono::milliseconds(50 - int(wallMs) % 200));
    player->playNoteAt(60 + (i % 2) * 7, 100, at);
    player->playNoteAt(60 + (i % 2) * 7, 0, at + periodMs / 2);
  }
  waitUntil([&] { return player->nowMs() > first + notes * periodMs + 300; }, 60s);
  const FakeAudioDevice::Capture audio = device.takeCapture();
  const std::vector<int> onsets = AudioAnalysis::onsets(audio.samples, audio.sampleRate);
  std::printf("Notes asked for one period ahead by a caller busy 50 ms in every 200: %d notes every %d ms, %zu found\n",
              notes, periodMs, onsets.size());
  OnsetGrid::print("deviation from the grid in the sound", OnsetGrid::deviations(onsets, audio.sampleRate, periodMs),
                   "ms");
}

}  // namespace

int main() {
  if (!QFile::exists(SoundFontFile().path())) {
    std::printf("The SoundFont %s is not installed; nothing to measure.\n", qPrintable(SoundFontFile().path()));
    return 0;
  }
  startUp(5);
  callCost();
  scheduledAhead(40, 150);
  scheduledAhead(60, 100);
  return 0;
}
