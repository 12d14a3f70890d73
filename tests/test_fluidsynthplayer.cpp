// The application's note player on a fake sound card: notes on the sample clock whatever the caller
// does, the audio path resting and waking, a device lost and back, a set-up that never answers,
// and what the user is told about a SoundFont that cannot be used.

#include "platform/NoticeBoard.h"
#include "sound/FluidSynthPlayer.h"
#include "sound/SoundFontFile.h"
#include "sound/SoundThreads.h"
#include "support/AudioAnalysis.h"
#include "support/FakeAudioDevice.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <future>
#include <optional>
#include <random>
#include <thread>

using namespace std::chrono_literals;

namespace {

struct Setup {
  QString soundFont;
  std::chrono::milliseconds restAfter = 5000ms;
  std::chrono::milliseconds patience = 8000ms;
  std::chrono::milliseconds retryAfter = 100ms;
};

std::unique_ptr<FluidSynthPlayer> makePlayer(FakeAudioDevice& device, const Setup& setup = {}) {
  FluidSynthPlayer::Options options;
  options.soundFontPath = setup.soundFont;
  options.openOutput = device.factory();
  options.restAfter = setup.restAfter;
  options.patience = setup.patience;
  options.retryAfter = setup.retryAfter;
  return std::make_unique<FluidSynthPlayer>(options);
}

// Waits (at most 20 s) until the player's clock reaches `ms`.
bool waitForClock(FluidSynthPlayer& player, std::int64_t ms) {
  return QTest::qWaitFor([&] { return player.nowMs() >= ms; }, 20000);
}

std::vector<double> onsetsMs(const FakeAudioDevice::Capture& capture) {
  std::vector<double> ms;
  for (int frame : AudioAnalysis::onsets(capture.samples, capture.sampleRate))
    ms.push_back(frame * 1000.0 / capture.sampleRate);
  return ms;
}

QString listed(const std::vector<double>& values) {
  QStringList texts;
  for (double v : values) texts << QString::number(v, 'f', 1);
  return texts.join(' ');
}

double pitchAt(const FakeAudioDevice::Capture& capture, double ms) {
  return AudioAnalysis::fundamentalHz(capture.samples, capture.sampleRate, int(ms * capture.sampleRate / 1000), 4096);
}

bool writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The SoundFont loaded and the player ready, waiting at most 20 s.
bool becomesReady(FluidSynthPlayer& player) {
  return QTest::qWaitFor([&] { return player.isReady() || player.hasFailed(); }, 20000) && player.isReady();
}

QByteArray randomBytes(int size) {
  std::mt19937 random(12345);
  QByteArray bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random() & 0xff);
  return bytes;
}

// What the process writes to stderr while it lives.
class StderrCapture {
 public:
  explicit StderrCapture(const QString& path) : path_(path) {
    std::fflush(stderr);
    saved_ = ::dup(STDERR_FILENO);
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(fd, STDERR_FILENO);
    ::close(fd);
  }
  ~StderrCapture() { restore(); }
  QString text() {
    restore();
    QFile file(path_);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }

 private:
  void restore() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
    saved_ = -1;
  }
  QString path_;
  int saved_ = -1;
};

}  // namespace

// Skips the rest of the calling test function (a QSKIP inside a helper would end the helper only).
#define REQUIRE_SOUNDFONT() \
  do {                      \
    if (!haveSoundFont_) QSKIP("no SoundFont at $VANTELO_SOUNDFONT or the default path"); \
  } while (false)

class TestFluidSynthPlayer : public QObject {
  Q_OBJECT

  QTemporaryDir temp_;
  bool haveSoundFont_ = false;
  std::optional<NoticeBoard> notices_;  // what the players told the user: a board of each case's own

  // The moments a note is asked for after the device opened with nothing to play: a player made
  // with a rest after 100 ms closes it at its first look after that.
  static void justBeforeTheRest_data() {
    QTest::addColumn<int>("afterOpenMs");
    QTest::newRow("130 ms after the open") << 130;
    QTest::newRow("170 ms after the open") << 170;
  }
  // At that moment, asks for a note at the present moment, as a row's first note is, and stops it
  // 300 ms later.
  static bool askForNoteJustBeforeTheRest(FakeAudioDevice& device, FluidSynthPlayer& player, int afterOpenMs) {
    if (!becomesReady(player) || !QTest::qWaitFor([&] { return device.isOpen(); }, 5000)) return false;
    std::this_thread::sleep_until(device.openedAt() + std::chrono::milliseconds(afterOpenMs));
    const std::int64_t asked = player.nowMs();
    player.playNoteAt(60, 100, asked);
    if (!waitForClock(player, asked + 300)) return false;
    player.playNote(60, 0);
    return true;
  }


