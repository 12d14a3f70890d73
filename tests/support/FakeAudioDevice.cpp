/*
 * Simulates a sound device whose outputs share one State, guarded by one mutex and one condition
 * variable, with the device object. factory() returns a closure that holds that state alive,
 * counts the attempt, waits while opening is blocked or stalled and, when it succeeds, hands back
 * an Output. The Output's thread pulls periods from the source on a real-time schedule and appends
 * their mono mean to the shared capture. The setters change State and wake the waiters,
 * killOpenOutput bumps a serial that ends any output made before the bump, and takeCapture moves
 * the sound out while keeping one time line.
 */
#include "FakeAudioDevice.h"

#include <condition_variable>
#include <mutex>
#include <thread>

struct FakeAudioDevice::State {
  int periodFrames;
  std::mutex mutex;
  std::condition_variable changed;
  bool available = true;
  bool blocked = false;
  bool stalled = false;
  bool closing = false;  // the device object is going away
  std::chrono::milliseconds openDelay{0};
  std::chrono::milliseconds startStall{0};
  int opens = 0;
  int attempts = 0;
  bool open = false;
  Clock::time_point openedAt;
  // Each output copies this at creation; a later bump makes that output's wait predicates true and
  // ends its pulling.
  unsigned killSerial = 0;

  std::vector<float> samples;
  bool started = false;
  Clock::time_point startTime;
  int sampleRate = 0;

  // Pads with silence up to `time`, so that the capture keeps one time line across opens.
  void padTo(Clock::time_point time) {
    if (!started) {
      started = true;
      startTime = time;
      return;
    }
    // Example: 0.5 s after startTime at 48000 Hz is frame 24000; with 20000 samples held, 4000
    // zeros are appended, and nothing is appended when samples already reach that far.
    const double frame = std::chrono::duration<double>(time - startTime).count() * sampleRate;
    if (frame > double(samples.size())) samples.resize(static_cast<size_t>(frame), 0.0f);
  }
};

class FakeAudioDevice::Output : public AudioOutput {
 public:
  Output(std::shared_ptr<State> state, AudioSource& source) : state_(std::move(state)), source_(source) {
    // Read before the thread starts, so only kills issued from now on end this output.
    killSerial_ = state_->killSerial;
    thread_ = std::thread([this] { pull(); });
  }
  ~Output() override {
    {
      std::lock_guard lock(state_->mutex);
      stop_ = true;
      // Cleared under the lock before the join, so isOpen() is false even while a stalled thread
      // holds up the destructor.
      state_->open = false;
    }
    state_->changed.notify_all();
    thread_.join();
  }

 private:
  void pull() {
    const int period = state_->periodFrames;
    const int rate = source_.sampleRate();
    std::vector<float> left(period), right(period);
    {
      std::unique_lock lock(state_->mutex);
      const auto over = [this] { return stop_ || state_->killSerial != killSerial_; };
      // wait_for returns true only when the predicate holds, so a stop or a kill during the start
      // stall ends the output before it pulls any sound; a zero stall just tests the predicate.
      if (state_->changed.wait_for(lock, state_->startStall, over)) return;
    }
    const Clock::time_point start = Clock::now();
    {
      std::lock_guard lock(state_->mutex);
      state_->sampleRate = rate;
      // Silence fills the time since the previous output's sound ended, so the capture stays on
      // one time line.
      state_->padTo(start);
    }
    for (long long block = 1;; ++block) {
      // Each deadline counts from start rather than from the previous block, so lateness does not
      // accumulate; with 64 frames at 48000 Hz, block 3 is due 4 ms after start.
      const auto due = start + std::chrono::duration_cast<Clock::duration>(
                                   std::chrono::duration<double>(double(block * period) / rate));
      {
        std::unique_lock lock(state_->mutex);
        const auto over = [this] { return stop_ || state_->killSerial != killSerial_; };
        if (state_->changed.wait_until(lock, due, over)) return;
      }
      source_.render(period, left.data(), right.data());
      std::unique_lock lock(state_->mutex);
      for (int i = 0; i < period; ++i) state_->samples.push_back(0.5f * (left[i] + right[i]));
      // Writing to a stalled server: stuck here, even when asked to stop.
      state_->changed.wait(lock, [this] { return !state_->stalled; });
    }
  }

