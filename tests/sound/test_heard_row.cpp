// A row as the user hears it: the application plays through its own FluidSynth player and the
// sound system, here a private PulseAudio server whose only device is a null sink, and the sink's
// monitor is recorded. Every note of the row is heard at its pitch, in the row's order, on the
// tempo's grid, and nothing rings on after the end. CTest runs it under scripts/with-null-sink.sh,
// which starts and stops the server.
#include "AudioAnalysis.h"
#include "HeardRow.h"
#include "MonitorRecorder.h"
#include "app/App.h"
#include "controls/InstrumentList.h"
#include "mainwindow/IntSelBox.h"
#include "mainwindow/Window1.h"
#include "platform/FluidSynthPlayer.h"
#include "platform/SoundFontFile.h"

#include <QPushButton>
#include <QSlider>
#include <QtTest>

#include <random>

class HeardRowTest : public QObject {
  Q_OBJECT

  static constexpr int kTakes = 5;
  MonitorRecorder recorder_;
  Window1* w_ = nullptr;

  // Plays the row shown and returns what the sink's monitor recorded meanwhile.
  std::vector<float> playAndRecord();

 private slots:
  void initTestCase();
  void rowIsHeardAtItsPitchesAndTempo_data();
  void rowIsHeardAtItsPitchesAndTempo();
  void cleanupTestCase();
};

void HeardRowTest::initTestCase() {
  if (qEnvironmentVariableIsEmpty("PULSE_SERVER")) QSKIP("no private sound server: run under scripts/with-null-sink.sh");
  if (!QFile::exists(SoundFontFile::defaultPath())) QSKIP("the General MIDI SoundFont is not installed");
  QVERIFY2(recorder_.start(), "parec could not be started");
  // A null sink left idle consumes its streams in blocks of up to two seconds, and the player
  // takes a device that pulls nothing for a second as gone. The recording's low latency sets the
  // sink's pace, once its first sound flows.
  QVERIFY2(QTest::qWaitFor([this] { return recorder_.frames() >= recorder_.sampleRate() / 2; }, 10000),
           "the sink's monitor records nothing");
  App::startUp(10);
  QVERIFY(QTest::qWaitFor([] { return Window1::existing() && Window1::existing()->isVisible(); }, 20000));
  w_ = Window1::existing();
  auto* player = dynamic_cast<FluidSynthPlayer*>(&w_->NotePlayer1());
  QVERIFY(player);
  QVERIFY(QTest::qWaitFor([player] { return player->isReady() || player->hasFailed(); }, 20000));
  QVERIFY2(player->isReady(), "the SoundFont did not load");
  // Marimba: struck and quickly decaying, so that every attack stands clear of the note before it.
  w_->ListBox1->setCurrentRow(12);
  // Seconds and thirds only, so that every note of the row is a clear step from the last.
  for (int i = 0; i < 12; ++i)
    if (w_->IntSelBox(i)->isChecked() != (i >= 1 && i <= 3)) w_->IntSelBox_MouseUp(i, 7, 7);
  std::mt19937 rng(2027);
  w_->row().setRandomSource([rng]() mutable { return std::uniform_real_distribution<double>(0.0, 1.0)(rng); });
}

void HeardRowTest::rowIsHeardAtItsPitchesAndTempo_data() {
  QTest::addColumn<int>("bpm");
  QTest::addColumn<int>("intervals");
  QTest::addColumn<int>("repeat");
  QTest::newRow("150 bpm, straight through") << 150 << 6 << 0;
  QTest::newRow("300 bpm, each interval twice") << 300 << 3 << 2;
}