 private slots:
  void initTestCase() {
    QVERIFY(temp_.isValid());
    // Players made with no path take $VANTELO_SOUNDFONT when set, as in the application, else the default.
    haveSoundFont_ = QFile::exists(SoundFontFile(QString()).path());
  }
  void init() { notices_.emplace(); }

  // A caller that asks a little ahead but at uneven, late moments (a busy GUI thread) does not move
  // a note: each one starts where its moment falls on the sample clock.
  void notesAskedForAheadKeepTheirPlace() {
    REQUIRE_SOUNDFONT();
    FakeAudioDevice device(256);
    auto player = makePlayer(device);
    QVERIFY(becomesReady(*player));
    player->setInstrument(13);  // marimba: each attack stands clear of the note before
    device.takeCapture();
    std::mt19937 random(7);
    const int notes[] = {60, 64, 62, 67, 65, 69, 67, 72};
    const int periodMs = 150;
    const std::int64_t first = player->nowMs() + 150;
    for (int i = 0; i < 8; ++i) {
      // Late and uneven: anywhere in the period before the note, but never after its moment.
      const std::int64_t askAt = first + (i - 1) * periodMs + std::uniform_int_distribution<int>(0, 80)(random);
      QVERIFY(waitForClock(*player, askAt));
      player->playNoteAt(notes[i], 100, first + i * periodMs);
      player->playNoteAt(notes[i], 0, first + i * periodMs + 60);  // staccato: each attack from near silence
    }
    QVERIFY(waitForClock(*player, first + 8 * periodMs + 300));
    const FakeAudioDevice::Capture capture = device.takeCapture();
    const std::vector<double> found = onsetsMs(capture);
    QVERIFY2(found.size() == 8, qPrintable("onsets (ms): " + listed(found)));
    for (int i = 1; i < 8; ++i)
      QVERIFY2(std::fabs(found[i] - found[0] - i * periodMs) < 2.5, qPrintable("onsets (ms): " + listed(found)));
    for (int i = 0; i < 8; ++i) {
      const double hz = pitchAt(capture, found[i] + 20);
      QVERIFY2(std::fabs(hz / AudioAnalysis::noteHz(notes[i]) - 1) < 0.015, qPrintable(QString::number(hz)));
    }
  }

  // Stop: what is scheduled is dropped, the sounding note is stopped, and nothing sounds after.
  void cancelThenStopLeavesSilence() {
    REQUIRE_SOUNDFONT();
    FakeAudioDevice device;
    auto player = makePlayer(device);
    QVERIFY(becomesReady(*player));
    const std::int64_t now = player->nowMs();
    player->playNote(60, 100);
    for (int i = 1; i <= 5; ++i) player->playNoteAt(60 + i, 100, now + 200 * i);
    QVERIFY(waitForClock(*player, now + 100));
    player->cancelScheduled();
    player->playNote(60, 0);
    QVERIFY(waitForClock(*player, now + 2500));
    const FakeAudioDevice::Capture capture = device.takeCapture();
    const std::vector<double> found = onsetsMs(capture);
    QCOMPARE(found.size(), size_t(1));
    const int tail = capture.sampleRate / 2;
    QVERIFY(AudioAnalysis::peak(capture.samples, int(capture.samples.size()) - tail, tail) < 1e-4);
  }

  // The instrument chosen while the SoundFont still loads is the one that sounds.
  void instrumentChosenBeforeReadyIsPlayed() {
    REQUIRE_SOUNDFONT();
    FakeAudioDevice device;
    auto player = makePlayer(device);
    player->setInstrument(13);  // marimba: gone within half a second, where a piano still rings
    player->playNote(60, 100);  // dropped: not ready
    QVERIFY(becomesReady(*player));
    const std::int64_t now = player->nowMs();
    player->playNoteAt(72, 100, now + 50);
    QVERIFY(waitForClock(*player, now + 1000));
    player->playNote(72, 0);
    const FakeAudioDevice::Capture capture = device.takeCapture();
    const std::vector<double> found = onsetsMs(capture);
    QCOMPARE(found.size(), size_t(1));
    const int at = int(found[0] * capture.sampleRate / 1000);
    const double attack = AudioAnalysis::rms(capture.samples, at, capture.sampleRate / 20);
    const double later = AudioAnalysis::rms(capture.samples, at + capture.sampleRate * 6 / 10, capture.sampleRate / 20);
    QVERIFY2(later < 0.05 * attack, qPrintable(QString::number(later / attack)));
  }

