#include "TestSignals.h"

#include "listening/Microphone.h"

#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// The microphone against a real server: the private one scripts/with-null-sink.sh starts, with two
// null sinks of the test's own. The microphone records the monitor of sink B, and the test plays
// into sink B with paplay, as a learner singing; sink A stands for the application's own output.
namespace {

using TestSignals::Tone;

constexpr int kWaitMs = 5000;
const QString kSinkA = QStringLiteral("vantelo_listen_a");
const QString kSinkB = QStringLiteral("vantelo_listen_b");
const QString kMonitorB = kSinkB + QStringLiteral(".monitor");

// Runs a PulseAudio tool; its output, or a null string when it fails or does not end in time.
QString runTool(const QString& tool, const QStringList& arguments, int limitMs = kWaitMs) {
  QProcess process;
  process.start(tool, arguments);
  if (!process.waitForFinished(limitMs) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    process.kill();
    process.waitForFinished(1000);
    return {};
  }
  return QString::fromUtf8(process.readAllStandardOutput()) + QStringLiteral(" ");
}

// Notes of a vowel-like sound, with rests between them.
std::vector<float> rowOf(const std::vector<int>& midis, int rate) {
  const std::vector<double> vowel = {1.0, 0.6, 0.4, 0.25, 0.15, 0.1};
  std::vector<Tone> tones;
  tones.push_back(Tone{.seconds = 0.3, .amplitude = 0});
  for (int midi : midis) {
    tones.push_back(Tone{.hz = TestSignals::hzOfMidi(midi), .seconds = 0.45, .amplitude = 0.4, .harmonics = vowel,
                         .fadeSeconds = 0.02});
    tones.push_back(Tone{.seconds = 0.15, .amplitude = 0});
  }
  tones.push_back(Tone{.seconds = 0.5, .amplitude = 0});
  return TestSignals::render(rate, tones);
}

bool recordingStreamOpen() {
  return runTool(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("source-outputs")})
      .contains(QStringLiteral("Listening"));
}

}  // namespace

class MicrophoneTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanupTestCase();
  void hearsARowPlayedIntoTheSink();
  void hearsNothingWhilePaused();
  void stopClosesTheStream();
  void saysWhenTheInputIsMissing();
  void saysWhenThereIsNoSoundServer();

 private:
  // Plays the samples into sink B and waits for paplay to end.
  void playIntoSinkB(const std::vector<float>& samples);

  QTemporaryDir dir_;
  QStringList modules_;
};

void MicrophoneTest::initTestCase() {
  for (const char* tool : {"pactl", "paplay"})
    if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
      QSKIP("pulseaudio-utils is not installed; run through scripts/with-null-sink.sh");
  if (qEnvironmentVariableIsEmpty("PULSE_SERVER")) QSKIP("no private server: run through scripts/with-null-sink.sh");
  QVERIFY(dir_.isValid());
  for (const QString& sink : {kSinkA, kSinkB}) {
    const QString module = runTool(QStringLiteral("pactl"), {QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                                                             QStringLiteral("sink_name=") + sink, QStringLiteral("rate=44100")});
    QVERIFY2(!module.isNull(), qPrintable(sink));
    modules_ << module.trimmed();
  }
}

void MicrophoneTest::cleanupTestCase() {
  for (const QString& module : modules_) runTool(QStringLiteral("pactl"), {QStringLiteral("unload-module"), module});
}

void MicrophoneTest::playIntoSinkB(const std::vector<float>& samples) {
  const QString path = dir_.filePath(QStringLiteral("row.wav"));
  QVERIFY(TestSignals::writeWav(path.toStdString(), samples, 44100));
  QVERIFY(!runTool(QStringLiteral("paplay"), {QStringLiteral("--device=") + kSinkB, path}, 20000).isNull());
}

