#pragma once

#include "XDo.h"

#include <QPoint>
#include <QProcess>
#include <QString>

// The built application as a separate process on the desktop: started, found on screen, watched
// and, at the end, stopped. Its output goes to a log file, for the report of a failure.
class AppUnderTest {
 public:
  AppUnderTest(QString executable, QString logPath);
  ~AppUnderTest();

  // Starts the application, presses its splash away and waits for the main window on screen.
  // False, with the reason in error(), when the window did not come within `timeoutMs`.
  bool start(int timeoutMs);
  bool running() const { return process_.state() != QProcess::NotRunning; }
  // Waits for the process to end by itself; false when it still runs after `timeoutMs`.
  bool waitForExit(int timeoutMs);
  // How the process ended: "exit code N" or "crashed".
  QString howItEnded() const;
  void stop();

  qint64 pid() const { return process_.processId(); }
  XDo::Window mainWindow() const { return main_; }
  // The main window's content (under the menu bar) in screen coordinates, read afresh; empty when
  // the window cannot be read.
  QRect content() const;
  // The height of the menu bar above the content.
  int menuBarHeight() const;
  // The application's visible windows other than the main window.
  QList<XDo::Window> otherVisibleWindows() const;
  // The alert, when it is on screen.
  XDo::Window visibleAlert() const;

  QString error() const { return error_; }
  QString logTail(int lines) const;
  int starts() const { return starts_; }

 private:
  XDo::Window findMainWindow() const;

  QString executable_;
  QString logPath_;
  QProcess process_;
  XDo::Window main_ = 0;
  QString error_;
  int starts_ = 0;
};