  // After a spell of silence the device is closed; the next notes open it again and are all heard,
  // at their distances, even though the device takes a while to open or to start pulling sound.
  void restsWhenSilentAndWakesWithoutLosingNotes_data() {
    QTest::addColumn<int>("openMs");
    QTest::addColumn<int>("stallMs");
    QTest::newRow("slow to open") << 120 << 0;
    QTest::newRow("slow to start pulling, as a resumed headset") << 0 << 1500;
  }
  void restsWhenSilentAndWakesWithoutLosingNotes() {
    QFETCH(int, openMs);
    QFETCH(int, stallMs);
    REQUIRE_SOUNDFONT();
    FakeAudioDevice device;
    auto player = makePlayer(device, {.soundFont = {}, .restAfter = 300ms});
    QVERIFY(becomesReady(*player));
    QVERIFY(QTest::qWaitFor([&] { return device.openCount() == 1; }, 5000));
    QVERIFY(QTest::qWaitFor([&] { return !device.isOpen(); }, 5000));
    QVERIFY(!player->isAwake());
    const std::int64_t resting = player->nowMs();
    QVERIFY(waitForClock(*player, resting + 50));  // the clock runs on while resting
    device.takeCapture();

    device.setOpenDelay(std::chrono::milliseconds(openMs));
    device.setStartStall(std::chrono::milliseconds(stallMs));
    player->setInstrument(13);
    // Both notes scheduled, as a row's are: a note played "now" would sound whenever the player
    // takes it up, which on a busy machine is a few milliseconds after the test read the clock.
    const std::int64_t now = player->nowMs();
    player->playNoteAt(67, 100, now + 30);
    player->playNoteAt(67, 0, now + 90);
    player->playNoteAt(72, 100, now + 180);
    player->playNoteAt(72, 0, now + 240);
    QVERIFY(QTest::qWaitFor([&] { return player->isAwake(); }, 5000));
    QCOMPARE(device.openCount(), 2);
    QVERIFY(waitForClock(*player, now + 730));
    const FakeAudioDevice::Capture capture = device.takeCapture();
    const std::vector<double> found = onsetsMs(capture);
    QVERIFY2(found.size() == 2, qPrintable("onsets (ms): " + listed(found)));
    QVERIFY2(std::fabs(found[1] - found[0] - 150) < 2.5, qPrintable("onsets (ms): " + listed(found)));
    QVERIFY(std::fabs(pitchAt(capture, found[0] + 20) / AudioAnalysis::noteHz(67) - 1) < 0.015);
    QVERIFY(std::fabs(pitchAt(capture, found[1] + 20) / AudioAnalysis::noteHz(72) - 1) < 0.015);
    // Stopping a note while resting does not wake the device.
    QVERIFY(QTest::qWaitFor([&] { return !device.isOpen(); }, 5000));
    player->playNote(72, 0);
    player->cancelScheduled();
    QVERIFY(QTest::qWaitFor([&] { return !player->hasPendingCalls(); }, 5000));
    QTest::qWait(100);  // proving an absence: a device opened for these would have opened by now
    QCOMPARE(device.openCount(), 2);
  }

  // A note asked for just as the device is about to rest is heard, and the device rests only after it.
  void noteAskedForJustBeforeTheRestIsHeard_data() { justBeforeTheRest_data(); }
  void noteAskedForJustBeforeTheRestIsHeard() {
    QFETCH(int, afterOpenMs);
    REQUIRE_SOUNDFONT();
    FakeAudioDevice device;
    auto player = makePlayer(device, {.soundFont = {}, .restAfter = 100ms});
    QVERIFY(askForNoteJustBeforeTheRest(device, *player, afterOpenMs));
    QVERIFY(waitForClock(*player, player->nowMs() + 200));  // the release and what follows it
    const FakeAudioDevice::Capture heard = device.takeCapture();
    const std::vector<double> found = onsetsMs(heard);
    QVERIFY2(found.size() == 1, qPrintable("onsets (ms): " + listed(found)));
    QVERIFY(std::fabs(pitchAt(heard, found[0] + 30) / AudioAnalysis::noteHz(60) - 1) < 0.015);
  }

