#include "MonitorRecorder.h"

#include "sound/PulseAudioOutput.h"

#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QtTest>

#include <pthread.h>
#include <sched.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>
#include <thread>

// The PulseAudio output against a real server: a private one whose only device is a null sink,
// "bench", recorded from its monitor (scripts/with-null-sink.sh starts it).
namespace {

using Clock = std::chrono::steady_clock;
using Ms = std::chrono::milliseconds;

constexpr double kToneHz = 440.0;

// A sine tone that counts what is pulled and notes the thread pulling it.
class ToneSource : public AudioSource {
 public:
  int sampleRate() const override { return 44100; }
  void render(int frames, float* left, float* right) override {
    const long long first = frames_.load();
    for (int i = 0; i < frames; ++i) {
      const double t = double(first + i) / sampleRate();
      left[i] = right[i] = float(0.5 * std::sin(2 * std::numbers::pi * kToneHz * t));
    }
    frames_ += frames;
    thread_ = gettid();
  }
  long long frames() const { return frames_; }
  pid_t thread() const { return thread_; }

 private:
  std::atomic<long long> frames_{0};
  std::atomic<pid_t> thread_{0};
};

// Waits, at most `limit`, for `done`.
template <class Done>
bool waitFor(Done done, Ms limit) {
  const auto until = Clock::now() + limit;
  while (!done()) {
    if (Clock::now() > until) return false;
    std::this_thread::sleep_for(Ms(5));
  }
  return true;
}

// Whether this process may give a thread SCHED_FIFO at the output's priority (tried on a thread
// of its own).
bool realtimeAllowed() {
  bool allowed = false;
  std::thread([&allowed] {
    sched_param param{};
    param.sched_priority = PulseAudioOutput::kRealtimePriority;
    allowed = pthread_setschedparam(pthread_self(), SCHED_FIFO, &param) == 0;
  }).join();
  return allowed;
}

// The private server's process, paused for the scope as a server that stopped answering.
class PausedServer {
 public:
  explicit PausedServer(pid_t pid) : pid_(pid) { kill(pid_, SIGSTOP); }
  ~PausedServer() { kill(pid_, SIGCONT); }

 private:
  pid_t pid_;
};

pid_t serverPid() {
  QFile file(qEnvironmentVariable("PULSE_RUNTIME_PATH") + QStringLiteral("/pid"));
  if (!file.open(QIODevice::ReadOnly)) return 0;
  return pid_t(file.readAll().trimmed().toInt());
}

// A tone playing through the output on the private server, whose process a test then stops or
// ends. Made, it has been pulled from once; where it could not start it has skipped or failed the
// running test and is not `started`.
struct ToneOnServer {
  ToneOnServer() {
    server = serverPid();
    if (server <= 0) QSKIP("the private server's pid file is missing");
    QString failure;
    output = PulseAudioOutput::open(tone, QueueLength::kRule, &failure);
    QVERIFY2(output, qPrintable(failure));
    QVERIFY(waitFor([this] { return tone.frames() > 0; }, Ms(3000)));
    started = true;
  }

  pid_t server = 0;
  ToneSource tone;  // before the output: outlives it
  std::unique_ptr<PulseAudioOutput> output;
  bool started = false;
};

// A tone's frequency from the median time between its upward crossings of zero, which a gap
// (a busy machine) does not change.
double toneFrequency(const std::vector<float>& samples, int sampleRate) {
  std::vector<double> crossings, periods;
  for (size_t i = 1; i < samples.size(); ++i)
    if (samples[i - 1] < 0 && samples[i] >= 0)
      crossings.push_back(double(i - 1) + samples[i - 1] / (samples[i - 1] - samples[i]));
  for (size_t i = 1; i < crossings.size(); ++i) periods.push_back(crossings[i] - crossings[i - 1]);
  if (periods.empty()) return 0;
  std::nth_element(periods.begin(), periods.begin() + long(periods.size() / 2), periods.end());
  return sampleRate / periods[periods.size() / 2];
}

}  // namespace

class PulseOutputTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void playsTheToneAtItsRate();
  void rendersOnARaisedThread();
  void closesAtOnceWhenTheServerStalls();
  void stopsPullingWhenTheServerQuits();  // the last: no server after it
};

void PulseOutputTest::initTestCase() {
  if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty())
    QSKIP("pulseaudio is not installed (packages pulseaudio, pulseaudio-utils); run through scripts/with-null-sink.sh");
  if (qEnvironmentVariableIsEmpty("PULSE_SERVER"))
    QSKIP("no private PulseAudio server: run through scripts/with-null-sink.sh");
}

