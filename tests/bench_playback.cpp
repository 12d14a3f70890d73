// The sound as the user gets it: the main window playing through the audio device, recorded from
// the device's monitor. Run it on a PulseAudio server with a null sink:
//   scripts/with-null-sink.sh build/tests/bench_playback [idle] [onsets] [dropouts] [keys]
// Prints, for each section asked for (all by default):
//   idle      the whole process's CPU with the window open and nothing sounding, 10 s after start-up
//             (here and below without the benchmark's own recording thread)
//   onsets    note-onset deviation from the tempo's grid at 20, 60 and 600 B.P.M., idle, with the
//             other core busy, and with the GUI thread busy 50 ms in every 200; the GUI thread's and
//             the process's CPU while a row plays at 600 B.P.M.
//   dropouts  the share of sounding time lost to silent gaps (buffer underruns), other core busy
//   keys      the delay from a press on a note light to its sound arriving at the recorder, with
//             the audio path awake and after it has rested
// Environment: VANTELO_BENCH_BUFFER=frames,ms tries another device buffer (period, latency).
#include "AudioAnalysis.h"
#include "BenchTable.h"
#include "MonitorRecorder.h"
#include "OnsetGrid.h"
#include "mainwindow/Window1.h"
#include "platform/FluidSynthPlayer.h"

#if __has_include("platform/FluidAudioOutput.h")
#include "platform/FluidAudioOutput.h"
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

#include <csignal>
#include <cstdio>
#include <sys/syscall.h>
#include <sys/wait.h>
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

// A second process spinning, so that the other core is busy.
class OtherCoreBusy {
 public:
  OtherCoreBusy() {
    pid_ = fork();
    if (pid_ == 0) {
      volatile double x = 0;
      for (;;) x = x + 1.0;
    }
  }
  ~OtherCoreBusy() {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }

 private:
  pid_t pid_;
};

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

