// The FluidSynth note player, heard through offline rendering and real-time capture (no audio device).

#include "platform/FluidSynthPlayer.h"
#include "platform/UserNotices.h"
#include "support/AudioAnalysis.h"

#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <cmath>
#include <random>

namespace {

using Output = FluidSynthPlayer::Options::Output;
using Clock = FluidSynthPlayer::Clock;

std::unique_ptr<FluidSynthPlayer> makePlayer(Output output, const QString& path = {}) {
  FluidSynthPlayer::Options options;
  options.soundFontPath = path;
  options.output = output;
  return std::make_unique<FluidSynthPlayer>(options);
}

int frames(const FluidSynthPlayer& player, double seconds) {
  return static_cast<int>(std::lround(seconds * player.sampleRate()));
}

// Plays `note` from silence for `held` seconds, releases it, and returns `total` seconds of sound.
std::vector<float> renderNote(FluidSynthPlayer& player, int note, double held, double total) {
  player.playNote(note, 100);
  std::vector<float> out = player.renderOffline(frames(player, held));
  player.playNote(note, 0);
  const std::vector<float> tail = player.renderOffline(frames(player, total - held));
  out.insert(out.end(), tail.begin(), tail.end());
  return out;
}

bool allZero(const std::vector<float>& samples) {
  return std::all_of(samples.begin(), samples.end(), [](float s) { return s == 0.0f; });
}

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray randomBytes(int size) {
  std::mt19937 random(12345);
  QByteArray bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random() & 0xff);
  return bytes;
}

}  // namespace

class TestNotePlayer : public QObject {
  Q_OBJECT

  bool haveSoundFont_ = false;
  QTemporaryDir temp_;
  std::unique_ptr<FluidSynthPlayer> offline_;  // shared, loaded once; each test leaves it silent

  void requireSoundFont() {
    if (!haveSoundFont_) QSKIP("the General MIDI SoundFont is not installed");
  }
  // Lets everything the shared player still sounds die away.
  void silenceShared() {
    for (int note = 0; note < 128; ++note) offline_->playNote(note, 0);
    offline_->setInstrument(1);
    offline_->renderOffline(frames(*offline_, 4.0));
  }

 private slots:
  void initTestCase() {
    haveSoundFont_ = QFile::exists(FluidSynthPlayer::defaultSoundFontPath());
    QVERIFY(temp_.isValid());
    qunsetenv("VANTELO_SOUNDFONT");
    if (haveSoundFont_) {
      offline_ = makePlayer(Output::Offline, FluidSynthPlayer::defaultSoundFontPath());
      QVERIFY(offline_->soundReady());
    }
  }

  void init() { UserNotices::clearForTests(); }

  void cleanup() {
    if (offline_) silenceShared();
  }

  // The estimator itself, on tones whose pitch is known exactly, including one without its fundamental.
  void estimatorFindsFundamental_data() {
    QTest::addColumn<double>("hz");
    QTest::addColumn<int>("firstHarmonic");
    QTest::addColumn<int>("lastHarmonic");
    QTest::newRow("A4 sine") << 440.0 << 1 << 1;
    QTest::newRow("C1 without fundamental") << 32.703 << 2 << 9;
    QTest::newRow("C1 full series") << 32.703 << 1 << 12;
    QTest::newRow("C7 sine") << 2093.0 << 1 << 1;
    QTest::newRow("G2 odd harmonics") << 97.999 << 1 << 9;
  }
  void estimatorFindsFundamental() {
    QFETCH(double, hz);
    QFETCH(int, firstHarmonic);
    QFETCH(int, lastHarmonic);
    const int rate = 44100;
    std::vector<float> tone(rate / 2);
    for (size_t i = 0; i < tone.size(); ++i)
      for (int h = firstHarmonic; h <= lastHarmonic; ++h)
        if (QByteArray(QTest::currentDataTag()).contains("odd") ? h % 2 == 1 : true)
          tone[i] += float(0.3 / h * std::sin(2 * M_PI * hz * h * double(i) / rate + h));
    const double found = AudioAnalysis::fundamentalHz(tone, rate, 1000, 8192);
    QVERIFY2(std::fabs(found / hz - 1.0) < 0.002, qPrintable(QString::number(found)));
  }

  void notesSoundAtTheirPitch_data() {
    QTest::addColumn<int>("program");
    QTest::addColumn<int>("note");
    QTest::newRow("piano A4") << 1 << 69;
    QTest::newRow("piano C1") << 1 << 24;
    QTest::newRow("piano C4") << 1 << 60;
    QTest::newRow("piano C7") << 1 << 96;
    QTest::newRow("violin A4") << 41 << 69;
    QTest::newRow("flute C6") << 74 << 84;
  }
  void notesSoundAtTheirPitch() {
    requireSoundFont();
    QFETCH(int, program);
    QFETCH(int, note);
    offline_->setInstrument(program);
    const std::vector<float> sound = renderNote(*offline_, note, 0.6, 0.6);
    const double expected = AudioAnalysis::noteHz(note);
    const double found =
        AudioAnalysis::fundamentalHz(sound, offline_->sampleRate(), frames(*offline_, 0.15), 8192);
    QVERIFY2(std::fabs(found / expected - 1.0) < 0.01,
             qPrintable(QStringLiteral("expected %1 Hz, found %2 Hz").arg(expected).arg(found)));
  }

