// Start-up time and memory: from process start to the splash on screen, to the main window built
// (hidden), and to the SoundFont loaded; resident memory then. Runs itself several times as fresh
// processes and prints the medians:   bench_startup [runs]
#include "BenchTable.h"
#include "ResidentMemory.h"
#include "app/App.h"
#include "app/StartupScreen.h"
#include "mainwindow/Window1.h"
#include "sound/FluidSynthPlayer.h"

#include <QElapsedTimer>
#include <QWindow>
#include <QFile>
#include <QThread>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

namespace {

// Milliseconds since this process was started by the kernel.
double msSinceProcessStart() {
  QFile stat(QStringLiteral("/proc/self/stat"));
  if (!stat.open(QIODevice::ReadOnly)) return -1;
  const QByteArray text = stat.readAll();
  const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
  const double startTicks = fields.value(19).toDouble();  // field 22 of the whole line
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return (now.tv_sec + now.tv_nsec / 1e9 - startTicks / sysconf(_SC_CLK_TCK)) * 1000.0;
}

// When the splash is on screen: its window exposed and its picture painted, in either order (a
// paint before the window is exposed waits in the backing store until the exposure shows it).
class SplashOnScreen : public QObject {
 public:
  double paintedMs = -1, exposedMs = -1;
  double ms() const { return paintedMs < 0 || exposedMs < 0 ? -1 : std::max(paintedMs, exposedMs); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && paintedMs < 0) paintedMs = msSinceProcessStart();
    if (event->type() == QEvent::Expose && exposedMs < 0 && static_cast<QWindow*>(watched)->isExposed())
      exposedMs = msSinceProcessStart();
    return false;
  }
};

int runOnce(int argc, char** argv) {
  App app(argc, argv);
  SplashOnScreen splash;
  // Watched from its creation on, before start-up shows and paints it.
  struct Watch : QObject {
    SplashOnScreen* splash;
    bool eventFilter(QObject* watched, QEvent* event) override {
      if (event->type() == QEvent::Show && qobject_cast<StartupScreen*>(watched)) {
        auto* screen = static_cast<QWidget*>(watched);
        screen->installEventFilter(splash);
        screen->windowHandle()->installEventFilter(splash);
      }
      return false;
    }
  } watch;
  watch.splash = &splash;
  app.installEventFilter(&watch);
  App::startUp(600000);
  app.removeEventFilter(&watch);
  double built = 0;
  QTimer::singleShot(0, &app, [&] {
    QElapsedTimer waited;
    waited.start();
    while (!Window1::existing() && waited.elapsed() < 20000) QCoreApplication::processEvents();
    built = msSinceProcessStart();
    auto* player = dynamic_cast<FluidSynthPlayer*>(&Window1::existing()->NotePlayer1());
    waited.restart();
    while (player && !player->isReady() && !player->hasFailed() && waited.elapsed() < 20000) QThread::msleep(1);
    const bool ready = player && player->isReady();
    const double sound = msSinceProcessStart();
    waited.restart();
    while (splash.ms() < 0 && waited.elapsed() < 5000) QCoreApplication::processEvents();
    std::printf("%.1f %.1f %.1f %.1f %d\n", splash.ms(), built, sound, ResidentMemory::mib(), ready ? 1 : 0);
    // The figures are in. Left through the event loop, the process would destroy its static objects
    // while the player's thread may still be trying the audio drivers (App::run waits for it; this
    // run does not need to), which corrupted the heap about one run in five.
    std::fflush(stdout);
    std::_Exit(0);
  });
  return app.exec();
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && QByteArray(argv[1]) == "--once") return runOnce(argc, argv);
  const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
  std::vector<double> splash, built, sound, memory;
  for (int i = 0; i < runs; ++i) {
    QProcess child;
    child.start(QString::fromLocal8Bit(argv[0]), {QStringLiteral("--once")});
    child.waitForFinished(60000);
    const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
    if (figures.size() < 5) {
      std::fprintf(stderr, "run %d failed: %s\n", i, child.readAllStandardError().constData());
      return 1;
    }
    splash.push_back(figures[0].toDouble());
    built.push_back(figures[1].toDouble());
    sound.push_back(figures[2].toDouble());
    memory.push_back(figures[3].toDouble());
    if (figures[4] != "1") std::fprintf(stderr, "run %d: no SoundFont loaded\n", i);
  }
  std::printf("start-up over %d runs (median, ms since process start):\n", runs);
  std::printf("  splash on screen        %7.1f ms\n", median(splash));
  std::printf("  main window ready       %7.1f ms\n", median(built));
  std::printf("  SoundFont loaded        %7.1f ms\n", median(sound));
  std::printf("  resident memory then    %7.1f MiB\n", median(memory));
  const QString over = QStringLiteral(" (median of %1)").arg(runs);
  BenchTable::row("process start to splash on screen" + over, QStringLiteral("%1 ms").arg(median(splash), 0, 'f', 1));
  BenchTable::row("process start to main window ready behind the splash" + over,
                  QStringLiteral("%1 ms").arg(median(built), 0, 'f', 1));
  BenchTable::row("process start to SoundFont loaded" + over, QStringLiteral("%1 ms").arg(median(sound), 0, 'f', 1));
  return 0;
}
