#pragma once

#include "sound/OutputFeed.h"

#include <chrono>
#include <vector>

// A sound device's queue played in simulated time, one millisecond at a time, and fed through an
// output's OutputFeed as a sound server feeds it: whenever a period's worth is missing from the
// queue's length, the output's thread is asked to render it. That thread can be stalled (a busy
// machine does not schedule it): the device plays on from its queue meanwhile, and when the queue
// runs dry the gap is heard and reported to the feed as an underflow. No real time passes, so a
// test drives minutes of playing exactly.
class SimulatedQueueDevice {
 public:
  using Ms = std::chrono::milliseconds;
  using TimePoint = OutputFeed::TimePoint;

  static constexpr int kPeriodFrames = 256;

  SimulatedQueueDevice(OutputFeed& feed, TimePoint start);

  // The output's thread answers nothing for `duration` from now.
  void stallWriter(Ms duration);
  // Plays `duration` of sound.
  void play(Ms duration);

  TimePoint now() const { return now_; }
  int gaps() const { return gaps_; }        // runs of silence heard
  double queuedFrames() const { return queued_; }
  double playedFrames() const { return played_; }

 private:
  void step();

  OutputFeed& feed_;
  TimePoint now_;
  TimePoint stalledUntil_;
  double queued_ = 0;  // frames waiting to be played
  double played_ = 0;
  bool started_ = false;
  bool inGap_ = false;
  int gaps_ = 0;
  std::vector<float> scratch_;
};
