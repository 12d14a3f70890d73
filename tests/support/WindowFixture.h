#pragma once

#include "RecordingPlayer.h"
#include "mainwindow/Window1.h"

#include <functional>
#include <random>

// A fresh, fully opened main window that plays into a recorder and draws from a seeded source.
class WindowFixture {
 public:
  explicit WindowFixture(unsigned seed = 1);
  ~WindowFixture();

  Window1* w = nullptr;
  RecordingPlayer* player = nullptr;

  // Replaces the random source by these values, in turn, then the seeded generator again.
  void script(std::initializer_list<double> values);
  // Ticks exactly these interval sizes (1 … 12) through the boxes, as clicks in their squares would.
  void tickOnly(std::initializer_list<int> sizes);
  void pressNew();
  // Shows the window and makes it the active one, so that its keys reach it.
  bool showActive();

 private:
  std::mt19937 rng_;
  std::vector<double> scripted_;
};