  // Stop while the device rests empties whatever is queued: the next wake sounds only its own note.
  void stopWhileRestingLeavesNothingForTheNextWake_data() { justBeforeTheRest_data(); }
  void stopWhileRestingLeavesNothingForTheNextWake() {
    QFETCH(int, afterOpenMs);
    REQUIRE_SOUNDFONT();
    FakeAudioDevice device;
    auto player = makePlayer(device, {.soundFont = {}, .restAfter = 100ms});
    QVERIFY(askForNoteJustBeforeTheRest(device, *player, afterOpenMs));
    QVERIFY(QTest::qWaitFor([&] { return !player->isAwake(); }, 10000));
    player->cancelScheduled();
    player->playNote(60, 0);
    // Taken up while resting, in a batch of their own: not with the notes that wake the device.
    QVERIFY(QTest::qWaitFor([&] { return !player->hasPendingCalls(); }, 5000));
    device.takeCapture();
    const std::int64_t now = player->nowMs();
    player->playNoteAt(72, 100, now + 300);
    player->playNoteAt(72, 0, now + 500);
    QVERIFY(waitForClock(*player, now + 900));
    const FakeAudioDevice::Capture woken = device.takeCapture();
    const std::vector<double> found = onsetsMs(woken);
    QVERIFY2(found.size() == 1, qPrintable("onsets (ms): " + listed(found)));
    QVERIFY(std::fabs(pitchAt(woken, found[0] + 30) / AudioAnalysis::noteHz(72) - 1) < 0.015);
  }

  // The sound server goes away (the open device stops pulling, and opening fails) and comes back:
  // the user is told once, and the next note after its return is heard.
  void deviceLostAndBack() {
    REQUIRE_SOUNDFONT();
    FakeAudioDevice device;
    auto player = makePlayer(device);
    QVERIFY(becomesReady(*player));
    QVERIFY(QTest::qWaitFor([&] { return player->isAwake(); }, 5000));

    device.setAvailable(false);
    device.killOpenOutput();
    QVERIFY(QTest::qWaitFor([&] { return !player->isAwake(); }, 10000));
    QVERIFY(QTest::qWaitFor(
        [&] {
          player->playNote(62, 100);
          player->playNote(62, 0);
          return !notices_->all().isEmpty();
        },
        5000));
    for (int i = 0; i < 5; ++i) {
      player->playNote(62, 100);
      QTest::qWait(150);
      player->playNote(62, 0);
    }
    QCOMPARE(notices_->all().size(), 1);
    QVERIFY2(notices_->all().first().contains("no audio device"), qPrintable(notices_->all().first()));
    QCOMPARE(device.openCount(), 1);

    device.setAvailable(true);
    device.takeCapture();
    QVERIFY(QTest::qWaitFor(
        [&] {
          player->playNote(69, 100);
          return player->isAwake();
        },
        5000));
    QTest::qWait(400);
    player->playNote(69, 0);
    const FakeAudioDevice::Capture capture = device.takeCapture();
    const std::vector<double> found = onsetsMs(capture);
    QVERIFY(!found.empty());
    QVERIFY(std::fabs(pitchAt(capture, found.back() + 30) / AudioAnalysis::noteHz(69) - 1) < 0.015);
    QCOMPARE(notices_->all().size(), 1);
  }

