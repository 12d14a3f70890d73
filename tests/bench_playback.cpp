// The sound as the user gets it: the main window playing through the audio device, recorded from
// the device's monitor. Run it on a PulseAudio server with a null sink:
//   scripts/with-null-sink.sh build/tests/bench_playback [idle] [onsets] [dropouts] [keys] [firstnote]
// Prints, for each section asked for (all by default):
//   idle      the whole process's CPU with the window open and nothing sounding, 10 s after start-up
//             (here and below without the benchmark's own recording thread)
//   onsets    note-onset deviation from the tempo's grid at 20, 60 and 600 B.P.M., idle, with one
//             core busy, and with the GUI thread busy 50 ms in every 200; the GUI thread's and the
//             process's CPU while a row plays at 600 B.P.M.
//   dropouts  the share of sounding time lost to dropouts (digital silence inside a sustained organ
//             row) with one core busy, both cores busy, and the window busy (the instrument list's
//             scroll bar dragged, the statistics window opened and closed), beside the same row
//             played by a plain FluidSynth program (plain_fluidsynth) on the same sink and load
//   keys      the delay from a press on a note light to its sound arriving at the recorder, with
//             the audio path awake and after it has rested, idle and with one core busy
//   firstnote the delay from Space to a row's first note after the audio path has rested, and the
//             first two notes' spacing, with one core busy
// The loads are child processes spinning, killed at the end of each measurement (and when the
// benchmark dies); each figure is written with how busy the machine was meanwhile.
// Environment: VANTELO_BENCH_BUFFER=frames,ms tries another device buffer (period, latency).
#include "WindowHandlers.h"
#include "AudioAnalysis.h"
#include "BenchTable.h"
#include "BusyCores.h"
#include "HeardRow.h"
#include "MachineLoad.h"
#include "MainWindowControls.h"
#include "MonitorRecorder.h"
#include "OnsetGrid.h"
#include "PlainFluidSynth.h"
#include "WindowBusy.h"
#include "app/StatisticsLink.h"
#include "mainwindow/Window1.h"
#include "sound/AudioLibraryLog.h"
#include "sound/FluidSynthPlayer.h"

#if __has_include("sound/FluidAudioOutput.h")
#include "sound/FluidAudioOutput.h"
#define VANTELO_PLAYER_RESTS 1
#endif

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

MonitorRecorder* recorder = nullptr;
long guiThread = 0;

// CPU seconds used so far by the process, or by the GUI thread.
double cpuSeconds(const QString& statPath) {
  QFile stat(statPath);
  if (!stat.open(QIODevice::ReadOnly)) return 0;
  const QByteArray text = stat.readAll();
  const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
  return (fields.value(11).toDouble() + fields.value(12).toDouble()) / double(sysconf(_SC_CLK_TCK));
}
// The process's own, without the thread that reads the recording.
double processCpu() {
  return cpuSeconds(QStringLiteral("/proc/self/stat")) -
         cpuSeconds(QStringLiteral("/proc/self/task/%1/stat").arg(recorder->threadId()));
}
double guiCpu() { return cpuSeconds(QStringLiteral("/proc/self/task/%1/stat").arg(guiThread)); }

// The GUI thread kept busy for 50 ms in every 200.
class GuiBusy {
 public:
  GuiBusy() {
    timer_.setInterval(200);
    QObject::connect(&timer_, &QTimer::timeout, [] {
      QElapsedTimer spin;
      spin.start();
      while (spin.elapsed() < 50) {
      }
    });
    timer_.start();
  }

 private:
  QTimer timer_;
};

void waitMs(int ms) { QTest::qWait(ms); }

bool waitForSound(Window1* w) {
  auto* player = dynamic_cast<FluidSynthPlayer*>(&w->NotePlayer1());
  if (!player) return false;
#ifdef VANTELO_PLAYER_RESTS
  QElapsedTimer waited;
  waited.start();
  while (!player->isReady() && !player->hasFailed() && waited.elapsed() < 20000) waitMs(10);
  return player->isReady();
#else
  return player->soundReady() && player->deviceOpen();
#endif
}

struct Row {
  long long from, to;  // recorded frames
  double periodMs;
  int notes;
  double processCpuShare, guiCpuShare;
};