void PulseOutputTest::playsTheToneAtItsRate() {
  MonitorRecorder recorder;
  QVERIFY(recorder.start());
  ToneSource tone;
  QString failure;
  auto output = PulseAudioOutput::open(tone, QueueLength::kRule, &failure);
  QVERIFY2(output, qPrintable(failure));
  QVERIFY(waitFor([&] { return tone.frames() > 0; }, Ms(3000)));

  // Pulled at the sample rate, over two seconds, within the queue's length and a period or two.
  // A null sink takes its first two seconds at its own pace, so they are left out. Underflows (a
  // busy machine) make the server skip and catch up, so the pace is then only roughly right.
  std::this_thread::sleep_for(Ms(2500));
  const long long pulledBefore = tone.frames();
  const int underflowsBefore = output->underflows();
  const auto start = Clock::now();
  std::this_thread::sleep_for(Ms(2000));
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  const double pulled = double(tone.frames() - pulledBefore);
  const double expected = seconds * tone.sampleRate();
  const bool underflowed = output->underflows() != underflowsBefore;
  const QString pace = QStringLiteral("%1 frames pulled in %2 s (%3 underflows, queue %4 ms)")
                           .arg(pulled)
                           .arg(seconds)
                           .arg(output->underflows())
                           .arg(output->queueLength().count());
  const double tolerance = underflowed ? 0.25 : 0.05;
  QVERIFY2(std::abs(pulled - expected) < tolerance * expected, qPrintable(pace));
  // The one thread that talks to the server renders too.
  QCOMPARE(tone.thread(), output->threadId());

  // And the sink plays it: the last second recorded is the tone.
  const long long end = recorder.frames();
  QVERIFY(end > recorder.sampleRate());
  const std::vector<float> lastSecond = recorder.samples(end - recorder.sampleRate(), end);
  const double hz = toneFrequency(lastSecond, recorder.sampleRate());
  QVERIFY2(std::abs(hz - kToneHz) < 1, qPrintable(QStringLiteral("heard %1 Hz").arg(hz)));
  float peak = 0;
  for (float sample : lastSecond) peak = std::max(peak, std::abs(sample));
  QVERIFY2(peak > 0.3f, qPrintable(QStringLiteral("peak %1").arg(peak)));
  recorder.stop();
}

void PulseOutputTest::rendersOnARaisedThread() {
  ToneSource tone;
  QString failure;
  auto output = PulseAudioOutput::open(tone, QueueLength::kRule, &failure);
  QVERIFY2(output, qPrintable(failure));
  QVERIFY(output->threadId() != 0);
  const int policy = sched_getscheduler(output->threadId());
  if (!realtimeAllowed()) {
    QCOMPARE(policy, SCHED_OTHER);
    QSKIP("this process may not use real-time scheduling (RLIMIT_RTPRIO 0): the thread stays as it was");
  }
  QCOMPARE(policy & ~SCHED_RESET_ON_FORK, SCHED_FIFO);
  QCOMPARE(output->priority(), RealtimePriority::Outcome::Direct);
  sched_param param{};
  QCOMPARE(sched_getparam(output->threadId(), &param), 0);
  QCOMPARE(param.sched_priority, PulseAudioOutput::kRealtimePriority);
}

void PulseOutputTest::closesAtOnceWhenTheServerStalls() {
  ToneOnServer playing;
  if (!playing.started) return;
  PausedServer paused(playing.server);
  // The stalled server stops asking for sound...
  std::this_thread::sleep_for(Ms(300));
  const long long frames = playing.tone.frames();
  std::this_thread::sleep_for(Ms(300));
  QCOMPARE(playing.tone.frames(), frames);
  // ...and closing does not wait for it. A bound, not a speed: waiting for the server is forever.
  QElapsedTimer closing;
  closing.start();
  playing.output.reset();
  QVERIFY2(closing.elapsed() < 1000, qPrintable(QStringLiteral("closed in %1 ms").arg(closing.elapsed())));
}

void PulseOutputTest::stopsPullingWhenTheServerQuits() {
  ToneOnServer playing;
  if (!playing.started) return;
  QCOMPARE(kill(playing.server, SIGTERM), 0);
  const auto stillPulling = [&playing] {
    const long long frames = playing.tone.frames();
    std::this_thread::sleep_for(Ms(300));
    return playing.tone.frames() != frames;
  };
  QVERIFY(waitFor([&] { return !stillPulling(); }, Ms(5000)));
  QVERIFY(!stillPulling());
  QElapsedTimer closing;
  closing.start();
  playing.output.reset();
  QVERIFY2(closing.elapsed() < 1000, qPrintable(QStringLiteral("closed in %1 ms").arg(closing.elapsed())));
}

QTEST_GUILESS_MAIN(PulseOutputTest)
#include "test_pulse_output.moc"
