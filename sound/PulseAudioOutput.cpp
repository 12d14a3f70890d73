/*
 * Plays the audio source through a PulseAudio playback stream on libpulse's threaded mainloop.
 * open connects a context, raises the mainloop thread's priority and connects a float stereo
 * stream, returning null with a reason on any failure. On libpulse's thread, onWrite renders
 * through the OutputFeed and onUnderflow reports dry runs; either one resends the buffer
 * attributes when the queue length changes.
 */
#include "sound/PulseAudioOutput.h"

#include "sound/AudioLibraryLog.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>

namespace {

// Two floats per frame, left and right, matching the stream's FLOAT32NE stereo format.
constexpr size_t kFrameBytes = 2 * sizeof(float);

// Leaves what the server chooses (pa_buffer_attr's "-1").
constexpr uint32_t kServerChooses = uint32_t(-1);

// Only the Unchanged outcome carries the reason text.
QString priorityReport(RealtimePriority::Outcome outcome, const QString& why) {
  switch (outcome) {
    case RealtimePriority::Outcome::Direct:
      return QStringLiteral("the sound thread runs at real-time priority");
    case RealtimePriority::Outcome::RealtimeKit:
      return QStringLiteral("the sound thread runs at real-time priority, granted by RealtimeKit");
    case RealtimePriority::Outcome::Unchanged:
      break;
  }
  return QStringLiteral("the sound thread runs at normal priority (%1)").arg(why);
}

}  // namespace

// A positive PULSE_LATENCY_MSEC pins floor and ceiling, so 40 fixes the queue at 40 ms; zero,
// negative or unparsable values keep kRule.
QueueLength::Rule PulseAudioOutput::queueRule() {
  QueueLength::Rule rule = QueueLength::kRule;
  bool given = false;
  const int userMs = qEnvironmentVariableIntValue("PULSE_LATENCY_MSEC", &given);
  // libpulse itself gives every stream that length, and keeps it: the queue is fixed there.
  if (given && userMs > 0) rule.floor = rule.ceiling = QueueLength::Ms(userMs);
  return rule;
}

AudioOutputFactory PulseAudioOutput::factory(QueueLength::Rule rule) {
  return [rule](AudioSource& source, QString* failure) -> std::unique_ptr<AudioOutput> {
    return open(source, rule, failure);
  };
}

PulseAudioOutput::PulseAudioOutput(AudioSource& source, QueueLength::Rule rule)
    : feed_(source, rule, QueueLength::TimePoint::clock::now()) {}

std::unique_ptr<PulseAudioOutput> PulseAudioOutput::open(AudioSource& source, QueueLength::Rule rule,
                                                         QString* failure) {
  std::unique_ptr<PulseAudioOutput> output(new PulseAudioOutput(source, rule));
  QString reason;
  // On failure the partly built output is destroyed on return, and its destructor undoes whatever
  // was created.
  if (!output->connect(&reason)) {
    if (failure) *failure = QStringLiteral("PulseAudio: %1").arg(reason);
    return nullptr;
  }
  // Raised after connecting, once onContextState may have recorded the mainloop thread's id.
  output->raisePriority();
  if (!output->startStream(&reason)) {
    if (failure) *failure = QStringLiteral("PulseAudio: %1").arg(reason);
    return nullptr;
  }
  return output;
}

PulseAudioOutput::~PulseAudioOutput() {
  if (!mainloop_) return;
  // Nothing here waits for the server: a stalled one cannot hold the close.
  if (started_) pa_threaded_mainloop_lock(mainloop_);
  // Callbacks are cleared first so that nothing calls back into this object during teardown.
  if (stream_) {
    pa_stream_set_state_callback(stream_, nullptr, nullptr);
    pa_stream_set_write_callback(stream_, nullptr, nullptr);
    pa_stream_set_underflow_callback(stream_, nullptr, nullptr);
    pa_stream_disconnect(stream_);
    pa_stream_unref(stream_);
  }
  if (context_) {
    pa_context_set_state_callback(context_, nullptr, nullptr);
    pa_context_disconnect(context_);
    pa_context_unref(context_);
  }
  // Unlocked before stop, which joins the mainloop thread; a mainloop that never started is only
  // freed.
  if (started_) {
    pa_threaded_mainloop_unlock(mainloop_);
    pa_threaded_mainloop_stop(mainloop_);  // joins the thread: no render after this
  }
  pa_threaded_mainloop_free(mainloop_);
}

QString PulseAudioOutput::serverError() const {
  return QString::fromUtf8(pa_strerror(context_ ? pa_context_errno(context_) : PA_ERR_INTERNAL));
}

bool PulseAudioOutput::connect(QString* failure) {
  mainloop_ = pa_threaded_mainloop_new();
  if (mainloop_) context_ = pa_context_new(pa_threaded_mainloop_get_api(mainloop_), "Vantelo");
  if (!context_) {
    *failure = QStringLiteral("out of memory");
    return false;
  }
  pa_context_set_state_callback(context_, &PulseAudioOutput::onContextState, this);
  // No autospawn: where no server runs, the next output (FluidSynth's drivers) is tried instead.
  if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
    *failure = serverError();
    return false;
  }
  // Locked before the thread starts, so no callback runs between a state check and the wait, which
  // releases the lock while blocked.
  pa_threaded_mainloop_lock(mainloop_);
  if (pa_threaded_mainloop_start(mainloop_) < 0) {
    pa_threaded_mainloop_unlock(mainloop_);
    *failure = QStringLiteral("its thread could not start");
    return false;
  }
  started_ = true;
  // Loops until the context is ready; a failed or terminated state ends it with the server's
  // error.
  for (;;) {
    const pa_context_state_t state = pa_context_get_state(context_);
    if (state == PA_CONTEXT_READY) break;
    if (!PA_CONTEXT_IS_GOOD(state)) {
      *failure = serverError();
      pa_threaded_mainloop_unlock(mainloop_);
      return false;
    }
    pa_threaded_mainloop_wait(mainloop_);
  }
  pa_threaded_mainloop_unlock(mainloop_);
  return true;
}

