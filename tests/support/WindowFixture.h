#pragma once

#include "RecordingPlayer.h"
#include "mainwindow/Window1.h"

#include <functional>
#include <random>

// A fresh, fully opened main window that plays into a recorder and draws from a seeded source.
// The recorder's clock stands still unless the test moves it (tick(), playThrough()); a test that
// wants the real timers asks for the real clock.
class WindowFixture {
 public:
  enum class Clock { Manual, Real };
  explicit WindowFixture(unsigned seed = 1, Clock clock = Clock::Manual);
  ~WindowFixture();

  Window1* w = nullptr;
  RecordingPlayer* player = nullptr;

  // Replaces the random source by these values, in turn, then the seeded generator again.
  void script(std::initializer_list<double> values);
  // Ticks exactly these interval sizes (1 … 12) through the boxes, as clicks in their squares would.
  void tickOnly(std::initializer_list<int> sizes);
  void pressNew();
  // Moves the player's clock to the sequencer's next moment and runs the timer due then, as the
  // running application would; false when neither playback timer runs.
  bool tick() { return tick(w, player); }
  static bool tick(Window1* w, RecordingPlayer* player);
  // Ticks until the row's last note has started (the row is ending); false if that takes more
  // than maxTicks.
  bool tickUntilEnding(int maxTicks = 500);
  // Ticks until the row has ended; false if that takes more than maxTicks.
  bool finish(int maxTicks = 500);
  // Plays to the end of the row from Play; false if it does not end within maxTicks.
  bool playThrough(int maxTicks = 500);
  // Shows the window and makes it the active one, so that its keys reach it.
  bool showActive();

 private:
  std::mt19937 rng_;
  std::vector<double> scripted_;
};
