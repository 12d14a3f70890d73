/*
 * Checks how an audio output is chosen: firstOutputThatOpens tries a list of factories in order,
 * stops at the first that returns an output, and otherwise reports every failure reason joined
 * together. Stub factories count their calls, so a test can see which ones were tried and which
 * were skipped. The PulseAudio output is made to fail by pointing PULSE_SERVER at a socket path
 * that does not exist. Its queue rule is read under several PULSE_LATENCY_MSEC values, each set
 * only for one test's scope by ScopedEnvironment.
 */
#include "sound/OutputFallback.h"
#include "sound/PulseAudioOutput.h"

#include <QtTest>

namespace {

// Writes zeros to both channels; the stub factories take a source but never use it.
class SilentSource : public AudioSource {
 public:
  int sampleRate() const override { return 44100; }
  void render(int frames, float* left, float* right) override {
    std::fill(left, left + frames, 0.0f);
    std::fill(right, right + frames, 0.0f);
  }
};

// Has no behaviour of its own; returning one is all that marks a stub as opened.
class StubOutput : public AudioOutput {};

// An output that opens (or not) and counts the attempts.
struct StubChoice {
  bool opens;
  QString reason;
  int attempts = 0;
  AudioOutputFactory factory() {
    // The lambda captures this, so the StubChoice must outlive the factory. Every call counts as
    // an attempt, and a refusal writes its reason through failure, so the caller must pass a
    // non-null pointer.
    return [this](AudioSource&, QString* failure) -> std::unique_ptr<AudioOutput> {
      ++attempts;
      if (opens) return std::make_unique<StubOutput>();
      *failure = reason;
      return nullptr;
    };
  }
};

// Sets an environment variable for the scope.
class ScopedEnvironment {
 public:
  // Whether the variable was set, and its old value, are read before it is overwritten, so the
  // destructor can either restore it or unset it.
  ScopedEnvironment(const char* name, const QByteArray& value)
      : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
    qputenv(name, value);
  }
  ~ScopedEnvironment() {
    if (had_)
      qputenv(name_, old_);
    else
      qunsetenv(name_);
  }

 private:
  const char* name_;
  bool had_;
  QByteArray old_;
};

}  // namespace

class OutputChoiceTest : public QObject {
  Q_OBJECT

 private slots:
  void firstThatOpensWins();
  void noneOpensNamesEveryReason();
  void pulseAudioWithoutServerFallsBack();
  void userLatencyFixesTheLength_data();
  void userLatencyFixesTheLength();
};

void OutputChoiceTest::firstThatOpensWins() {
  // The opening stub returns an output, so the stub after it is never called.
  StubChoice refusing{false, "first: no"}, opening{true, {}}, unused{true, {}};
  SilentSource source;
  QString failure;
  const auto output = firstOutputThatOpens({refusing.factory(), opening.factory(), unused.factory()})(source, &failure);
  QVERIFY(output);
  QCOMPARE(refusing.attempts, 1);
  QCOMPARE(opening.attempts, 1);
  QCOMPARE(unused.attempts, 0);
}

void OutputChoiceTest::noneOpensNamesEveryReason() {
  StubChoice first{false, "PulseAudio: Connection refused"}, second{false, "ALSA: no card"};
  SilentSource source;
  QString failure;
  QVERIFY(!firstOutputThatOpens({first.factory(), second.factory()})(source, &failure));
  // Reasons are joined with "; " in the order the factories were tried.
  QCOMPARE(failure, QStringLiteral("PulseAudio: Connection refused; ALSA: no card"));
}

void OutputChoiceTest::pulseAudioWithoutServerFallsBack() {
  ScopedEnvironment nowhere("PULSE_SERVER", "unix:/nonexistent/vantelo-test/native");
  StubChoice next{true, {}};
  SilentSource source;
  QString failure;
  QVERIFY(!PulseAudioOutput::open(source, QueueLength::kRule, &failure));
  QVERIFY2(failure.startsWith(QStringLiteral("PulseAudio: ")), qPrintable(failure));
  // The same failure string is reused; the next stub opens, so an output comes back despite the
  // PulseAudio failure.
  const auto output = firstOutputThatOpens({PulseAudioOutput::factory(), next.factory()})(source, &failure);
  QVERIFY(output);
  QCOMPARE(next.attempts, 1);
}

void OutputChoiceTest::userLatencyFixesTheLength_data() {
  QTest::addColumn<QByteArray>("value");
  QTest::addColumn<int>("floorMs");
  QTest::addColumn<int>("ceilingMs");
  // An unset, non-numeric or zero value leaves the default 20 to 80 ms rule; a positive number
  // fixes both ends at that value, even above the default ceiling.
  QTest::newRow("unset") << QByteArray() << 20 << 80;
  QTest::newRow("set") << QByteArray("50") << 50 << 50;
  QTest::newRow("set above the ceiling") << QByteArray("200") << 200 << 200;
  QTest::newRow("not a number") << QByteArray("fast") << 20 << 80;
  QTest::newRow("zero") << QByteArray("0") << 20 << 80;
}

void OutputChoiceTest::userLatencyFixesTheLength() {
  QFETCH(QByteArray, value);
  QFETCH(int, floorMs);
  QFETCH(int, ceilingMs);
  ScopedEnvironment latency("PULSE_LATENCY_MSEC", value);
  // ScopedEnvironment always calls qputenv, even with a null value, so the "unset" row removes the
  // variable here to make queueRule see it absent.
  if (value.isNull()) qunsetenv("PULSE_LATENCY_MSEC");
  const QueueLength::Rule rule = PulseAudioOutput::queueRule();
  QCOMPARE(rule.floor, QueueLength::Ms(floorMs));
  QCOMPARE(rule.ceiling, QueueLength::Ms(ceilingMs));
}

QTEST_GUILESS_MAIN(OutputChoiceTest)
#include "test_output_choice.moc"
