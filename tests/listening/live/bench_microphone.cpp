// The CPU the microphone takes while listening: it records the monitor of the private server's
// null sink (scripts/with-null-sink.sh) for a while, first in silence, then while paplay plays a
// row of notes into the sink, and prints the process's CPU time per second of each.
//   scripts/with-null-sink.sh build/tests/bench_microphone [seconds, default 10]

#include "TestSignals.h"

#include "listening/Microphone.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

namespace {

// Process CPU time, so the figures cover every thread of this process.
double cpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// Runs a local event loop for the given time, so the microphone's queued signals are delivered
// while the clock runs.
void runFor(double seconds) {
  QEventLoop loop;
  QTimer::singleShot(int(seconds * 1000), &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const double seconds = argc > 1 ? std::max(1.0, std::atof(argv[1])) : 10.0;
  Microphone microphone;
  int notes = 0, levels = 0;
  // Adds one only for a telling of an ended note, so each note counts once however often it is
  // told.
  QObject::connect(&microphone, &Microphone::noteHeard, [&notes](const SungNote& note) { notes += note.ended; });
  QObject::connect(&microphone, &Microphone::levelChanged, [&levels] { ++levels; });
  microphone.start(QStringLiteral("bench.monitor"));
  runFor(1.0);
  // After a second the stream must be open; TooQuiet is accepted too, since the sink carries only
  // silence so far.
  if (microphone.state() != Microphone::State::Listening && microphone.state() != Microphone::State::TooQuiet) {
    std::fprintf(stderr, "the microphone did not open: %s\n", qPrintable(Microphone::describe(microphone.state())));
    return 1;
  }

  double before = cpuSeconds();
  runFor(seconds);
  const double silent = (cpuSeconds() - before) / seconds;

  std::vector<TestSignals::Tone> tones;
  // One 0.5 s tone per half second of the window, so 10 s gives 20 tones; MIDI numbers run 55 +
  // (5i mod 17): 55, 60, 65, 70, 58.
  for (int i = 0; i < int(seconds / 0.5); ++i)
    tones.push_back({.hz = TestSignals::hzOfMidi(55 + (i * 5) % 17), .seconds = 0.5, .amplitude = 0.4,
                     .harmonics = {1.0, 0.6, 0.4, 0.25}, .fadeSeconds = 0.02});
  const std::string path = QDir::temp().filePath(QStringLiteral("vantelo-bench-microphone.wav")).toStdString();
  TestSignals::writeWav(path, TestSignals::render(44100, tones), 44100);
  QProcess player;
  // paplay plays into the sink whose monitor the microphone records, and it runs during the second
  // measurement.
  player.start(QStringLiteral("paplay"), {QStringLiteral("--device=bench"), QString::fromStdString(path)});
  before = cpuSeconds();
  runFor(seconds);
  const double hearing = (cpuSeconds() - before) / seconds;
  // Waits past the window with five seconds to spare, then stops the microphone and removes the
  // file.
  player.waitForFinished(int(seconds * 1000) + 5000);
  microphone.stop();
  std::remove(path.c_str());

  std::printf("Microphone, %.0f s each (44.1 kHz mono float, 10 ms fragments; the whole process's CPU time):\n", seconds);
  std::printf("  silence:        %.2f %% of a core\n", 100 * silent);
  std::printf("  a row playing:  %.2f %% of a core (%d notes heard, %d level readings in all)\n", 100 * hearing, notes, levels);
  std::ifstream loadavg("/proc/loadavg");
  std::string load;
  std::getline(loadavg, load);
  std::printf("load average: %s\n", load.c_str());
  return 0;
}