  void releasedNoteFadesWhileHeldNoteSounds() {
    requireSoundFont();
    const std::vector<float> released = renderNote(*offline_, 60, 0.3, 2.5);
    silenceShared();
    const std::vector<float> held = renderNote(*offline_, 60, 2.5, 2.5);
    const int at = frames(*offline_, 1.8), span = frames(*offline_, 0.2);
    const double heldLevel = AudioAnalysis::rms(held, at, span);
    const double releasedLevel = AudioAnalysis::rms(released, at, span);
    const double attackLevel = AudioAnalysis::rms(released, 0, frames(*offline_, 0.3));
    QVERIFY2(heldLevel > 0.05 * attackLevel, qPrintable(QString::number(heldLevel / attackLevel)));
    QVERIFY2(releasedLevel < 0.01 * attackLevel, qPrintable(QString::number(releasedLevel / attackLevel)));
    QVERIFY(releasedLevel < 0.1 * heldLevel);
  }

  void notesOutsideMidiRangeAreIgnored() {
    requireSoundFont();
    for (int note : {-1, 128, 1000, -60}) offline_->playNote(note, 100);
    offline_->playNote(60, -5);
    const std::vector<float> out = offline_->renderOffline(frames(*offline_, 0.2));
    QVERIFY2(AudioAnalysis::peak(out, 0, int(out.size())) < 1e-5,
             qPrintable(QString::number(AudioAnalysis::peak(out, 0, int(out.size())))));
  }

  // An instrument chosen while the SoundFont still loads must be the one that sounds. Rendering is
  // deterministic, so fresh players given the same program produce the same samples.
  void instrumentSetDuringLoadTakesEffect() {
    requireSoundFont();
    auto early = makePlayer(Output::Offline);
    early->setInstrument(41);  // the load has only just begun
    auto late = makePlayer(Output::Offline);
    QVERIFY(late->soundReady());
    late->setInstrument(41);
    late->setInstrument(0);    // ignored
    late->setInstrument(129);  // ignored
    auto piano = makePlayer(Output::Offline);

    const std::vector<float> violinEarly = renderNote(*early, 60, 0.5, 0.6);
    const std::vector<float> violin = renderNote(*late, 60, 0.5, 0.6);
    const std::vector<float> pianoSound = renderNote(*piano, 60, 0.5, 0.6);
    auto difference = [](const std::vector<float>& a, const std::vector<float>& b) {
      std::vector<float> d(a.size());
      for (size_t i = 0; i < a.size(); ++i) d[i] = a[i] - b[i];
      return AudioAnalysis::rms(d, 0, int(d.size()));
    };
    const double level = AudioAnalysis::rms(violin, 0, int(violin.size()));
    QVERIFY(level > 1e-3);
    QCOMPARE(violinEarly.size(), violin.size());
    QVERIFY2(difference(violinEarly, violin) < 1e-3 * level,
             qPrintable(QString::number(difference(violinEarly, violin) / level)));
    QVERIFY2(difference(pianoSound, violin) > 0.5 * level,
             qPrintable(QString::number(difference(pianoSound, violin) / level)));
  }