// Plays a row of ten intervals, a new one unless `newRow` is false, and returns where it lies in
// the recording.
Row playRow(Window1* w, int bpm, int repeat, int program, bool newRow = true) {
  auto* tempo = control<QSlider>(w, "SliderTempo");
  auto* play = control<QPushButton>(w, "ButtonPlay");
  control<QSlider>(w, "SliderInt")->setValue(10);
  control<QSlider>(w, "SliderRepeat")->setValue(repeat);
  tempo->setValue(3100 - 60000 / bpm);
  if (newRow) control<QPushButton>(w, "ButtonNew")->click();
  w->NotePlayer1().setInstrument(program);
  waitMs(400);
  Row row{};
  row.periodMs = 3100 - tempo->value();
  row.notes = repeat > 0 ? 2 * repeat * 10 : 11;
  row.from = recorder->frames();
  const double cpu0 = processCpu(), gui0 = guiCpu();
  QElapsedTimer wall;
  wall.start();
  play->click();
  while (!play->isEnabled() && wall.elapsed() < row.notes * row.periodMs + 10000) waitMs(5);
  row.processCpuShare = (processCpu() - cpu0) / (wall.elapsed() / 1000.0);
  row.guiCpuShare = (guiCpu() - gui0) / (wall.elapsed() / 1000.0);
  waitMs(int(row.periodMs) + 600);
  row.to = recorder->frames();
  return row;
}

void idleCpu() {
  std::printf("idle: the window open, nothing sounding\n");
  waitMs(10000);
  const double cpu0 = processCpu();
  QElapsedTimer wall;
  wall.start();
  waitMs(10000);
  const double share = 100.0 * (processCpu() - cpu0) / (wall.elapsed() / 1000.0);
  std::printf("  process CPU from 10 s to 20 s after start-up: %.2f %% of a core\n", share);
  BenchTable::row("process CPU, idle (window open, silent)", QStringLiteral("%1 % of a core").arg(share, 0, 'f', 2));
}

void onsets(Window1* w) {
  std::printf("onsets: deviation from the tempo's grid in the recorded sound (ms), marimba\n");
  for (int condition = 0; condition < 3; ++condition) {
    const char* names[] = {"idle", "one core busy", "GUI busy 50 ms in 200"};
    BusyCores cores(condition == 1 ? 1 : 0);
    std::unique_ptr<GuiBusy> gui;
    if (condition == 2) gui = std::make_unique<GuiBusy>();
    for (int bpm : {20, 60, 600}) {
      const MachineLoad machine;
      const Row row = playRow(w, bpm, bpm == 600 ? 9 : 0, 13);
      const std::vector<float> sound = recorder->samples(row.from, row.to);
      const std::vector<int> found = AudioAnalysis::onsets(sound, recorder->sampleRate());
      const OnsetGrid::Summary s =
          OnsetGrid::deviationsOnGrid(found, recorder->sampleRate(), row.periodMs, row.notes, std::min(100.0, row.periodMs / 2));
      std::printf("  %3d bpm, %-22s notes %3d found %3d  median %7.2f  p99 %7.2f  max %7.2f\n", bpm, names[condition],
                  row.notes, s.count, s.median, s.p99, s.max);
      BenchTable::row(QStringLiteral("onsets off the grid, %1 bpm, %2 (%3/%4 found): median / p99 / worst")
                          .arg(bpm).arg(names[condition]).arg(s.count).arg(row.notes),
                      BenchTable::spread(s.median, s.p99, s.max) + QStringLiteral("; ") + machine.describe());
      if (bpm == 600 && condition == 0) {
        std::printf("  while a row plays at 600 bpm: GUI thread %.2f %% of a core, process %.2f %%\n",
                    100.0 * row.guiCpuShare, 100.0 * row.processCpuShare);
        BenchTable::row("process CPU while playing at 600 bpm (GUI thread alone)",
                        QStringLiteral("%1 % of a core (%2 %)").arg(100.0 * row.processCpuShare, 0, 'f', 2).arg(100.0 * row.guiCpuShare, 0, 'f', 2));
      }
      std::fflush(stdout);
    }
  }
}

