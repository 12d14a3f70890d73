/*
 * Keeps one PulseAudio recording stream and the ListeningThread it feeds. start() closes whatever
 * was open, makes a new ListeningThread, then a threaded mainloop and a context. The connection's
 * outcome arrives on libpulse's thread in onContextState, which opens the stream. onStreamState
 * then moves the state to Listening or to a failure, and onRead hands each fragment on, marked
 * deaf while deafUntil_ lies ahead. state_ and deafUntil_ are atomics because the caller's thread,
 * libpulse's thread and the listening thread all touch them.
 */
#include "listening/Microphone.h"

#include "listening/ListeningThread.h"

#include <vector>

namespace {
// As unsigned, -1 is the largest uint32_t; each field set to it is left to the server to choose.
constexpr uint32_t kServerChooses = uint32_t(-1);  // pa_buffer_attr's "-1"
constexpr std::size_t kSampleBytes = sizeof(float);
}  // namespace

Microphone::Microphone(QObject* parent) : QObject(parent) {
  // Registered so that signals carrying these types can be queued to receivers on other threads.
  qRegisterMetaType<SungNote>();
  qRegisterMetaType<Microphone::State>();
}

Microphone::~Microphone() { close(); }

QString Microphone::describe(State state) {
  switch (state) {
    case State::Off: return tr("Not listening.");
    case State::Opening: return tr("Opening the microphone…");
    case State::Listening: return tr("Listening.");
    case State::TooQuiet: return tr("Too quiet: sing or play louder, or come closer to the microphone.");
    case State::Clipping: return tr("Too loud: the sound is clipped. Move back from the microphone or turn its level down.");
    case State::NoSoundServer: return tr("No sound server: PulseAudio (or PipeWire) is not running, so nothing can be heard.");
    case State::NoInputDevice: return tr("No input device: connect a microphone or choose another input.");
  }
  return {};
}

// Steady-clock tick counts are compared: pause() stores the largest count, which no now reaches,
// so the microphone stays deaf until resume().
bool Microphone::deaf() const { return Clock::now().time_since_epoch().count() < deafUntil_.load(); }

void Microphone::pause() { deafUntil_ = Clock::time_point::max().time_since_epoch().count(); }

void Microphone::resume() {
  // The 0.5 s tail in double seconds is cast to the clock's own ticks and added to now.
  const auto until = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kReleaseTailSeconds));
  deafUntil_ = until.time_since_epoch().count();
}

void Microphone::setState(State state) {
  // exchange reads and writes in one step, so two threads setting the same state emit only once.
  if (state_.exchange(state) != state) emit stateChanged(state);
}

void Microphone::start(const QString& source) {
  // A second start() first drops the old stream and ListeningThread, ending any note held.
  close();
  source_ = source.toUtf8();
  ListeningThread::Callbacks callbacks;
  callbacks.note = [this](const SungNote& note) { emit noteHeard(note); };
  callbacks.level = [this](const InputLevel::Block& block) {
    emit levelChanged(block.peakDbfs, block.rmsDbfs);
    if (deaf()) return;  // its own silence says nothing of the input
    const State judged = block.judgement == InputLevel::Judgement::Clipping ? State::Clipping
                         : block.judgement == InputLevel::Judgement::TooQuiet ? State::TooQuiet
                                                                                : State::Listening;
    // Only a stream that is hearing is judged: a stop or a failure on another thread wins.
    State current = state_.load();
    // compare_exchange_weak reloads current on failure, so the loop retries after a spurious
    // failure. It stops without writing once another thread has moved the state to Off, Opening or
    // a failure.
    while ((current == State::Listening || current == State::TooQuiet || current == State::Clipping) &&
           current != judged) {
      if (state_.compare_exchange_weak(current, judged)) {
        emit stateChanged(judged);
        break;
      }
    }
  };
  // Made before the mainloop starts, so onRead always finds a thread to hand samples to.
  listening_ = std::make_unique<ListeningThread>(kSampleRate, std::move(callbacks));

  mainloop_ = pa_threaded_mainloop_new();
  // A failed mainloop leaves context_ null, so one test below covers both failures.
  if (mainloop_) context_ = pa_context_new(pa_threaded_mainloop_get_api(mainloop_), "Vantelo");
  setState(State::Opening);
  if (!context_) {
    close();
    setState(State::NoSoundServer);
    return;
  }
  pa_context_set_state_callback(context_, &Microphone::onContextState, this);
  // The connection goes on on libpulse's thread; its outcome comes to onContextState.
  if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 ||
      pa_threaded_mainloop_start(mainloop_) < 0) {
    // close() also stops a mainloop that may have started and frees the context whose connect
    // failed.
    close();
    setState(State::NoSoundServer);
  }
}

