#pragma once

#include "sound/AudioOutput.h"

#include <chrono>
#include <memory>
#include <vector>

// A stand-in for the sound card, plugged into FluidSynthPlayer through its output factory. An open
// output pulls sound at real-time pace, one period at a time, and keeps it; the device can refuse
// to open (no sound server), stop pulling while open (the server quit), take long to open or not
// answer at all (the server stalled), and come back.
class FakeAudioDevice {
 public:
  using Clock = std::chrono::steady_clock;

  // The sound pulled so far, mono (the mean of left and right), on one time line: while no output
  // was open it holds silence. samples[i] left the synthesizer at startTime + i / sampleRate.
  struct Capture {
    std::vector<float> samples;
    Clock::time_point startTime;
    int sampleRate = 0;
  };

  explicit FakeAudioDevice(int periodFrames = 64);
  ~FakeAudioDevice();  // lets a blocked open return, refusing it
  FakeAudioDevice(const FakeAudioDevice&) = delete;
  FakeAudioDevice& operator=(const FakeAudioDevice&) = delete;

  AudioOutputFactory factory();

  void setAvailable(bool available);  // false: opening fails
  void setOpenDelay(std::chrono::milliseconds delay);
  // An output opens at once but pulls its first sound only this much later, as a sound server
  // resuming a suspended device does.
  void setStartStall(std::chrono::milliseconds stall);
  void setOpenBlocked(bool blocked);  // true: opening waits until this is set false again
  void killOpenOutput();              // the open output stops pulling; it stays "open" until closed
  // The sound server stops answering, as one paused with SIGSTOP: opening waits, an open output's
  // thread waits inside its write after the current period, and closing the output waits for that
  // thread, all until the server answers again (or the device object goes away).
  void setStalled(bool stalled);

  int openCount() const;     // successful opens so far
  int openAttempts() const;  // opens asked for so far, failed or not
  bool isOpen() const;
  Clock::time_point openedAt() const;  // when the latest output opened

  // The sound since the previous take (or since the first open).
  Capture takeCapture();

 private:
  struct State;
  class Output;
  std::shared_ptr<State> state_;
};