  // A sound server that stops answering, whatever the player is doing then: the user is told once,
  // and the player goes at once, leaving its threads stuck in the server to end when it answers.
  void stalledSoundServerIsToldOnce_data() {
    QTest::addColumn<QString>("when");
    QTest::newRow("opening the device") << "opening";
    QTest::newRow("resting: closing the device") << "resting";
    QTest::newRow("playing: the device stops pulling") << "playing";
  }
  void stalledSoundServerIsToldOnce() {
    QFETCH(QString, when);
    REQUIRE_SOUNDFONT();
    FakeAudioDevice device;
    if (when == "opening") device.setStalled(true);
    // The patience also covers reading the SoundFont, which a loaded machine may take a second for.
    auto player = makePlayer(device, {.soundFont = {}, .restAfter = when == "resting" ? 300ms : 5000ms, .patience = 2000ms});
    QVERIFY(becomesReady(*player));
    if (when != "opening") {
      QVERIFY(QTest::qWaitFor([&] { return player->isAwake(); }, 5000));
      if (when == "playing") player->playNote(60, 100);
      QTest::qWait(50);
      device.setStalled(true);
    }
    if (when == "resting") QVERIFY(QTest::qWaitFor([&] { return !player->isAwake(); }, 5000));
    const std::int64_t now = player->nowMs();
    for (int i = 0; i < 8; ++i) {  // a row played meanwhile
      player->playNoteAt(62 + i, 100, now + 100 * i);
      player->playNoteAt(62 + i, 0, now + 100 * i + 90);
    }

    // In the device's close (found dead after PlayerWorker::kDeadAfter when it was pulling), or in the open.
    QVERIFY(QTest::qWaitFor([this] { return !notices_->all().isEmpty(); }, 10000));
    QTest::qWait(500);
    QCOMPARE(notices_->all().size(), 1);
    QVERIFY2(notices_->all().first().contains("sound system has not answered"), qPrintable(notices_->all().first()));

    QElapsedTimer closing;
    closing.start();
    auto destroyed = std::async(std::launch::async, [&player] { player.reset(); });
    QVERIFY2(destroyed.wait_for(5s) == std::future_status::ready, "destroying the player hangs");
    QVERIFY2(closing.elapsed() < 600, qPrintable(QString::number(closing.elapsed())));
    QVERIFY(SoundThreads::running() > 0);  // stuck in the server; the application ends past them

    device.setStalled(false);
    QVERIFY(SoundThreads::waitUntilNone(5000ms));
    QCOMPARE(notices_->all().size(), 1);
  }

  // A set-up that never finishes: the caller never waits, notes are dropped, the user is told
  // once, and the player can be destroyed at once, its stuck worker finishing on its own later.
  void playerThatNeverBecomesReady_data() {
    QTest::addColumn<bool>("soundFontBlocks");
    QTest::addColumn<QString>("says");
    QTest::newRow("a SoundFont path that does not answer") << true << "does not answer";
    QTest::newRow("a sound system that does not answer") << false << "sound system has not answered";
  }
  void playerThatNeverBecomesReady() {
    QFETCH(bool, soundFontBlocks);
    QFETCH(QString, says);
    if (!soundFontBlocks) REQUIRE_SOUNDFONT();
    FakeAudioDevice device;
    const QString fifo = temp_.filePath(QStringLiteral("fifo-%1.sf2").arg(QTest::currentDataTag()[2]));
    Setup setup{.soundFont = {}, .patience = 2000ms};  // reading the real SoundFont may take a second on a loaded machine
    if (soundFontBlocks) {
      QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
      setup.soundFont = fifo;
    } else {
      device.setOpenBlocked(true);
    }

    QElapsedTimer calls;
    calls.start();
    auto player = makePlayer(device, setup);
    const std::int64_t start = player->nowMs();
    for (int i = 0; i < 100; ++i) {
      player->setInstrument(1 + i % 128);
      player->playNote(60 + i % 12, 100);
      player->playNoteAt(60 + i % 12, 0, player->nowMs() + 100);
      player->cancelScheduled();
    }
    QVERIFY2(calls.elapsed() < 2000, qPrintable(QString::number(calls.elapsed())));
    QVERIFY(waitForClock(*player, start + 50));  // the clock runs, so a window's lights go on

    QVERIFY(QTest::qWaitFor([this] { return !notices_->all().isEmpty(); }, 10000));
    QTest::qWait(400);
    QCOMPARE(notices_->all().size(), 1);
    const QString notice = notices_->all().first();
    QVERIFY2(notice.startsWith("No sound: ") && notice.contains(says), qPrintable(notice));
    if (soundFontBlocks) QVERIFY2(notice.contains(fifo), qPrintable(notice));
    QCOMPARE(device.openCount(), 0);

    QElapsedTimer closing;
    closing.start();
    auto destroyed = std::async(std::launch::async, [&player] { player.reset(); });
    QVERIFY2(destroyed.wait_for(5s) == std::future_status::ready, "destroying the player hangs");
    QVERIFY2(closing.elapsed() < 3000, qPrintable(QString::number(closing.elapsed())));

    // The stuck step returns: the worker left behind cleans up and tells nobody anything more.
    if (soundFontBlocks) {
      const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
      QVERIFY(fd >= 0);
      QVERIFY(::write(fd, "not a SoundFont", 15) == 15);
      ::close(fd);
    } else {
      device.setOpenBlocked(false);
    }
    QTest::qWait(500);
    QCOMPARE(notices_->all().size(), 1);
    QVERIFY(!device.isOpen());
  }

