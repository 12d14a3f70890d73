#pragma once

#include "sound/AudioOutput.h"
#include "sound/OutputFeed.h"
#include "sound/RealtimePriority.h"

#include <pulse/pulseaudio.h>

#include <memory>

// The sound card through a PulseAudio server (or PipeWire's PulseAudio service), on libpulse's
// asynchronous API: one thread, libpulse's own, both talks to the server and renders, inside the
// stream's write callback, and it runs at real-time priority where the system grants it. The
// queue's length follows OutputFeed: it grows when the server reports an underflow and shrinks
// after a quiet while, on this stream alone.
class PulseAudioOutput : public AudioOutput {
 public:
  static constexpr int kPeriodFrames = 256;   // the server asks for at least this much at a time
  static constexpr int kRealtimePriority = 10;  // low: below the sound server's own threads

  // The rule the player uses; PULSE_LATENCY_MSEC, when the user has set it, fixes the length.
  static QueueLength::Rule queueRule();
  static AudioOutputFactory factory(QueueLength::Rule rule = queueRule());

  // Null, with the reason in `failure`, when the server cannot be reached or refuses the stream.
  // Waits for the server's answers: one that does not answer holds it.
  static std::unique_ptr<PulseAudioOutput> open(AudioSource& source, QueueLength::Rule rule, QString* failure);

  ~PulseAudioOutput() override;
  PulseAudioOutput(const PulseAudioOutput&) = delete;
  PulseAudioOutput& operator=(const PulseAudioOutput&) = delete;

  pid_t threadId() const { return threadId_; }  // the thread that renders
  RealtimePriority::Outcome priority() const { return priority_; }
  QueueLength::Ms queueLength() const { return feed_.length(); }
  int underflows() const { return feed_.underflows(); }

 private:
  PulseAudioOutput(AudioSource& source, QueueLength::Rule rule);
  bool connect(QString* failure);
  bool startStream(QString* failure);
  void raisePriority();
  void applyQueueLength();
  QString serverError() const;

  static void onContextState(pa_context* context, void* self);
  static void onStreamState(pa_stream* stream, void* self);
  static void onWrite(pa_stream* stream, size_t bytes, void* self);
  static void onUnderflow(pa_stream* stream, void* self);

  OutputFeed feed_;
  pa_threaded_mainloop* mainloop_ = nullptr;
  pa_context* context_ = nullptr;
  pa_stream* stream_ = nullptr;
  bool started_ = false;
  pid_t threadId_ = 0;
  RealtimePriority::Outcome priority_ = RealtimePriority::Outcome::Unchanged;
};