// Waits until the audio path has rested (its device closed), at most 10 s.
void waitForRest(Window1* w) {
  auto* player = dynamic_cast<FluidSynthPlayer*>(&w->NotePlayer1());
  QElapsedTimer waited;
  waited.start();
  while (player && player->isAwake() && waited.elapsed() < 10000) waitMs(50);
  waitMs(300);
}

// The loads the sound is measured under.
struct Load {
  const char* name;
  int busyCores;
  bool windowBusy;
};
constexpr Load kIdle{"idle", 0, false};
constexpr Load kOneCoreBusy{"one core busy", 1, false};
constexpr Load kBothCoresBusy{"both cores busy", 2, false};
constexpr Load kWindowBusy{"window busy", 0, true};

// A load applied while it lives, and how busy the machine was meanwhile.
class UnderLoad {
 public:
  UnderLoad(const Load& load, Window1* w) : cores_(load.busyCores) {
    if (load.windowBusy) window_ = std::make_unique<WindowBusy>(w);
  }
  QString machine() const { return machine_.describe(); }
  QString window() const { return window_ ? window_->describe() : QString(); }

 private:
  BusyCores cores_;
  std::unique_ptr<WindowBusy> window_;
  MachineLoad machine_;
};

// The sound thread's priority as the output last told it, for the rows' names: the same machine
// gives other figures to a user whose desktop grants real-time priority than to one it refuses.
QString soundThread() {
  const QStringList told = AudioLibraryLog::messages().filter(QStringLiteral("the sound thread runs at"));
  if (told.isEmpty()) return QString();
  return told.last().contains(QStringLiteral("real-time")) ? QStringLiteral(", sound thread at real-time priority")
                                                         : QStringLiteral(", sound thread at normal priority");
}

QString lostShare(const HeardRow::SoundLost& lost) {
  return QStringLiteral("%1 % (%2)")
      .arg(lost.soundingFrames > 0 ? 100.0 * lost.lostFrames / lost.soundingFrames : 0.0, 0, 'f', 3)
      .arg(lost.dropouts);
}

// Where in the recording each of the application's dropouts lies, and how long it is.
void printDropouts(const std::vector<float>& sound) {
  const int rate = recorder->sampleRate();
  const auto loud = [](float x) { return std::fabs(x) > 1e-3f; };
  const int first = int(std::find_if(sound.begin(), sound.end(), loud) - sound.begin());
  const int last = int(std::find_if(sound.rbegin(), sound.rend(), loud).base() - sound.begin());
  QStringList where;
  for (const HeardRow::Dropout& gap : HeardRow::dropouts(sound, rate, first, last))
    where << QStringLiteral("%1 ms (%2 ms)").arg(gap.frame * 1000.0 / rate, 0, 'f', 0).arg(gap.frames * 1000.0 / rate, 0, 'f', 1);
  if (!where.isEmpty()) std::printf("  the application's dropouts, from the row's start: %s\n", qPrintable(where.join(", ")));
}

// The same organ row by the application and by plain FluidSynth, under one load.
void dropoutsUnder(Window1* w, const Load& load) {
  constexpr int kChurchOrgan = 20, kBpm = 120, kRepeat = 2;
  UnderLoad under(load, w);
  // The reference first, once the application's device has closed, so that nothing else plays beside it.
  waitForRest(w);
  control<QSlider>(w, "SliderInt")->setValue(10);
  control<QSlider>(w, "SliderRepeat")->setValue(kRepeat);
  control<QSlider>(w, "SliderTempo")->setValue(3100 - 60000 / kBpm);
  control<QPushButton>(w, "ButtonNew")->click();
  const double periodMs = 60000.0 / kBpm;
  const std::vector<int> notes = HeardRow::playedOrder(w->session().row(), 10, kRepeat);
  const long long refFrom = recorder->frames();
  QString error;
  if (!PlainFluidSynth::play(kChurchOrgan, int(periodMs), notes, &error))
    std::printf("  plain_fluidsynth failed: %s\n", qPrintable(error));
  waitMs(300);
  const HeardRow::SoundLost reference = HeardRow::soundLost(recorder->samples(refFrom, recorder->frames()),
                                                            recorder->sampleRate(), int(notes.size()), periodMs);
  const Row row = playRow(w, kBpm, kRepeat, kChurchOrgan, false);
  const HeardRow::SoundLost app =
      HeardRow::soundLost(recorder->samples(row.from, row.to), recorder->sampleRate(), row.notes, row.periodMs);
  const QString machine = under.machine();
  printDropouts(recorder->samples(row.from, row.to));
  if (load.windowBusy) std::printf("  window busy: %s\n", qPrintable(under.window()));
  const double seconds = double(app.soundingFrames) / recorder->sampleRate();
  std::printf("  %-16s application %s of %.1f s, plain FluidSynth %s of %.1f s; %s\n", load.name, qPrintable(lostShare(app)),
              seconds, qPrintable(lostShare(reference)), double(reference.soundingFrames) / recorder->sampleRate(),
              qPrintable(machine));
  BenchTable::row(QStringLiteral("sound lost to dropouts, %1%2: application / plain FluidSynth (dropouts)").arg(load.name, soundThread()),
                  QStringLiteral("%1 / %2 of %3 s; %4").arg(lostShare(app), lostShare(reference)).arg(seconds, 0, 'f', 1).arg(machine));
  std::fflush(stdout);
}

