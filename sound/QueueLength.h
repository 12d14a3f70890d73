#pragma once

#include <chrono>

// How much sound an output keeps queued ahead of the speaker. It starts short, for a quick answer
// to a key; each underflow (the device ran dry: a gap in the sound) makes it longer, up to a
// ceiling, and after a quiet while without one it steps back toward the floor. Plain arithmetic on
// the times it is given, so the rule can be driven by any clock.
class QueueLength {
 public:
  using Ms = std::chrono::milliseconds;
  using TimePoint = std::chrono::steady_clock::time_point;

  struct Rule {
    Ms floor;          // the starting and shortest length
    Ms ceiling;        // never longer than this
    double growth;     // an underflow multiplies the length by this; a shrinking step divides by it
    Ms quietBeforeShrink;  // a step back after this long without an underflow
  };
  // 20 ms answers a key in about 16 ms; an underflow makes 30, then 45, 67 and 80 ms; each ten
  // seconds without one takes a step back.
  static constexpr Rule kRule{Ms(20), Ms(80), 1.5, Ms(10000)};

  QueueLength(Rule rule, TimePoint now);

  Ms length() const { return length_; }
  const Rule& rule() const { return rule_; }

  // The device ran dry at `now`. True when the length changed.
  bool underflow(TimePoint now);
  // Time has passed: true when the length stepped back. A clock that went backwards restarts the
  // quiet while instead of counting it.
  bool tick(TimePoint now);

 private:
  Rule rule_;
  Ms length_;
  TimePoint quietSince_;
};
