// A row as the user hears it: the application plays through its own FluidSynth player and the
// sound system, here a private PulseAudio server whose only device is a null sink, and the sink's
// monitor is recorded. Every note of the row is heard at its pitch, in the row's order, on the
// tempo's grid, and nothing rings on after the end. CTest runs it under scripts/with-null-sink.sh,
// which starts and stops the server; a second run does it all with both cores of the machine busy.
#include "WindowHandlers.h"
#include "AudioAnalysis.h"
#include "BusyCores.h"
#include "HeardRow.h"
#include "MainWindowControls.h"
#include "MonitorRecorder.h"
#include "app/App.h"
#include "controls/InstrumentList.h"
#include "mainwindow/IntSelBox.h"
#include "mainwindow/Window1.h"
#include "sound/FluidSynthPlayer.h"
#include "sound/SoundFontFile.h"

#include <QPushButton>
#include <QSlider>
#include <QtTest>

#include <algorithm>
#include <limits>
#include <memory>
#include <random>

class HeardRowTest : public QObject {
  Q_OBJECT

  static constexpr int kTakes = 10;
  static constexpr int kFadeMs = 800;  // a released marimba note is silent well within this
  MonitorRecorder recorder_;
  std::unique_ptr<BusyCores> busy_;
  Window1* w_ = nullptr;

  // Plays the row shown and returns what the sink's monitor recorded meanwhile, up to `fadeMs`
  // after the last of `notes` notes was heard.
  std::vector<float> playAndRecord(int notes, double periodMs, int fadeMs);
  // Strikes one note of the instrument chosen and waits until the monitor has heard it and it has
  // died away again; false when either does not happen within its bound.
  bool instrumentHeardAndGone();

 private slots:
  void initTestCase();
  void rowIsHeardAtItsPitchesAndTempo_data();
  void rowIsHeardAtItsPitchesAndTempo();
  void cleanupTestCase();
};

void HeardRowTest::initTestCase() {
  if (qEnvironmentVariableIsEmpty("PULSE_SERVER")) QSKIP("no private sound server: run under scripts/with-null-sink.sh");
  if (!QFile::exists(SoundFontFile::defaultPath())) QSKIP("the General MIDI SoundFont is not installed");
  // VANTELO_BUSY_CORES=N plays every row with N cores of the machine kept spinning.
  busy_ = std::make_unique<BusyCores>(qEnvironmentVariableIntValue("VANTELO_BUSY_CORES"));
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
  control<InstrumentList>(w_, "ListBox1")->setCurrentRow(12);
  // Choosing an instrument reads its samples; once a note of it is heard, they are in.
  QVERIFY2(instrumentHeardAndGone(), "a note of the instrument was not heard, or did not die away");
  // Seconds and thirds only, so that every note of the row is a clear step from the last.
  for (int i = 0; i < 12; ++i)
    if (intSelBox(w_, i)->isChecked() != (i >= 1 && i <= 3)) WindowHandlers::run(w_, "IntSelBox_MouseUp", i, 7, 7);
  std::mt19937 rng(2027);
  w_->setRandomSource([rng]() mutable { return std::uniform_real_distribution<double>(0.0, 1.0)(rng); });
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
  control<QSlider>(w_, "SliderTempo")->setValue(3100 - int(periodMs));
  control<QSlider>(w_, "SliderInt")->setValue(intervals);
  control<QSlider>(w_, "SliderRepeat")->setValue(repeat);
  control<QPushButton>(w_, "ButtonNew")->click();
  // The notes heard: straight through, or each interval's two notes struck `repeat` times over.
  QList<int> expected;
  for (int k = 1; k <= intervals; ++k) {
    if (repeat == 0) {
      expected << w_->session().row().ActualNote[k];
      continue;
    }
    for (int r = 0; r < repeat; ++r) expected << w_->session().row().ActualNote[k] << w_->session().row().ActualNote[k + 1];
  }
  if (repeat == 0) expected << w_->session().row().ActualNote[intervals + 1];

  // A busy machine can starve the sound server now and then, and a server plays a stream that ran
  // dry as digital silence, then the rest of it that much later. A note is judged in a take where
  // the sound around it came through whole, measured from the last whole note before it; the row
  // is played again until every note has been so judged, a few times at most. A note off its
  // place or pitch where nothing dropped out fails at once.
  const int rate = recorder_.sampleRate();
  std::vector<bool> judged(expected.size(), false);
  QString lastDropout;
  for (int take = 1; take <= kTakes; ++take) {
    const std::vector<float> sound = playAndRecord(int(expected.size()), periodMs, kFadeMs);
    QVERIFY2(control<QPushButton>(w_, "ButtonPlay")->isEnabled(), "the row did not come to its end");
    const std::vector<HeardRow::NoteHeard> notes = HeardRow::notesHeard(sound, rate, expected.size(), periodMs);
    for (int i = 0; i < expected.size(); ++i) {
      const HeardRow::NoteHeard& note = notes[i];
      if (note.timed)
        QVERIFY2(std::abs(note.offGridMs) < 15.0,
                 qPrintable(QString("note %1 starts %2 ms off its place on the grid").arg(i + 1).arg(note.offGridMs)));
      if (note.whole) {
        const double hz = HeardRow::pitchHz(sound, rate, note.onset, periodMs, AudioAnalysis::noteHz(expected[i]));
        QVERIFY2(std::abs(hz / AudioAnalysis::noteHz(expected[i]) - 1.0) < 0.01,
                 qPrintable(QString("note %1: %2 Hz for MIDI %3 (%4 Hz)").arg(i + 1).arg(hz).arg(expected[i]).arg(AudioAnalysis::noteHz(expected[i]))));
      }
      if (note.timed) judged[i] = true;
    }
    if (notes.back().onset >= 0) {
      const double attack = AudioAnalysis::peak(sound, notes.back().onset, rate / 10);
      const int tail = int(sound.size()) - rate / 10;
      QVERIFY2(AudioAnalysis::peak(sound, tail, rate / 10) < 0.01 * attack, "the last note still sounds");
    }
    QStringList missing;
    for (int i = 0; i < expected.size(); ++i)
      if (!judged[i]) missing << QString::number(i + 1);
    if (missing.isEmpty()) break;
    const std::vector<HeardRow::Dropout> gaps = HeardRow::dropouts(sound, rate, notes[0].onset, int(sound.size()));
    lastDropout = gaps.empty() ? QString("no dropout: notes %1 are not heard near their places").arg(missing.join(", "))
                               : QString("%1 ms of silence %2 ms into the row; notes %3 not yet heard whole")
                                     .arg(gaps.front().frames * 1000.0 / rate, 0, 'f', 1)
                                     .arg((gaps.front().frame - notes[0].onset) * 1000.0 / rate, 0, 'f', 0)
                                     .arg(missing.join(", "));
    qInfo("take %d: %s", take, qPrintable(lastDropout));
    // Without a dropout a note missing from its place is the application's fault, not the server's.
    QVERIFY2(!gaps.empty(), qPrintable(lastDropout));
  }
  QVERIFY2(std::all_of(judged.begin(), judged.end(), [](bool j) { return j; }),
           qPrintable(QString("not every note came through whole in %1 takes; the last: %2").arg(kTakes).arg(lastDropout)));
}