void dropouts(Window1* w) {
  std::printf("dropouts: digital silence inside a sustained church organ row\n");
  for (const Load& load : {kOneCoreBusy, kBothCoresBusy, kWindowBusy}) dropoutsUnder(w, load);
}

// From a press on note light 1 to the onset arriving at the recorder, `presses` times, each a second
// after the last or, with `fromRest`, once the audio path has rested.
void keyDelay(Window1* w, const Load& load, int presses, bool fromRest) {
  UnderLoad under(load, w);
  std::vector<double> delays;
  for (int i = 0; i < presses; ++i) {
    if (fromRest)
      waitForRest(w);
    else
      waitMs(1000);
    const Clock::time_point pressed = Clock::now();
    const long long from = recorder->frameArrivedAt(pressed) - recorder->sampleRate() / 20;
    WindowHandlers::run(w, "NoteLight_MouseDown", 0);
    waitMs(300);
    WindowHandlers::run(w, "NoteLight_MouseUp", 0);
    waitMs(200);
    const std::vector<float> sound = recorder->samples(from, recorder->frames());
    const std::vector<int> found = AudioAnalysis::onsets(sound, recorder->sampleRate());
    if (found.empty()) continue;
    delays.push_back(std::chrono::duration<double, std::milli>(recorder->arrivalOf(from + found.front()) - pressed).count());
  }
  const char* path = fromRest ? "path rested" : "path awake";
  const OnsetGrid::Summary s = OnsetGrid::summary(delays);
  OnsetGrid::print(qPrintable(QStringLiteral("%1, %2").arg(path, load.name)), s, "ms");
  BenchTable::row(QStringLiteral("press on a note light to sound, %1, %2%3 (%4/%5 heard): median / p99 / worst")
                      .arg(path, load.name, soundThread()).arg(s.count).arg(presses),
                  BenchTable::spread(s.median, s.p99, s.max) + QStringLiteral("; ") + under.machine());
}

void keys(Window1* w) {
  std::printf("keys: a press on a note light to its sound arriving at the recorder (marimba)\n");
  w->NotePlayer1().setInstrument(13);
  if (auto* practice = control<QRadioButton>(w, "RadioPractice"); !practice->isChecked()) practice->click();
  for (const Load& load : {kIdle, kOneCoreBusy}) {
    keyDelay(w, load, 12, false);
    keyDelay(w, load, 5, true);
  }
}