  void unusableSoundFontIsExplainedPlainly_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");  // empty: see the tag
    QTest::addColumn<QString>("says");
    QTest::newRow("missing") << "absent.sf2" << QByteArray() << "is missing";
    QTest::newRow("folder") << "folder.sf2" << QByteArray() << "is a folder";
    QTest::newRow("empty") << "empty.sf2" << QByteArray() << "is empty";
    QTest::newRow("random bytes") << "random.sf2" << randomBytes(100000) << "is not a SoundFont";
    // A header of the right length, then garbage where the SoundFont's lists belong.
    QByteArray header("RIFF\x00\x00\x00\x00sfbkLIST", 16);
    QByteArray damaged = header + randomBytes(65536);
    const quint32 length = quint32(damaged.size() - 8);
    for (int i = 0; i < 4; ++i) damaged[4 + i] = char((length >> (8 * i)) & 0xff);
    QTest::newRow("damaged") << "damaged.sf2" << damaged << "is damaged";
    QFile real(SoundFontFile::defaultPath());
    if (real.open(QIODevice::ReadOnly))
      QTest::newRow("cut short") << "truncated.sf2" << real.read(2 * 1024 * 1024) << "is cut short";
  }
  void unusableSoundFontIsExplainedPlainly() {
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(QString, says);
    const QString path = temp_.filePath(file);
    const QByteArray tag = QTest::currentDataTag();
    if (tag == "folder")
      QVERIFY(QDir(temp_.path()).mkpath(file));
    else if (tag != "missing")
      QVERIFY(writeFile(path, content));

    StderrCapture stderrText(temp_.filePath(file + ".stderr"));
    for (int round = 0; round < 2; ++round) {  // a second player reports nothing new
      FakeAudioDevice device;
      auto player = makePlayer(device, {.soundFont = path});
      QVERIFY(QTest::qWaitFor([&] { return player->hasFailed(); }, 20000));
      player->playNote(60, 100);
      QTest::qWait(50);
      QCOMPARE(device.openCount(), 0);
    }
    const QString errors = stderrText.text();
    const QStringList notices = notices_->all();
    QCOMPARE(notices.size(), 1);
    const QString notice = notices.first();
    QVERIFY2(notice.startsWith("No sound: ") && notice.contains(says), qPrintable(notice));
    QVERIFY2(notice.contains(path), qPrintable(notice));
    QVERIFY2(notice.contains("fluid-soundfont-gm"), qPrintable(notice));
    for (QChar c : notice) QVERIFY2(c.isPrint(), qPrintable(notice));
    for (const char* internal : {"FluidSynth", "fluid_", "RIFF", "chunk", "sfbk"})
      QVERIFY2(!notice.contains(QLatin1String(internal)), qPrintable(notice));
    // The library's own words go to the standard error stream only.
    QVERIFY2(errors.contains("vantelo: " + notice), qPrintable(errors));
    if (tag == "damaged" || tag == "cut short") QVERIFY2(errors.contains(notice + " ["), qPrintable(errors));
  }

  void environmentNamesTheSoundFont() {
    const QString path = temp_.filePath("from-environment.sf2");
    const QByteArray saved = qgetenv("VANTELO_SOUNDFONT");
    qputenv("VANTELO_SOUNDFONT", QFile::encodeName(path));
    FakeAudioDevice device;
    auto player = makePlayer(device);
    qputenv("VANTELO_SOUNDFONT", saved);
    QCOMPARE(player->soundFontPath(), path);
    QVERIFY(QTest::qWaitFor([&] { return player->hasFailed(); }, 20000));
    QCOMPARE(notices_->all().size(), 1);
    QVERIFY(notices_->all().first().contains("VANTELO_SOUNDFONT"));
  }

  // Closing the window in the middle of a row: notes sounding and scheduled, then the player goes.
  void destroyedWhilePlayingClosesTheDevice() {
    REQUIRE_SOUNDFONT();
    FakeAudioDevice device;
    auto player = makePlayer(device);
    QVERIFY(becomesReady(*player));
    const std::int64_t now = player->nowMs();
    player->playNote(60, 100);
    for (int i = 1; i < 20; ++i) player->playNoteAt(60 + i % 12, 100, now + 50 * i);
    QTest::qWait(120);
    player.reset();
    QVERIFY(!device.isOpen());
  }
};

QTEST_GUILESS_MAIN(TestFluidSynthPlayer)
#include "test_fluidsynthplayer.moc"