void PulseAudioOutput::raisePriority() {
  // Without a recorded mainloop thread id there is nothing to raise.
  if (threadId_ == 0) return;
  QString why;
  priority_ = RealtimePriority::raise(threadId_, kRealtimePriority, &why);
  // Told when it differs from the previous device's, not at every opening after a rest.
  static std::atomic<int> told{-1};
  // The log gets a line only when this outcome differs from the one stored before.
  if (told.exchange(int(priority_)) != int(priority_))
    AudioLibraryLog::add("PulseAudio", priorityReport(priority_, why));
}

bool PulseAudioOutput::startStream(QString* failure) {
  const pa_sample_spec format{PA_SAMPLE_FLOAT32NE, uint32_t(feed_.sampleRate()), 2};
  pa_threaded_mainloop_lock(mainloop_);
  stream_ = pa_stream_new(context_, "Notes", &format, nullptr);
  if (!stream_) {
    *failure = serverError();
    pa_threaded_mainloop_unlock(mainloop_);
    return false;
  }
  pa_stream_set_state_callback(stream_, &PulseAudioOutput::onStreamState, this);
  pa_stream_set_write_callback(stream_, &PulseAudioOutput::onWrite, this);
  pa_stream_set_underflow_callback(stream_, &PulseAudioOutput::onUnderflow, this);
  // Only tlength (the feed's queue) and minreq (one period) are set; with 8-byte frames, 960
  // frames ask for 7680 bytes. The other fields are left to the server.
  const pa_buffer_attr attributes{kServerChooses, uint32_t(feed_.lengthFrames() * kFrameBytes), kServerChooses,
                                  uint32_t(kPeriodFrames * kFrameBytes), kServerChooses};
  // ADJUST_LATENCY makes tlength the whole latency; the timing flags keep timing information
  // current.
  const auto flags =
      pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_AUTO_TIMING_UPDATE);
  bool ready = pa_stream_connect_playback(stream_, nullptr, &attributes, flags, nullptr, nullptr) == 0;
  // Waits until the stream is ready; a connect error or a bad state ends the loop with ready
  // false.
  while (ready) {
    const pa_stream_state_t state = pa_stream_get_state(stream_);
    if (state == PA_STREAM_READY) break;
    ready = PA_STREAM_IS_GOOD(state);
    if (ready) pa_threaded_mainloop_wait(mainloop_);
  }
  if (!ready) *failure = serverError();
  pa_threaded_mainloop_unlock(mainloop_);
  return ready;
}

// Runs inside stream callbacks on the mainloop thread; the operation is released at once, not
// awaited.
void PulseAudioOutput::applyQueueLength() {
  const pa_buffer_attr attributes{kServerChooses, uint32_t(feed_.lengthFrames() * kFrameBytes), kServerChooses,
                                  uint32_t(kPeriodFrames * kFrameBytes), kServerChooses};
  if (pa_operation* operation = pa_stream_set_buffer_attr(stream_, &attributes, nullptr, nullptr))
    pa_operation_unref(operation);
}

void PulseAudioOutput::onContextState(pa_context*, void* data) {
  auto* self = static_cast<PulseAudioOutput*>(data);
  // The first change of state is told on the connecting thread, the later ones on libpulse's.
  if (pa_threaded_mainloop_in_thread(self->mainloop_)) self->threadId_ = gettid();
  // Wakes connect's wait loop to recheck the state.
  pa_threaded_mainloop_signal(self->mainloop_, 0);
}

void PulseAudioOutput::onStreamState(pa_stream*, void* data) {
  pa_threaded_mainloop_signal(static_cast<PulseAudioOutput*>(data)->mainloop_, 0);
}

void PulseAudioOutput::onWrite(pa_stream* stream, size_t bytes, void* data) {
  auto* self = static_cast<PulseAudioOutput*>(data);
  // Each request first lets the feed update its queue length, resending the attributes when it
  // changed.
  if (self->feed_.tick(QueueLength::TimePoint::clock::now())) self->applyQueueLength();
  // begin_write may hand out less than asked, so 4096 bytes against a 2048-byte buffer take two
  // passes.
  while (bytes >= kFrameBytes) {
    void* buffer = nullptr;
    size_t size = bytes;
    if (pa_stream_begin_write(stream, &buffer, &size) < 0 || !buffer) return;
    // Whole frames, at most what was requested; a buffer smaller than one frame is cancelled.
    const int frames = int(std::min(size, bytes) / kFrameBytes);
    if (frames == 0) {
      pa_stream_cancel_write(stream);
      return;
    }
    self->feed_.render(static_cast<float*>(buffer), frames);
    // A failed write abandons the rest of this request.
    if (pa_stream_write(stream, buffer, size_t(frames) * kFrameBytes, nullptr, 0, PA_SEEK_RELATIVE) < 0) return;
    bytes -= size_t(frames) * kFrameBytes;
  }
}

void PulseAudioOutput::onUnderflow(pa_stream*, void* data) {
  auto* self = static_cast<PulseAudioOutput*>(data);
  // Counted, and a lengthened queue is sent to the server.
  if (self->feed_.underflow(QueueLength::TimePoint::clock::now())) self->applyQueueLength();
}