// Space pressed after the audio path has rested: how long until the row's first note arrives at
// the recorder, and whether the second keeps its distance.
void firstNote(Window1* w) {
  constexpr int kTakes = 6, kBpm = 300;
  std::printf("firstnote: Space to a row's first note after the audio path rested, one core busy (marimba)\n");
  control<QSlider>(w, "SliderInt")->setValue(2);
  control<QSlider>(w, "SliderRepeat")->setValue(0);
  control<QSlider>(w, "SliderTempo")->setValue(3100 - 60000 / kBpm);
  control<QPushButton>(w, "ButtonNew")->click();
  auto* play = control<QPushButton>(w, "ButtonPlay");
  w->NotePlayer1().setInstrument(13);
  w->activateWindow();
  const bool active = QTest::qWaitForWindowActive(w, 2000);
  if (!active) std::printf("  the window is not active: Play is clicked instead of pressing Space\n");
  const double periodMs = 60000.0 / kBpm;
  UnderLoad under(kOneCoreBusy, w);
  std::vector<double> delays, spacing;
  for (int take = 0; take < kTakes; ++take) {
    waitForRest(w);
    const Clock::time_point pressed = Clock::now();
    const long long from = recorder->frameArrivedAt(pressed) - recorder->sampleRate() / 20;
    if (active)
      QTest::keyClick(w, Qt::Key_Space);
    else
      play->click();
    QElapsedTimer playing;
    playing.start();
    while (!play->isEnabled() && playing.elapsed() < 5000) waitMs(10);
    waitMs(400);
    const std::vector<float> sound = recorder->samples(from, recorder->frames());
    const std::vector<int> found = HeardRow::onsets(sound, recorder->sampleRate(), 3, periodMs);
    if (found[0] < 0) continue;
    delays.push_back(std::chrono::duration<double, std::milli>(recorder->arrivalOf(from + found[0]) - pressed).count());
    if (found[1] >= 0) spacing.push_back(std::fabs((found[1] - found[0]) * 1000.0 / recorder->sampleRate() - periodMs));
  }
  const QString machine = under.machine();
  const OnsetGrid::Summary s = OnsetGrid::summary(delays), gap = OnsetGrid::summary(spacing);
  OnsetGrid::print("Space to the first note", s, "ms");
  OnsetGrid::print("first two notes' spacing off the tempo", gap, "ms");
  BenchTable::row(QStringLiteral("first note of a row after the path rested, Space to sound, one core busy%1 (%2/%3 heard): median / p99 / worst")
                      .arg(soundThread()).arg(s.count).arg(kTakes),
                  BenchTable::spread(s.median, s.p99, s.max) + QStringLiteral("; ") + machine);
  BenchTable::row(QStringLiteral("first two notes of that row, spacing off the tempo (%1 rows): median / p99 / worst").arg(gap.count),
                  BenchTable::spread(gap.median, gap.p99, gap.max));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  guiThread = syscall(SYS_gettid);
  NotePlayerFactory makePlayer;  // FluidSynth's player with its own output
#ifdef VANTELO_PLAYER_RESTS
  const QList<QByteArray> buffer = qgetenv("VANTELO_BENCH_BUFFER").split(',');
  if (buffer.size() == 2) {
    const FluidAudioOutput::Buffer chosen{buffer[0].toInt(), buffer[1].toInt()};
    FluidAudioOutput::prepareEnvironment(chosen);
    makePlayer = [chosen] {
      FluidSynthPlayer::Options options;
      options.openOutput = FluidAudioOutput::factory(chosen);
      return std::make_unique<FluidSynthPlayer>(options);
    };
  }
#endif
  QStringList sections;
  for (int i = 1; i < argc; ++i) sections << QString::fromLocal8Bit(argv[i]);
  if (sections.isEmpty()) sections = {"idle", "onsets", "dropouts", "keys", "firstnote"};

  MonitorRecorder monitor;
  if (!monitor.start()) {
    std::printf("parec could not be started: run this under scripts/with-null-sink.sh\n");
    return 1;
  }
  recorder = &monitor;
  Window1* w = Window1::instance(makePlayer);
  StatisticsLink::connect(w);
  w->show();
  if (!waitForSound(w)) {
    std::printf("no sound: no SoundFont or no audio device\n");
    return 1;
  }
  std::printf("PULSE_LATENCY_MSEC=%s\n", qgetenv("PULSE_LATENCY_MSEC").constData());
  if (sections.contains("idle")) idleCpu();
  if (sections.contains("onsets")) onsets(w);
  if (sections.contains("dropouts")) dropouts(w);
  if (sections.contains("keys")) keys(w);
  if (sections.contains("firstnote")) firstNote(w);
  std::fflush(stdout);
  delete w;
  monitor.stop();
  return 0;
}
