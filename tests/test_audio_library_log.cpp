// The sound libraries' own complaints (ALSA prints them on the terminal by itself) are kept for a
// bug report instead, and reach the terminal only in verbose mode.
#include "sound/AudioLibraryLog.h"

#include <QTemporaryFile>
#include <QTest>

#include <alsa/asoundlib.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

namespace {

// What `action` writes to file descriptor 2, as the terminal would receive it.
QByteArray stderrOf(const std::function<void()>& action) {
  QTemporaryFile capture;
  if (!capture.open()) return "cannot capture stderr";
  std::fflush(stderr);
  const int saved = dup(STDERR_FILENO);
  dup2(capture.handle(), STDERR_FILENO);
  action();
  std::fflush(stderr);
  dup2(saved, STDERR_FILENO);
  close(saved);
  capture.seek(0);
  return capture.readAll();
}

// Asks ALSA for a device that no configuration defines: it complains through its error handler.
void openUnknownAlsaDevice() {
  snd_pcm_t* pcm = nullptr;
  if (snd_pcm_open(&pcm, "vantelo_no_such_device", SND_PCM_STREAM_PLAYBACK, 0) == 0) snd_pcm_close(pcm);
}

}  // namespace

class AudioLibraryLogTest : public QObject {
  Q_OBJECT
 private slots:
  void init() { qunsetenv("VANTELO_VERBOSE"); }
  void cleanup() { qunsetenv("VANTELO_VERBOSE"); }

  void alsaComplaintsAreKeptOffTheTerminal() {
    AudioLibraryLog::install();
    const QByteArray printed = stderrOf(openUnknownAlsaDevice);
    QVERIFY2(!printed.contains("ALSA"), printed.constData());
    const QStringList kept = AudioLibraryLog::messages();
    QVERIFY2(!kept.filter("vantelo_no_such_device").isEmpty(), qPrintable(kept.join('\n')));
    QVERIFY(kept.last().startsWith("ALSA: "));
  }

  void verboseModePrintsThemToo() {
    AudioLibraryLog::install();
    qputenv("VANTELO_VERBOSE", "1");
    const QByteArray printed = stderrOf(openUnknownAlsaDevice);
    QVERIFY2(printed.contains("ALSA: ") && printed.contains("vantelo_no_such_device"), printed.constData());
  }

  void controlCharactersAndOldMessagesAreDropped() {
    AudioLibraryLog::add("FluidSynth", QStringLiteral("bad chunk \x01\x1b[2J here"));
    QCOMPARE(AudioLibraryLog::messages().last(), QStringLiteral("FluidSynth: bad chunk ??[2J here"));
    for (int i = 0; i < 500; ++i) AudioLibraryLog::add("FluidSynth", QString::number(i));
    const QStringList kept = AudioLibraryLog::messages();
    QCOMPARE(kept.size(), 200);
    QCOMPARE(kept.last(), QStringLiteral("FluidSynth: 499"));
  }
};

QTEST_GUILESS_MAIN(AudioLibraryLogTest)
#include "test_audio_library_log.moc"
