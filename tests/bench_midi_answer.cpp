// Figures for a MIDI keyboard answering the row, on a JACK server of the benchmark's own (the dummy
// driver): how long from a note-on sent on a port to its answer in the main window's pop-ups, and the
// processor time the application takes while a keyboard plays 20 notes a second.
//   bench_midi_answer [notes]

#include "BenchTable.h"
#include "JackDummyServer.h"
#include "WindowFixture.h"
#include "app/InputLink.h"
#include "midiin/MidiInput.h"
#include "support/OnsetGrid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QTest>

#include <RtMidi.h>
#include <sys/resource.h>

#include <cstdio>
#include <memory>

namespace {

// Runs the event loop for `ms` (QTest::qWait would look at the events only every 10 ms).
void runFor(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec();
}

double processorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int notes = argc > 1 ? std::atoi(argv[1]) : 200;
  if (!JackDummyServer::installed()) {
    std::printf("jackd is not installed (package jackd2)\n");
    return 1;
  }
  JackDummyServer::prepare();
  JackDummyServer server;
  if (!server.start()) return 1;

  WindowFixture f(1, WindowFixture::Clock::Real);
  Window1* w = f.w;
  InputLink::instance().startInput();
  InputLink::instance().connect(w);
  auto sender = std::make_unique<RtMidiOut>(RtMidi::UNIX_JACK, "Sender");
  sender->openVirtualPort("keys");
  if (!QTest::qWaitFor([] { return JackDummyServer::connectedToVantelo("Sender:keys"); }, 10000)) {
    std::printf("the sender was not connected\n");
    return 1;
  }

  // Each note of the row in turn, 20 a second (held 25 ms): every note but a take's first answers.
  QElapsedTimer clock;
  clock.start();
  qint64 answeredNs = -1;
  std::vector<double> toAnswer;
  // After the window's own slot: the pop-ups show the answer now. A note gives its interval, then
  // itself: the last of them counts.
  QObject::connect(&w->session(), &ExerciseSession::answersChanged, &app, [&] { answeredNs = clock.nsecsElapsed(); });
  const int rowNotes = w->session().NumInts() + 1;
  const double cpuStart = processorSeconds();
  const qint64 wallStart = clock.elapsed();
  for (int i = 0; i < notes; ++i) {
    const auto note = static_cast<unsigned char>(w->session().row().ActualNote[1 + i % rowNotes]);
    std::vector<unsigned char> on{0x90, note, 90}, off{0x80, note, 0};
    const qint64 sentNs = clock.nsecsElapsed();
    sender->sendMessage(&on);
    runFor(25);
    if (i % rowNotes != 0 && answeredNs > sentNs) toAnswer.push_back((answeredNs - sentNs) / 1e6);
    sender->sendMessage(&off);
    runFor(25);
  }
  const double cpuShare = (processorSeconds() - cpuStart) / ((clock.elapsed() - wallStart) / 1000.0);

  const OnsetGrid::Summary answer = OnsetGrid::summary(toAnswer);
  std::printf("MIDI keyboard on a JACK dummy server, %d notes at 20 a second\n", notes);
  OnsetGrid::print("note-on to answer in the pop-ups", answer, "ms");
  std::printf("  processor time while playing: %.1f %% of one core\n", 100 * cpuShare);
  BenchTable::row(QStringLiteral("MIDI note-on to answer shown (median / p99 / worst)"),
                  BenchTable::spread(answer.median, answer.p99, answer.max));
  BenchTable::row(QStringLiteral("CPU while a keyboard plays 20 notes/s"), QString::asprintf("%.1f %%", 100 * cpuShare));
  sender.reset();
  server.stop();
  return 0;
}