std::vector<float> HeardRowTest::playAndRecord(int notes, double periodMs, int fadeMs) {
  const long long from = recorder_.frames();
  control<QPushButton>(w_, "ButtonPlay")->click();
  if (!QTest::qWaitFor([this] { return control<QPushButton>(w_, "ButtonPlay")->isEnabled(); }, 20000)) return {};
  // The sound reaches the monitor behind the window's clock, by the device's queue and by whatever
  // dropped out on the way: the recording runs on until the last note heard has had its time.
  const int rate = recorder_.sampleRate();
  const auto heardLong = [&] {
    const std::vector<float> sound = recorder_.samples(from, recorder_.frames());
    const int last = HeardRow::notesHeard(sound, rate, notes, periodMs).back().onset;
    const int end = std::max(last, 0) + int((periodMs + fadeMs) * rate / 1000);
    return int(sound.size()) >= end;
  };
  if (!QTest::qWaitFor(heardLong, 5000)) qInfo("the recording has not reached the last note's fade after 5 s");
  return recorder_.samples(from, recorder_.frames());
}

bool HeardRowTest::instrumentHeardAndGone() {
  const long long from = recorder_.frames();
  const int window = recorder_.sampleRate() / 10;
  const auto loudest = [this](long long begin) {
    return AudioAnalysis::peak(recorder_.samples(begin, recorder_.frames()), 0, std::numeric_limits<int>::max());
  };
  w_->NotePlayer1().playNote(72, 100);
  double attack = 0;
  const bool heard = QTest::qWaitFor([&] { return (attack = loudest(from)) > 0.01; }, 10000);
  w_->NotePlayer1().playNote(72, 0);
  if (!heard) return false;
  // Gone: the last tenth of a second recorded is as quiet as the end of a take must be.
  return QTest::qWaitFor([&] { return loudest(std::max(from, recorder_.frames() - window)) < 0.01 * attack; }, 10000);
}

void HeardRowTest::cleanupTestCase() {
  delete Window1::existing();
  recorder_.stop();
  busy_.reset();
}

int main(int argc, char* argv[]) {
  App app(argc, argv);
  HeardRowTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "test_heard_row.moc"
