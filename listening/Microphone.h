#pragma once

#include "listening/InputLevel.h"
#include "listening/SungNote.h"

#include <QObject>
#include <QString>

#include <pulse/pulseaudio.h>

#include <atomic>
#include <chrono>
#include <memory>

class ListeningThread;

// The sound server's default input (or a source named) heard as notes, through libpulse's
// asynchronous API: its own context and recording stream, libpulse's own thread talking to the
// server, a ListeningThread finding the notes. Nothing here waits for the server on the caller's
// thread: start() asks for the stream and returns; the answers come as signals. The signals are
// sent from the other threads, so a receiver on the GUI thread gets them queued.
//
// The stream is open only between start() and stop(). While the application itself sounds, pause()
// makes it deaf; resume() hears again after kReleaseTailSeconds, the sound's release still ringing
// in the room.
class Microphone : public QObject {
  Q_OBJECT

 public:
  static constexpr int kSampleRate = 44100;
  static constexpr double kReleaseTailSeconds = 0.5;
  static constexpr double kFragmentSeconds = 0.01;  // how often the server hands over what it heard

  enum class State { Off, Opening, Listening, TooQuiet, Clipping, NoSoundServer, NoInputDevice };
  Q_ENUM(State)

  explicit Microphone(QObject* parent = nullptr);
  ~Microphone() override;

  // source: a PulseAudio source's name; empty for the server's default input.
  void start(const QString& source = {});
  void stop();
  void pause();
  void resume();

  State state() const { return state_.load(); }
  bool deaf() const;
  // The state in plain words, for the learner.
  static QString describe(State state);

 signals:
  void stateChanged(Microphone::State state);
  void noteHeard(const SungNote& note);
  void levelChanged(double peakDbfs, double rmsDbfs);

 private:
  using Clock = std::chrono::steady_clock;

  void setState(State state);
  void close();
  void openStream();
  void failStream();

  static void onContextState(pa_context* context, void* self);
  static void onStreamState(pa_stream* stream, void* self);
  static void onRead(pa_stream* stream, size_t bytes, void* self);

  QByteArray source_;
  pa_threaded_mainloop* mainloop_ = nullptr;
  pa_context* context_ = nullptr;
  pa_stream* stream_ = nullptr;
  std::unique_ptr<ListeningThread> listening_;
  std::atomic<State> state_{State::Off};
  // Deaf until then; Clock::time_point::max() while paused.
  std::atomic<Clock::rep> deafUntil_{0};
};

Q_DECLARE_METATYPE(SungNote)
