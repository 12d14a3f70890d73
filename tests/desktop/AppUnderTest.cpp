/*
 * Runs the application as a child process on the X display and finds its windows by title and
 * size. start launches it, presses the splash away and polls every 100 ms until a window with the
 * main title is both among the process's visible windows and has a non-empty geometry, then keeps
 * it in main_. content, menuBarHeight and otherVisibleWindows all read main_, so they mean
 * something only after a successful start. All output of the process goes, merged, into the log
 * file that logTail reads back, and stop ends the process with terminate and, failing that, kill.
 */
#include "AppUnderTest.h"

#include "MainWindowPlaces.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <QThread>

namespace {

const QString kMainTitle = QStringLiteral("^Brenk's Vantelo$");
const QString kAlertTitle = QStringLiteral("^Alert!$");
// start recognises the splash by exactly this size; any other window of the process is left alone.
constexpr QSize kSplashSize{736, 534};

}  // namespace

AppUnderTest::AppUnderTest(QString executable, QString logPath)
    : executable_(std::move(executable)), logPath_(std::move(logPath)) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // The test command runs every other test offscreen; this one is about the real desktop.
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  process_.setProcessEnvironment(environment);
  process_.setProcessChannelMode(QProcess::MergedChannels);
  process_.setStandardOutputFile(logPath_, QIODevice::Append);
}

AppUnderTest::~AppUnderTest() { stop(); }

bool AppUnderTest::start(int timeoutMs) {
  ++starts_;
  // Cleared first so that a failed start leaves no window from an earlier run for content() to
  // read.
  main_ = 0;
  process_.start(executable_, {});
  if (!process_.waitForStarted(timeoutMs)) {
    error_ = QStringLiteral("%1 did not start: %2").arg(executable_, process_.errorString());
    return false;
  }
  QElapsedTimer waited;
  waited.start();
  bool splashPressed = false;
  while (waited.elapsed() < timeoutMs) {
    if (!running()) {
      error_ = QStringLiteral("the application ended while starting (%1)").arg(howItEnded());
      return false;
    }
    // A window that is mapped but has no size yet does not count; the loop looks again 100 ms
    // later.
    if (const XDo::Window main = findMainWindow(); main && !XDo::geometry(main).isEmpty()) {
      main_ = main;
      return true;
    }
    // A press on the splash hands over to the main window at once instead of after four seconds.
    if (!splashPressed) {
      for (XDo::Window window : XDo::windowsOf(pid(), true)) {
        const QRect splash = XDo::geometry(window);
        if (splash.size() != kSplashSize) continue;
        XDo::click(splash.center());
        splashPressed = true;
      }
    }
    QThread::msleep(100);
  }
  error_ = QStringLiteral("the main window did not come on screen within %1 ms").arg(timeoutMs);
  return false;
}

XDo::Window AppUnderTest::findMainWindow() const {
  const QList<XDo::Window> visible = XDo::windowsOf(pid(), true);
  // Windows with this title could belong to other processes; only one that is also among this
  // process's visible windows counts. Returns 0 when there is none.
  for (XDo::Window window : XDo::windowsNamed(kMainTitle))
    if (visible.contains(window)) return window;
  return 0;
}

bool AppUnderTest::waitForExit(int timeoutMs) { return !running() || process_.waitForFinished(timeoutMs); }

QString AppUnderTest::howItEnded() const {
  if (process_.exitStatus() == QProcess::CrashExit) return QStringLiteral("crashed");
  return QStringLiteral("exit code %1").arg(process_.exitCode());
}

void AppUnderTest::stop() {
  if (!running()) return;
  process_.terminate();
  // Ten seconds for an orderly end, then five more after kill.
  if (!process_.waitForFinished(10000)) {
    process_.kill();
    process_.waitForFinished(5000);
  }
}

QRect AppUnderTest::content() const {
  const QRect window = XDo::geometry(main_);
  if (window.isEmpty()) return {};
  // The menu bar lies inside the window, above the content, which Test mode makes shorter.
  const int menuBar = menuBarHeight();
  return QRect(window.left(), window.top() + menuBar, MainWindowPlaces::kContentWidth, window.height() - menuBar);
}

int AppUnderTest::menuBarHeight() const {
  // The two heights of the content differ by far more than a menu bar is high.
  const int height = XDo::geometry(main_).height();
  // A window at least kContentHeight tall is taken as full size and a shorter one as Test mode.
  // For example, a window 22 pixels taller than kContentHeight gives a menu bar 22 high, and a
  // Test-mode window 22 pixels taller than kTestContentHeight gives the same.
  return height >= MainWindowPlaces::kContentHeight ? height - MainWindowPlaces::kContentHeight
                                                    : height - MainWindowPlaces::kTestContentHeight;
}

QList<XDo::Window> AppUnderTest::otherVisibleWindows() const {
  QList<XDo::Window> others = XDo::windowsOf(pid(), true);
  others.removeAll(main_);
  return others;
}

XDo::Window AppUnderTest::visibleAlert() const {
  const QList<XDo::Window> visible = XDo::windowsOf(pid(), true);
  for (XDo::Window window : XDo::windowsNamed(kAlertTitle))
    if (visible.contains(window)) return window;
  return 0;
}

QString AppUnderTest::logTail(int lines) const {
  QFile log(logPath_);
  if (!log.open(QIODevice::ReadOnly)) return {};
  QStringList all = QString::fromLocal8Bit(log.readAll()).split(QLatin1Char('\n'));
  // A trailing newline in the log leaves an empty last piece, so asking for 30 gives 29 lines of
  // text and one empty one.
  if (all.size() > lines) all = all.mid(all.size() - lines);
  return all.join(QLatin1Char('\n'));
}
