// A whole row played through the real FluidSynth player on a fake sound card that keeps what it
// plays: every note sounds at the row's pitch, on the tempo's grid, and nothing rings on after the end.
#include "WindowHandlers.h"
#include "AudioAnalysis.h"
#include "FakeAudioDevice.h"
#include "HeardRow.h"
#include "MainWindowControls.h"
#include "mainwindow/IntSelBox.h"
#include "mainwindow/Window1.h"
#include "sound/FluidSynthPlayer.h"

#include <QPushButton>
#include <QSlider>
#include <QtTest>

#include <random>

class PlaybackSoundTest : public QObject {
  Q_OBJECT
 private slots:
  void rowSoundsAtItsPitchesAndTempo();
};

void PlaybackSoundTest::rowSoundsAtItsPitchesAndTempo() {
  FakeAudioDevice device;
  FluidSynthPlayer* player = nullptr;
  const NotePlayerFactory makePlayer = [&player, &device] {
    FluidSynthPlayer::Options options;
    options.openOutput = device.factory();
    auto made = std::make_unique<FluidSynthPlayer>(options);
    player = made.get();
    return made;
  };
  Window1* w = Window1::instance(makePlayer);
  std::mt19937 rng(2026);
  // Marimba: struck and quickly decaying, so every attack stands clear of the note before it.
  player->setInstrument(13);
  w->setRandomSource([&rng] { return std::uniform_real_distribution<double>(0.0, 1.0)(rng); });
  QVERIFY(QTest::qWaitFor([player] { return player->isReady() || player->hasFailed(); }, 20000));
  if (!player->isReady()) QSKIP("no General MIDI SoundFont installed");
  QVERIFY(QTest::qWaitFor([player] { return player->isAwake(); }, 5000));

  // Seconds and thirds only, so that every note of the row is a clear step from the last.
  for (int i = 0; i < 12; ++i)
    if (intSelBox(w, i)->isChecked() != (i >= 1 && i <= 3)) WindowHandlers::run(w, "IntSelBox_MouseUp", i, 7, 7);
  control<QSlider>(w, "SliderTempo")->setValue(2700);  // 400 ms a note, 150 beats per minute
  control<QPushButton>(w, "ButtonNew")->click();
  const int periodMs = 400;
  const int notes = w->session().NumInts() + 1;
  device.takeCapture();  // drop what came before

  control<QPushButton>(w, "ButtonPlay")->click();
  QTRY_VERIFY_WITH_TIMEOUT(control<QPushButton>(w, "ButtonPlay")->isEnabled(), 10000);
  // The released last note fades: the device has taken 700 ms more of the player's sound.
  const std::int64_t ended = player->nowMs();
  QVERIFY2(QTest::qWaitFor([&] { return player->nowMs() >= ended + 700; }, 10000), "the player's clock stands still");
  const FakeAudioDevice::Capture audio = device.takeCapture();
  const int rate = audio.sampleRate;

  const std::vector<int> onsets = HeardRow::onsets(audio.samples, rate, notes, periodMs);
  for (int i = 0; i < notes; ++i) {
    QVERIFY2(onsets[i] >= 0, qPrintable(QString("note %1 (MIDI %2) has no attack near its place").arg(i + 1).arg(w->session().row().ActualNote[i + 1])));
    const double offsetMs = (onsets[i] - onsets[0]) * 1000.0 / rate;
    QVERIFY2(std::abs(offsetMs - i * periodMs) < 15.0,
             qPrintable(QString("note %1 starts at %2 ms, the grid says %3 ms").arg(i + 1).arg(offsetMs).arg(i * periodMs)));
    const double expected = AudioAnalysis::noteHz(w->session().row().ActualNote[i + 1]);
    const double hz = HeardRow::pitchHz(audio.samples, rate, onsets[i], periodMs, expected);
    QVERIFY2(std::abs(hz / expected - 1.0) < 0.01,
             qPrintable(QString("note %1: %2 Hz for MIDI %3 (%4 Hz)").arg(i + 1).arg(hz).arg(w->session().row().ActualNote[i + 1]).arg(expected)));
  }
  const double attack = AudioAnalysis::peak(audio.samples, onsets.back(), rate / 10);
  const int tailBegin = static_cast<int>(audio.samples.size()) - rate / 10;
  QVERIFY2(AudioAnalysis::peak(audio.samples, tailBegin, rate / 10) < 0.01 * attack, "the last note still sounds");
  delete w;
}

QTEST_MAIN(PlaybackSoundTest)
#include "test_playback_sound.moc"
