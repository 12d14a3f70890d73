// Figures for the FluidSynth note player: start-up cost, buffer latency, and how closely the sound
// follows the calls in a real-time (capture) run. Prints a small report; needs no audio device.

#include "platform/FluidSynthPlayer.h"
#include "support/AudioAnalysis.h"

#include <QFile>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

using Output = FluidSynthPlayer::Options::Output;
using Clock = FluidSynthPlayer::Clock;

double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Stats {
  double min = 0, median = 0, mean = 0, max = 0;
};

Stats stats(std::vector<double> values) {
  Stats s;
  if (values.empty()) return s;
  std::sort(values.begin(), values.end());
  s.min = values.front();
  s.max = values.back();
  s.median = values[values.size() / 2];
  for (double v : values) s.mean += v / values.size();
  return s;
}

void print(const char* what, const Stats& s, const char* unit) {
  std::printf("  %-46s min %8.3f  median %8.3f  mean %8.3f  max %8.3f %s\n", what, s.min, s.median, s.mean,
              s.max, unit);
}

FluidSynthPlayer::Options options(Output output) {
  FluidSynthPlayer::Options o;
  o.output = output;
  return o;
}

void startUp(int rounds) {
  std::printf("Start-up (%d rounds, SoundFont %s)\n", rounds, qPrintable(FluidSynthPlayer::defaultSoundFontPath()));
  std::vector<double> construct, ready;
  for (int i = 0; i < rounds; ++i) {
    const Clock::time_point start = Clock::now();
    FluidSynthPlayer player(options(Output::Offline));
    construct.push_back(msSince(start));
    player.soundReady();
    ready.push_back(msSince(start));
  }
  print("constructor returns after", stats(construct), "ms");
  print("SoundFont ready after", stats(ready), "ms");
}

void device() {
  std::printf("Device mode\n");
  const Clock::time_point start = Clock::now();
  FluidSynthPlayer player;
  const double construct = msSince(start);
  const bool open = player.deviceOpen();
  const double setUp = msSince(start);
  std::printf("  constructor returns after %.3f ms; driver and SoundFont set up after %.1f ms\n", construct, setUp);
  std::printf("  audio device open: %s; SoundFont loaded: %s\n", open ? "yes" : "no",
              player.soundReady() ? "yes" : "no");
  std::printf("  buffer latency: %d frames x %d periods / %d Hz = %.2f ms (PULSE_LATENCY_MSEC=%s)\n",
              FluidSynthPlayer::kPeriodSize, FluidSynthPlayer::kPeriods, player.sampleRate(),
              player.bufferLatencySeconds() * 1000.0, qgetenv("PULSE_LATENCY_MSEC").constData());
}

void callCost() {
  FluidSynthPlayer player(options(Output::Offline));
  player.soundReady();
  constexpr int kCalls = 2000;
  const Clock::time_point start = Clock::now();
  for (int i = 0; i < kCalls; ++i) player.playNote(60 + i % 12, i % 2 == 0 ? 100 : 0);
  std::printf("Call cost\n  playNote: %.2f us per call (%d calls)\n", msSince(start) * 1000.0 / kCalls, kCalls);
}

// Notes played at a steady tempo from this thread, found again in the captured sound.
void capture(int notes, int intervalMs) {
  FluidSynthPlayer player(options(Output::Capture));
  if (!player.soundReady()) return;
  player.takeCapture();
  std::vector<Clock::time_point> calls;
  const Clock::time_point start = Clock::now() + std::chrono::milliseconds(20);
  for (int i = 0; i < notes; ++i) {
    const int note = i % 2 == 0 ? 60 : 67;
    std::this_thread::sleep_until(start + std::chrono::milliseconds(i * intervalMs));
    const Clock::time_point before = Clock::now();
    player.playNote(note, 100);
    calls.push_back(before + (Clock::now() - before) / 2);
    std::this_thread::sleep_until(start + std::chrono::milliseconds(i * intervalMs + intervalMs / 2));
    player.playNote(note, 0);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const FluidSynthPlayer::CapturedAudio audio = player.takeCapture();
  const std::vector<int> onsets = AudioAnalysis::onsets(audio.samples, audio.sampleRate);

  std::printf("Capture run: %d notes every %d ms, %zu onsets found\n", notes, intervalMs, onsets.size());
  const double msPerFrame = 1000.0 / audio.sampleRate;
  std::vector<double> lag, gapError, timerLateness;
  for (size_t i = 0; i < calls.size() && i < onsets.size(); ++i) {
    lag.push_back((onsets[i] - audio.frameAt(calls[i])) * msPerFrame);
    timerLateness.push_back(
        std::chrono::duration<double, std::milli>(calls[i] - (start + std::chrono::milliseconds(i * intervalMs))).count());
    if (i > 0) {
      const double callGap = std::chrono::duration<double, std::milli>(calls[i] - calls[i - 1]).count();
      gapError.push_back((onsets[i] - onsets[i - 1]) * msPerFrame - callGap);
    }
  }
  print("call to onset in the capture", stats(lag), "ms");
  print("onset gap minus call gap", stats(gapError), "ms");
  print("sleep_until lateness of the calls (this thread)", stats(timerLateness), "ms");
}

}  // namespace

int main() {
  if (!QFile::exists(FluidSynthPlayer::defaultSoundFontPath())) {
    std::printf("The General MIDI SoundFont %s is not installed; nothing to measure.\n",
                qPrintable(FluidSynthPlayer::defaultSoundFontPath()));
    return 0;
  }
  startUp(5);
  callCost();
  capture(40, 150);
  capture(20, 400);
  device();
  return 0;
}