// Plays a row of ten intervals and returns where it lies in the recording.
Row playRow(Window1* w, int bpm, int repeat, int program) {
  w->SliderInt->setValue(10);
  w->SliderRepeat->setValue(repeat);
  w->SliderTempo->setValue(3100 - 60000 / bpm);
  w->ButtonNew->click();
  w->NotePlayer1().setInstrument(program);
  waitMs(400);
  Row row{};
  row.periodMs = 3100 - w->SliderTempo->value();
  row.notes = repeat > 0 ? 2 * repeat * 10 : 11;
  row.from = recorder->frames();
  const double cpu0 = processCpu(), gui0 = guiCpu();
  QElapsedTimer wall;
  wall.start();
  w->ButtonPlay->click();
  while (!w->ButtonPlay->isEnabled() && wall.elapsed() < row.notes * row.periodMs + 10000) waitMs(5);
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
    const char* names[] = {"idle", "other core busy", "GUI busy 50 ms in 200"};
    std::unique_ptr<OtherCoreBusy> core;
    std::unique_ptr<GuiBusy> gui;
    if (condition == 1) core = std::make_unique<OtherCoreBusy>();
    if (condition == 2) gui = std::make_unique<GuiBusy>();
    for (int bpm : {20, 60, 600}) {
      const Row row = playRow(w, bpm, bpm == 600 ? 9 : 0, 13);
      const std::vector<float> sound = recorder->samples(row.from, row.to);
      const std::vector<int> found = AudioAnalysis::onsets(sound, recorder->sampleRate());
      const OnsetGrid::Summary s =
          OnsetGrid::deviationsOnGrid(found, recorder->sampleRate(), row.periodMs, row.notes, std::min(100.0, row.periodMs / 2));
      std::printf("  %3d bpm, %-22s notes %3d found %3d  median %7.2f  p99 %7.2f  max %7.2f\n", bpm, names[condition],
                  row.notes, s.count, s.median, s.p99, s.max);
      BenchTable::row(QStringLiteral("onsets off the grid, %1 bpm, %2 (%3/%4 found): median / p99 / worst")
                          .arg(bpm).arg(names[condition]).arg(s.count).arg(row.notes),
                      BenchTable::spread(s.median, s.p99, s.max));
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

void dropouts(Window1* w) {
  std::printf("dropouts: silent gaps in a sustained organ row, other core busy\n");
  OtherCoreBusy core;
  double lost = 0, sounding = 0;
  int gaps = 0;
  for (int round = 0; round < 2; ++round) {
    const Row row = playRow(w, 150, 3, 17);
    const std::vector<float> sound = recorder->samples(row.from, row.to);
    long long first = -1, last = -1;
    for (long long i = 0; i < (long long)sound.size(); ++i)
      if (std::fabs(sound[i]) > 1e-3) {
        if (first < 0) first = i;
        last = i;
      }
    // The organ's sound ends with the row: from the first to the last loud sample it never rests.
    const long long end = std::min<long long>(last, first + (long long)(row.notes * row.periodMs * recorder->sampleRate() / 1000));
    long long run = 0;
    for (long long i = first; i >= 0 && i <= end; ++i) {
      if (std::fabs(sound[i]) < 1e-6) {
        ++run;
      } else {
        if (run >= recorder->sampleRate() / 1000) {
          lost += run;
          ++gaps;
        }
        run = 0;
      }
    }
    if (first >= 0) sounding += end - first;
  }
  std::printf("  %.1f s sounding, %d gaps, %.3f %% of the sounding time lost\n", sounding / recorder->sampleRate(),
              gaps, sounding > 0 ? 100.0 * lost / sounding : 0.0);
  BenchTable::row("sound lost to gaps, organ, other core busy",
                  QStringLiteral("%1 % of %2 s (%3 gaps)").arg(sounding > 0 ? 100.0 * lost / sounding : 0.0, 0, 'f', 3)
                      .arg(sounding / recorder->sampleRate(), 0, 'f', 1).arg(gaps));
}

// From a press on note light 1 to the onset arriving at the recorder, `presses` times, each after `quietMs`.
void keyDelay(Window1* w, const char* what, int presses, int quietMs, const char* inTable) {
  std::vector<double> delays;
  for (int i = 0; i < presses; ++i) {
    waitMs(quietMs);
    const Clock::time_point pressed = Clock::now();
    const long long from = recorder->frameArrivedAt(pressed) - recorder->sampleRate() / 20;
    w->NoteLight_MouseDown(0);
    waitMs(300);
    w->NoteLight_MouseUp(0);
    waitMs(200);
    const std::vector<float> sound = recorder->samples(from, recorder->frames());
    const std::vector<int> found = AudioAnalysis::onsets(sound, recorder->sampleRate());
    if (found.empty()) continue;
    delays.push_back(std::chrono::duration<double, std::milli>(recorder->arrivalOf(from + found.front()) - pressed).count());
  }
  const OnsetGrid::Summary s = OnsetGrid::summary(delays);
  OnsetGrid::print(what, s, "ms");
  BenchTable::row(QStringLiteral("press on a note light to sound, %1: median / p99 / worst").arg(QString::fromUtf8(inTable)),
                  BenchTable::spread(s.median, s.p99, s.max));
}

void keys(Window1* w) {
  std::printf("keys: a press on a note light to its sound arriving at the recorder (marimba)\n");
  w->NotePlayer1().setInstrument(13);
  if (!w->RadioPractice->isChecked()) w->RadioPractice->click();
  keyDelay(w, "audio path awake (1 s after the last note)", 12, 1000, "path awake");
  keyDelay(w, "audio path rested (8 s after the last note)", 6, 8000, "path rested");
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  guiThread = syscall(SYS_gettid);
#ifdef VANTELO_PLAYER_RESTS
  const QList<QByteArray> buffer = qgetenv("VANTELO_BENCH_BUFFER").split(',');
  if (buffer.size() == 2) {
    const FluidAudioOutput::Buffer chosen{buffer[0].toInt(), buffer[1].toInt()};
    FluidAudioOutput::prepareEnvironment(chosen);
    setNotePlayerFactory([chosen] {
      FluidSynthPlayer::Options options;
      options.openOutput = FluidAudioOutput::factory(chosen);
      return std::make_unique<FluidSynthPlayer>(options);
    });
  }
#endif
  QStringList sections;
  for (int i = 1; i < argc; ++i) sections << QString::fromLocal8Bit(argv[i]);
  if (sections.isEmpty()) sections = {"idle", "onsets", "dropouts", "keys"};

  MonitorRecorder monitor;
  if (!monitor.start()) {
    std::printf("parec could not be started: run this under scripts/with-null-sink.sh\n");
    return 1;
  }
  recorder = &monitor;
  Window1* w = Window1::instance();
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
  std::fflush(stdout);
  delete w;
  monitor.stop();
  return 0;
}
