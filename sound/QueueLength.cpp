/*
 * Turns underflows and elapsed time into a queue length: underflow() lengthens it and restarts the
 * quiet while, and tick() shortens it one step once that while has passed.
 */
#include "sound/QueueLength.h"

#include <algorithm>
#include <cmath>

namespace {

QueueLength::Ms scaled(QueueLength::Ms length, double factor) {
  return QueueLength::Ms(std::llround(double(length.count()) * factor));
}

}  // namespace

QueueLength::QueueLength(Rule rule, TimePoint now)
    : rule_(rule), length_(rule.floor), quietSince_(now) {
  // Repairs a rule whose ceiling is below its floor or whose growth is below 1.
  rule_.ceiling = std::max(rule_.ceiling, rule_.floor);
  rule_.growth = std::max(rule_.growth, 1.0);
}

bool QueueLength::underflow(TimePoint now) {
  quietSince_ = now;
  // The extra millisecond makes an underflow lengthen it even at growth 1: 20 ms becomes 21.
  const Ms grown = std::min(rule_.ceiling, std::max(scaled(length_, rule_.growth), length_ + Ms(1)));
  const bool changed = grown != length_;
  length_ = grown;
  return changed;
}

bool QueueLength::tick(TimePoint now) {
  if (now < quietSince_) {
    quietSince_ = now;
    return false;
  }
  if (length_ == rule_.floor || now - quietSince_ < rule_.quietBeforeShrink) return false;
  quietSince_ = now;
  length_ = std::max(rule_.floor, scaled(length_, 1.0 / rule_.growth));
  return true;
}
