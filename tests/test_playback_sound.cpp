// A whole row played through the real FluidSynth player, its sound captured: every note sounds at
// the row's pitch, on the tempo's grid, and nothing rings on after the end.
#include "AudioAnalysis.h"
#include "mainwindow/IntSelBox.h"
#include "mainwindow/Window1.h"
#include "platform/FluidSynthPlayer.h"

#include <QPushButton>
#include <QSlider>
#include <QtTest>

class PlaybackSoundTest : public QObject {
  Q_OBJECT
 private slots:
  void rowSoundsAtItsPitchesAndTempo();
};

void PlaybackSoundTest::rowSoundsAtItsPitchesAndTempo() {
  FluidSynthPlayer* player = nullptr;
  setNotePlayerFactory([&player] {
    FluidSynthPlayer::Options options;
    options.output = FluidSynthPlayer::Options::Output::Capture;
    auto made = std::make_unique<FluidSynthPlayer>(options);
    player = made.get();
    return made;
  });
  Window1* w = Window1::instance();
  if (!player->soundReady()) QSKIP("no General MIDI SoundFont installed");

  // Seconds and thirds only, so that every note of the row is a clear step from the last.
  for (int i = 0; i < 12; ++i)
    if (w->IntSelBox(i)->isChecked() != (i >= 1 && i <= 3)) w->IntSelBox_MouseUp(i, 7, 7);
  w->SliderTempo->setValue(2700);  // 400 ms a note, 150 beats per minute
  w->ButtonNew->click();
  const int periodMs = 400;
  const int notes = w->NumInts + 1;
  player->takeCapture();  // drop what came before

  w->ButtonPlay->click();
  QTRY_VERIFY_WITH_TIMEOUT(w->ButtonPlay->isEnabled(), 10000);
  QTest::qWait(700);  // the released last note fades
  const FluidSynthPlayer::CapturedAudio audio = player->takeCapture();
  const int rate = audio.sampleRate;

  const std::vector<int> onsets = AudioAnalysis::onsets(audio.samples, rate);
  QCOMPARE(static_cast<int>(onsets.size()), notes);
  for (int i = 0; i < notes; ++i) {
    const double offsetMs = (onsets[i] - onsets[0]) * 1000.0 / rate;
    QVERIFY2(std::abs(offsetMs - i * periodMs) < 15.0,
             qPrintable(QString("note %1 starts at %2 ms, the grid says %3 ms").arg(i + 1).arg(offsetMs).arg(i * periodMs)));
    const double hz = AudioAnalysis::fundamentalHz(audio.samples, rate, onsets[i] + rate / 20, rate / 4);
    const double expected = AudioAnalysis::noteHz(w->ActualNote[i + 1]);
    QVERIFY2(std::abs(hz / expected - 1.0) < 0.01,
             qPrintable(QString("note %1: %2 Hz for MIDI %3 (%4 Hz)").arg(i + 1).arg(hz).arg(w->ActualNote[i + 1]).arg(expected)));
  }
  const double attack = AudioAnalysis::peak(audio.samples, onsets.back(), rate / 10);
  const int tailBegin = static_cast<int>(audio.samples.size()) - rate / 10;
  QVERIFY2(AudioAnalysis::peak(audio.samples, tailBegin, rate / 10) < 0.01 * attack, "the last note still sounds");
  delete w;
}

QTEST_MAIN(PlaybackSoundTest)
#include "test_playback_sound.moc"
