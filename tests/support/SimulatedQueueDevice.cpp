#include "SimulatedQueueDevice.h"

SimulatedQueueDevice::SimulatedQueueDevice(OutputFeed& feed, TimePoint start)
    : feed_(feed), now_(start), stalledUntil_(start) {}

void SimulatedQueueDevice::stallWriter(Ms duration) { stalledUntil_ = now_ + duration; }

void SimulatedQueueDevice::play(Ms duration) {
  for (Ms played{0}; played < duration; played += Ms(1)) step();
}

void SimulatedQueueDevice::step() {
  now_ += Ms(1);
  const double due = feed_.sampleRate() / 1000.0;
  if (!started_) {
    // Playing starts once the queue has been filled the first time.
  } else if (queued_ + 1e-9 < due) {
    // Dry: what is left plays, and the rest of the millisecond is heard as silence.
    played_ += queued_;
    queued_ = 0;
    if (!inGap_) {
      inGap_ = true;
      ++gaps_;
      feed_.underflow(now_);
    }
  } else {
    queued_ -= due;
    played_ += due;
    inGap_ = false;
  }
  if (now_ < stalledUntil_) return;
  feed_.tick(now_);
  const int missing = feed_.lengthFrames() - int(queued_);
  if (missing < kPeriodFrames) return;
  scratch_.resize(size_t(missing) * 2);
  feed_.render(scratch_.data(), missing);
  queued_ += missing;
  started_ = true;
}