  std::shared_ptr<State> state_;
  AudioSource& source_;
  unsigned killSerial_ = 0;
  bool stop_ = false;
  std::thread thread_;
};

FakeAudioDevice::FakeAudioDevice(int periodFrames) : state_(std::make_shared<State>()) {
  state_->periodFrames = periodFrames;
}

// Clearing blocked and stalled and setting closing lets a factory call that is waiting inside
// return nullptr; each Output holds its own reference to State, so the state outlives this object.
FakeAudioDevice::~FakeAudioDevice() {
  std::lock_guard lock(state_->mutex);
  state_->closing = true;
  state_->blocked = false;
  state_->stalled = false;
  state_->changed.notify_all();
}

AudioOutputFactory FakeAudioDevice::factory() {
  return [state = state_](AudioSource& source, QString* failure) -> std::unique_ptr<AudioOutput> {
    std::unique_lock lock(state->mutex);
    ++state->attempts;
    // Both flags must be clear before the open goes on; the destructor clears them to free a
    // waiter.
    state->changed.wait(lock, [&] { return !state->blocked && !state->stalled; });
    if (state->openDelay.count() > 0) {
      // The lock is released while sleeping, so setters and queries are not held up by a slow
      // open.
      lock.unlock();
      std::this_thread::sleep_for(state->openDelay);
      lock.lock();
    }
    // Checked after the delay, so a setAvailable(false) or a destruction during the delay still
    // makes this attempt fail.
    if (!state->available || state->closing) {
      if (failure) *failure = QStringLiteral("fake device: not available");
      return nullptr;
    }
    ++state->opens;
    state->open = true;
    state->openedAt = Clock::now();
    lock.unlock();
    return std::make_unique<Output>(state, source);
  };
}

void FakeAudioDevice::setAvailable(bool available) {
  std::lock_guard lock(state_->mutex);
  state_->available = available;
}

void FakeAudioDevice::setOpenDelay(std::chrono::milliseconds delay) {
  std::lock_guard lock(state_->mutex);
  state_->openDelay = delay;
}

void FakeAudioDevice::setStartStall(std::chrono::milliseconds stall) {
  std::lock_guard lock(state_->mutex);
  state_->startStall = stall;
}

void FakeAudioDevice::setOpenBlocked(bool blocked) {
  std::lock_guard lock(state_->mutex);
  state_->blocked = blocked;
  state_->changed.notify_all();
}

void FakeAudioDevice::setStalled(bool stalled) {
  std::lock_guard lock(state_->mutex);
  state_->stalled = stalled;
  state_->changed.notify_all();
}

void FakeAudioDevice::killOpenOutput() {
  std::lock_guard lock(state_->mutex);
  ++state_->killSerial;
  state_->changed.notify_all();
}

int FakeAudioDevice::openCount() const {
  std::lock_guard lock(state_->mutex);
  return state_->opens;
}

int FakeAudioDevice::openAttempts() const {
  std::lock_guard lock(state_->mutex);
  return state_->attempts;
}

bool FakeAudioDevice::isOpen() const {
  std::lock_guard lock(state_->mutex);
  return state_->open;
}

FakeAudioDevice::Clock::time_point FakeAudioDevice::openedAt() const {
  std::lock_guard lock(state_->mutex);
  return state_->openedAt;
}

FakeAudioDevice::Capture FakeAudioDevice::takeCapture() {
  std::lock_guard lock(state_->mutex);
  Capture capture;
  capture.sampleRate = state_->sampleRate;
  capture.startTime = state_->startTime;
  // swap leaves the shared buffer empty, so the next take holds only newer sound.
  capture.samples.swap(state_->samples);
  // Moves startTime past the taken sound, e.g. 48000 samples at 48000 Hz move it by 1 s, so later
  // padding is measured from where this capture ended; with no rate yet, nothing moves.
  if (state_->sampleRate > 0)
    state_->startTime += std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(double(capture.samples.size()) / state_->sampleRate));
  return capture;
}