void HeardRowTest::rowIsHeardAtItsPitchesAndTempo() {
  QFETCH(int, bpm);
  QFETCH(int, intervals);
  QFETCH(int, repeat);
  const double periodMs = 60000.0 / bpm;
  w_->SliderTempo->setValue(3100 - int(periodMs));
  w_->SliderInt->setValue(intervals);
  w_->SliderRepeat->setValue(repeat);
  w_->ButtonNew->click();
  // The notes heard: straight through, or each interval's two notes struck `repeat` times over.
  QList<int> expected;
  for (int k = 1; k <= intervals; ++k) {
    if (repeat == 0) {
      expected << w_->row().ActualNote[k];
      continue;
    }
    for (int r = 0; r < repeat; ++r) expected << w_->row().ActualNote[k] << w_->row().ActualNote[k + 1];
  }
  if (repeat == 0) expected << w_->row().ActualNote[intervals + 1];
  QTest::qWait(300);  // the instrument's samples are in

  // A stalled virtual machine can starve the sound server now and then, and a server plays a
  // stream that ran dry as digital silence. Such a take is played again, a few times at most, so
  // that only a row that never comes through whole fails.
  const int rate = recorder_.sampleRate();
  std::vector<float> sound;
  std::vector<int> onsets;
  for (int take = 1;; ++take) {
    sound = playAndRecord();
    QVERIFY2(w_->ButtonPlay->isEnabled(), "the row did not come to its end");
    onsets = HeardRow::onsets(sound, rate, expected.size(), periodMs);
    if (onsets[0] < 0) break;
    const int rowEnd = onsets[0] + int(expected.size() * periodMs * rate / 1000);
    const std::vector<HeardRow::Dropout> gaps = HeardRow::dropouts(sound, rate, onsets[0], rowEnd);
    if (gaps.empty()) break;
    const QString dropout = QString("%1 ms of silence %2 ms into the row")
                                .arg(gaps.front().frames * 1000.0 / rate, 0, 'f', 1)
                                .arg((gaps.front().frame - onsets[0]) * 1000.0 / rate, 0, 'f', 0);
    QVERIFY2(take < kTakes, qPrintable(QString("the sound dropped out in each of %1 takes, the last: %2").arg(kTakes).arg(dropout)));
    qInfo("take %d: the sound server dropped out (%s); the row is played again", take, qPrintable(dropout));
  }

  for (int i = 0; i < expected.size(); ++i) {
    QVERIFY2(onsets[i] >= 0, qPrintable(QString("note %1 (MIDI %2) is not heard near its place").arg(i + 1).arg(expected[i])));
    const double offsetMs = (onsets[i] - onsets[0]) * 1000.0 / rate;
    QVERIFY2(std::abs(offsetMs - i * periodMs) < 15.0,
             qPrintable(QString("note %1 starts at %2 ms, the grid says %3 ms").arg(i + 1).arg(offsetMs).arg(i * periodMs)));
    const double hz = HeardRow::pitchHz(sound, rate, onsets[i], periodMs, AudioAnalysis::noteHz(expected[i]));
    QVERIFY2(std::abs(hz / AudioAnalysis::noteHz(expected[i]) - 1.0) < 0.01,
             qPrintable(QString("note %1: %2 Hz for MIDI %3 (%4 Hz)").arg(i + 1).arg(hz).arg(expected[i]).arg(AudioAnalysis::noteHz(expected[i]))));
  }
  const double attack = AudioAnalysis::peak(sound, onsets.back(), rate / 10);
  const int tail = int(sound.size()) - rate / 10;
  QVERIFY2(AudioAnalysis::peak(sound, tail, rate / 10) < 0.01 * attack, "the last note still sounds");
}

std::vector<float> HeardRowTest::playAndRecord() {
  const long long from = recorder_.frames();
  w_->ButtonPlay->click();
  if (!QTest::qWaitFor([this] { return w_->ButtonPlay->isEnabled(); }, 20000)) return {};
  QTest::qWait(800);  // the released last note fades, and reaches the monitor
  return recorder_.samples(from, recorder_.frames());
}

void HeardRowTest::cleanupTestCase() {
  delete Window1::existing();
  recorder_.stop();
}

int main(int argc, char* argv[]) {
  App app(argc, argv);
  HeardRowTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "test_heard_row.moc"