  void unusableSoundFontGivesOneNoticeAndSilence_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");  // empty: the file does not exist
    QTest::addColumn<QString>("says");
    QTest::newRow("missing") << "absent.sf2" << QByteArray() << "is missing";
    QTest::newRow("random bytes") << "random.sf2" << randomBytes(100000) << "not a usable SoundFont";
    QByteArray header("RIFF\x10\x00\x01\x00sfbkLIST", 16);
    QTest::newRow("header then garbage") << "header.sf2" << header + randomBytes(65536) << "not a usable SoundFont";
    QTest::newRow("empty file") << "empty.sf2" << QByteArray("", 0) << "not a usable SoundFont";
    QByteArray truncated;
    QFile real(FluidSynthPlayer::defaultSoundFontPath());
    if (real.open(QIODevice::ReadOnly)) truncated = real.read(2 * 1024 * 1024);
    if (!truncated.isEmpty())
      QTest::newRow("truncated copy") << "truncated.sf2" << truncated << "not a usable SoundFont";
  }
  void unusableSoundFontGivesOneNoticeAndSilence() {
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(QString, says);
    const QString path = temp_.filePath(file);
    if (QTest::currentDataTag() != QByteArray("missing")) writeFile(path, content);

    for (int round = 0; round < 2; ++round) {  // a second player reports nothing new
      auto player = makePlayer(Output::Offline, path);
      player->setInstrument(41);
      player->playNote(60, 100);
      player->playNote(200, 100);
      QVERIFY(!player->soundReady());
      const std::vector<float> out = player->renderOffline(4410);
      QCOMPARE(out.size(), size_t(4410));
      QVERIFY(allZero(out));
      player->playNote(60, 0);
    }
    const QStringList notices = UserNotices::all();
    QCOMPARE(notices.size(), 1);
    QVERIFY2(notices.first().startsWith("No sound: "), qPrintable(notices.first()));
    QVERIFY2(notices.first().contains(path), qPrintable(notices.first()));
    QVERIFY2(notices.first().contains(says), qPrintable(notices.first()));
    QVERIFY2(notices.first().contains("fluid-soundfont-gm"), qPrintable(notices.first()));
  }

  void missingAndDamagedAreReportedSeparately() {
    const QString garbage = temp_.filePath("garbage.sf2");
    writeFile(garbage, randomBytes(4096));
    makePlayer(Output::Offline, temp_.filePath("nowhere.sf2"))->soundReady();
    makePlayer(Output::Offline, garbage)->soundReady();
    QCOMPARE(UserNotices::all().size(), 2);
  }

  void environmentNamesTheSoundFont() {
    const QString path = temp_.filePath("from-environment.sf2");
    qputenv("VANTELO_SOUNDFONT", QFile::encodeName(path));
    auto player = makePlayer(Output::Offline);
    const bool ready = player->soundReady();
    const QString used = player->soundFontPath();
    qunsetenv("VANTELO_SOUNDFONT");
    QVERIFY(!ready);
    QCOMPARE(used, path);
    QCOMPARE(UserNotices::all().size(), 1);
    QVERIFY(UserNotices::all().first().contains("VANTELO_SOUNDFONT"));
  }

  // Notes played from this thread appear in the capture where the clock says they were played.
  void captureKeepsTheTimingOfCalls() {
    requireSoundFont();
    auto player = makePlayer(Output::Capture);
    QVERIFY(player->soundReady());
    auto playAt = [&](int note) {
      const Clock::time_point before = Clock::now();
      player->playNote(note, 100);
      return before + (Clock::now() - before) / 2;
    };
    const Clock::time_point first = playAt(60);
    QThread::msleep(150);
    player->playNote(60, 0);
    std::this_thread::sleep_until(first + std::chrono::milliseconds(300));
    const Clock::time_point second = playAt(67);
    QThread::msleep(400);
    const FluidSynthPlayer::CapturedAudio capture = player->takeCapture();

    const std::vector<int> onsets = AudioAnalysis::onsets(capture.samples, capture.sampleRate);
    QCOMPARE(onsets.size(), size_t(2));
    const double msPerFrame = 1000.0 / capture.sampleRate;
    const double lag1 = (onsets[0] - capture.frameAt(first)) * msPerFrame;
    const double lag2 = (onsets[1] - capture.frameAt(second)) * msPerFrame;
    const double callGap = std::chrono::duration<double, std::milli>(second - first).count();
    const double soundGap = (onsets[1] - onsets[0]) * msPerFrame;
    const QString figures = QStringLiteral("lags %1 / %2 ms, gap %3 ms for calls %4 ms apart")
                                .arg(lag1).arg(lag2).arg(soundGap).arg(callGap);
    QVERIFY2(lag1 > -3 && lag1 < 20 && lag2 > -3 && lag2 < 20, qPrintable(figures));
    QVERIFY2(std::fabs(soundGap - callGap) < 20, qPrintable(figures));

    const int window = 8192;
    QVERIFY(std::fabs(AudioAnalysis::fundamentalHz(capture.samples, capture.sampleRate, onsets[0] + 2000, window) /
                          AudioAnalysis::noteHz(60) - 1) < 0.01);
    QVERIFY(std::fabs(AudioAnalysis::fundamentalHz(capture.samples, capture.sampleRate, onsets[1] + 2000, window) /
                          AudioAnalysis::noteHz(67) - 1) < 0.01);

    // The next take continues where this one ended.
    QThread::msleep(20);
    const FluidSynthPlayer::CapturedAudio more = player->takeCapture();
    QVERIFY(!more.samples.empty());
    QVERIFY(std::fabs(capture.frameAt(more.startTime) - double(capture.samples.size())) < 1.0);
  }

  // Without a loaded SoundFont there is nothing to capture or render, and nothing waits forever.
  void wrongModeCallsReturnNothing() {
    auto capture = makePlayer(Output::Capture, temp_.filePath("nothing-here.sf2"));
    QVERIFY(capture->takeCapture().samples.empty());
    QVERIFY(capture->renderOffline(100).empty());
    auto offline = makePlayer(Output::Offline, temp_.filePath("nothing-here.sf2"));
    QVERIFY(offline->takeCapture().samples.empty());
    QVERIFY(!offline->deviceOpen());
  }
};

QTEST_GUILESS_MAIN(TestNotePlayer)
#include "test_noteplayer.moc"