void Microphone::stop() {
  close();
  setState(State::Off);
}

// Nothing here waits for the server: a stalled one cannot hold the close.
void Microphone::close() {
  if (mainloop_) {
    pa_threaded_mainloop_lock(mainloop_);
    if (stream_) {
      // The callbacks are cleared before the disconnect, because the stream's move to a terminated
      // state would otherwise reach onStreamState as a failure and overwrite the state.
      pa_stream_set_state_callback(stream_, nullptr, nullptr);
      pa_stream_set_read_callback(stream_, nullptr, nullptr);
      pa_stream_disconnect(stream_);
      pa_stream_unref(stream_);
      stream_ = nullptr;
    }
    if (context_) {
      // Cleared for the same reason: a terminated context would otherwise set NoSoundServer over
      // Off.
      pa_context_set_state_callback(context_, nullptr, nullptr);
      pa_context_disconnect(context_);
      pa_context_unref(context_);
      context_ = nullptr;
    }
    pa_threaded_mainloop_unlock(mainloop_);
    pa_threaded_mainloop_stop(mainloop_);  // joins libpulse's thread: no read after this
    pa_threaded_mainloop_free(mainloop_);
    mainloop_ = nullptr;
  }
  listening_.reset();  // tells the note still held
}

// On libpulse's thread, its lock held.
void Microphone::openStream() {
  // Mono 32-bit floats in the machine's byte order, the layout onRead passes on as floats.
  const pa_sample_spec format{PA_SAMPLE_FLOAT32NE, uint32_t(kSampleRate), 1};
  stream_ = pa_stream_new(context_, "Listening", &format, nullptr);
  if (!stream_) {
    setState(State::NoInputDevice);
    return;
  }
  pa_stream_set_state_callback(stream_, &Microphone::onStreamState, this);
  pa_stream_set_read_callback(stream_, &Microphone::onRead, this);
  // Only fragsize is asked for: 0.01 s at 44100 Hz is 441 frames, or 1764 bytes. With
  // PA_STREAM_ADJUST_LATENCY, the server sets its latency to match.
  const pa_buffer_attr attributes{kServerChooses, kServerChooses, kServerChooses, kServerChooses,
                                  uint32_t(kFragmentSeconds * kSampleRate) * uint32_t(kSampleBytes)};
  // An empty name passes null, which picks the server's default source.
  const char* device = source_.isEmpty() ? nullptr : source_.constData();
  if (pa_stream_connect_record(stream_, device, &attributes, PA_STREAM_ADJUST_LATENCY) < 0) failStream();
}

void Microphone::failStream() {
  // A stream failure is put down to the server when the context is gone or failing; otherwise it
  // is put down to the device.
  const bool serverGone = !context_ || !PA_CONTEXT_IS_GOOD(pa_context_get_state(context_));
  setState(serverGone ? State::NoSoundServer : State::NoInputDevice);
}

void Microphone::onContextState(pa_context* context, void* data) {
  auto* self = static_cast<Microphone*>(data);
  const pa_context_state_t state = pa_context_get_state(context);
  // The !stream_ test keeps a second READY report from opening a second stream.
  if (state == PA_CONTEXT_READY && !self->stream_) self->openStream();
  else if (!PA_CONTEXT_IS_GOOD(state)) self->setState(State::NoSoundServer);
}

void Microphone::onStreamState(pa_stream* stream, void* data) {
  auto* self = static_cast<Microphone*>(data);
  const pa_stream_state_t state = pa_stream_get_state(stream);
  if (state == PA_STREAM_READY) self->setState(State::Listening);
  else if (!PA_STREAM_IS_GOOD(state)) self->failStream();
}

void Microphone::onRead(pa_stream* stream, size_t, void* data) {
  auto* self = static_cast<Microphone*>(data);
  // Read once per call, so every fragment drained here is treated alike.
  const bool deaf = self->deaf();
  for (;;) {
    const void* samples = nullptr;
    size_t bytes = 0;
    // The loop drains every fragment readable now; an error or zero bytes means there is nothing
    // more.
    if (pa_stream_peek(stream, &samples, &bytes) < 0 || bytes == 0) return;
    const std::size_t count = bytes / kSampleBytes;
    if (samples) {
      self->listening_->add(static_cast<const float*>(samples), count, deaf);
    } else {  // a hole in what the server heard: silence in its place
      self->listening_->add(nullptr, count, true);
    }
    // Each peeked fragment, hole or not, must be dropped before the next peek moves on.
    pa_stream_drop(stream);
  }
}