void MicrophoneTest::hearsARowPlayedIntoTheSink() {
  const std::vector<int> row = {60, 64, 67, 62, 57, 71};
  Microphone microphone;
  QSignalSpy notes(&microphone, &Microphone::noteHeard);
  QSignalSpy levels(&microphone, &Microphone::levelChanged);
  microphone.start(kMonitorB);
  QTRY_COMPARE_WITH_TIMEOUT(microphone.state(), Microphone::State::Listening, kWaitMs);
  QVERIFY(recordingStreamOpen());
  playIntoSinkB(rowOf(row, 44100));

  const auto endedPitchClasses = [&notes] {
    std::vector<int> classes;
    for (const QList<QVariant>& args : notes)
      if (const auto note = args.at(0).value<SungNote>(); note.ended) classes.push_back(note.pitchClass());
    return classes;
  };
  QTRY_VERIFY_WITH_TIMEOUT(endedPitchClasses().size() >= row.size(), kWaitMs);
  std::vector<int> expected;
  for (int midi : row) expected.push_back(midi % 12);
  QCOMPARE(endedPitchClasses(), expected);
  // Told while held, before it ended: the first telling of each note comes first.
  QVERIFY(!notes.first().at(0).value<SungNote>().ended);

  // The level, about 20 times a second, reads the row's loudness: peaks near -8 dBFS.
  QVERIFY(levels.size() >= 20);
  double loudest = -200;
  for (const QList<QVariant>& args : levels) loudest = std::max(loudest, args.at(0).toDouble());
  QVERIFY2(loudest > -20 && loudest < 0, qPrintable(QString::number(loudest)));
  microphone.stop();
}

void MicrophoneTest::hearsNothingWhilePaused() {
  Microphone microphone;
  QSignalSpy notes(&microphone, &Microphone::noteHeard);
  microphone.start(kMonitorB);
  QTRY_COMPARE_WITH_TIMEOUT(microphone.state(), Microphone::State::Listening, kWaitMs);
  microphone.pause();
  QVERIFY(microphone.deaf());
  playIntoSinkB(rowOf({62, 66}, 44100));
  microphone.resume();
  QVERIFY(microphone.deaf());  // the release tail
  QTRY_VERIFY_WITH_TIMEOUT(!microphone.deaf(), kWaitMs);
  playIntoSinkB(rowOf({69}, 44100));
  QTRY_VERIFY_WITH_TIMEOUT(!notes.isEmpty(), kWaitMs);
  for (const QList<QVariant>& args : notes) QCOMPARE(args.at(0).value<SungNote>().pitchClass(), 9);
}

void MicrophoneTest::stopClosesTheStream() {
  Microphone microphone;
  microphone.start(kMonitorB);
  QTRY_COMPARE_WITH_TIMEOUT(microphone.state(), Microphone::State::Listening, kWaitMs);
  QVERIFY(recordingStreamOpen());
  microphone.stop();
  QCOMPARE(microphone.state(), Microphone::State::Off);
  QTRY_VERIFY_WITH_TIMEOUT(!recordingStreamOpen(), kWaitMs);
  // Started again, it opens a stream of its own again.
  microphone.start(kMonitorB);
  QTRY_COMPARE_WITH_TIMEOUT(microphone.state(), Microphone::State::Listening, kWaitMs);
  QVERIFY(recordingStreamOpen());
}  // destroyed while listening: closes too

void MicrophoneTest::saysWhenTheInputIsMissing() {
  QVERIFY(!recordingStreamOpen());
  Microphone microphone;
  microphone.start(QStringLiteral("no_such_source"));
  QTRY_COMPARE_WITH_TIMEOUT(microphone.state(), Microphone::State::NoInputDevice, kWaitMs);
  QVERIFY(Microphone::describe(microphone.state()).contains(QStringLiteral("No input device")));
}

void MicrophoneTest::saysWhenThereIsNoSoundServer() {
  const QByteArray server = qgetenv("PULSE_SERVER");
  qputenv("PULSE_SERVER", QByteArray("unix:") + dir_.filePath(QStringLiteral("no-server")).toUtf8());
  Microphone microphone;
  QSignalSpy states(&microphone, &Microphone::stateChanged);
  microphone.start();
  QTRY_COMPARE_WITH_TIMEOUT(microphone.state(), Microphone::State::NoSoundServer, kWaitMs);
  qputenv("PULSE_SERVER", server);
  QVERIFY(Microphone::describe(microphone.state()).contains(QStringLiteral("No sound server")));
  microphone.stop();
  QCOMPARE(microphone.state(), Microphone::State::Off);
}

QTEST_GUILESS_MAIN(MicrophoneTest)
#include "test_microphone.moc"
