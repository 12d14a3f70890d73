// The checks from outside after an episode, and what brings the desktop to a known state first.
#include "DesktopRandomUser.h"

#include "SinkSilence.h"

void DesktopRandomUser::releaseEverything() {
  if (buttonHeld_) XDo::release();
  buttonHeld_ = false;
}

void DesktopRandomUser::answerAlert() {
  const XDo::Window alert = app_.visibleAlert();
  if (!alert) return;
  XDo::activate(alert);
  waitForActive(alert, 2000);
  XDo::key(QStringLiteral("Return"));
  for (int i = 0; i < kAnswerMs / 100 && app_.visibleAlert(); ++i) sleep(100);
}

bool DesktopRandomUser::waitForActive(XDo::Window window, int timeoutMs) {
  for (int waited = 0; waited < timeoutMs; waited += 50) {
    if (XDo::activeWindow() == window) return true;
    sleep(50);
  }
  return false;
}

QString DesktopRandomUser::settle() {
  // Every button and key let go, the main window back on screen (a minimised window takes its
  // pop-ups and its alert with it, and they come back with it), the menu and pop-ups closed, the
  // alert answered, and the main window in front.
  releaseEverything();
  restoreMainWindow();
  answerAlert();
  XDo::key(QStringLiteral("Escape"));
  XDo::key(QStringLiteral("Escape"));
  answerAlert();
  if (app_.visibleAlert()) return QStringLiteral("the alert does not close with Return");
  restoreMainWindow();
  if (!waitForActive(app_.mainWindow(), kAnswerMs))
    return QStringLiteral("the main window does not come to the front (%1)").arg(XDo::properties(app_.mainWindow()).simplified());
  if (XDo::isMinimised(app_.mainWindow())) return QStringLiteral("the main window stays minimised");
  return {};
}

QString DesktopRandomUser::checkAfterEpisode() {
  note(QStringLiteral("let go of everything, press Stop and listen"));
  if (!app_.running()) return QStringLiteral("the application ended by itself (%1)").arg(app_.howItEnded());
  if (const QString failed = settle(); !failed.isEmpty()) return failed;
  content_ = app_.content();
  XDo::click(screenPoint(pointIn(MainWindowPlaces::named(QStringLiteral("ButtonStop")))));
  ++silenceChecks_;
  QString error;
  const SinkSilence::Heard heard = SinkSilence::waitForSilence(options_.monitor, kReleaseTailMs, &error);
  if (!error.isEmpty()) return error;
  if (!heard.silent)
    return QStringLiteral("a note sounds with every button and key let go and Stop pressed: %1").arg(heard.describe());
  if (const QString failed = menuOpensAndCloses(); !failed.isEmpty())
    return QStringLiteral("the main window does not answer: %1").arg(failed);
  if (!app_.running()) return QStringLiteral("the application ended by itself (%1)").arg(app_.howItEnded());
  return {};
}

QString DesktopRandomUser::menuOpensAndCloses() {
  const QList<XDo::Window> before = app_.otherVisibleWindows();
  const auto menuShown = [this, &before] {
    for (XDo::Window window : app_.otherVisibleWindows())
      if (!before.contains(window)) {
        // The Help menu drops from the menu bar near the window's left edge, after Progress.
        const QRect menu = XDo::geometry(window);
        if (qAbs(menu.top() - content_.top()) < 10 && menu.left() - content_.left() > -10 &&
            menu.left() - content_.left() < 200) {
          helpLeft_ = menu.left() - content_.left();
          return true;
        }
      }
    return false;
  };
  const auto waitFor = [this, &menuShown](bool shown) {
    for (int waited = 0; waited < kAnswerMs; waited += 100) {
      if (menuShown() == shown) return true;
      sleep(100);
    }
    return false;
  };
  XDo::key(QStringLiteral("alt+h"));
  if (!waitFor(true)) {
    // Whether the window answers the mouse tells a lost shortcut from a window that hangs.
    XDo::click(helpTitle());
    const bool byMouse = waitFor(true);
    // What is on the screen now, before Escape changes it.
    QString windows;
    for (XDo::Window window : XDo::windowsOf(app_.pid(), false)) windows += QStringLiteral("\n    ") + XDo::describe(window);
    if (!options_.artifacts.isEmpty())
      XDo::saveScreen(QStringLiteral("%1/seed-%2-menu.png").arg(options_.artifacts).arg(options_.seed));
    XDo::key(QStringLiteral("Escape"));
    return QStringLiteral("%1 (Help expected at %2,%3; active window %4, focus %5; the windows then:%6)")
        .arg(byMouse ? QStringLiteral("Alt+H opens no Help menu, a click on Help does")
                     : QStringLiteral("neither Alt+H nor a click on Help opens the Help menu"))
        .arg(helpTitle().x())
        .arg(helpTitle().y())
        .arg(XDo::activeWindow())
        .arg(XDo::focusWindow())
        .arg(windows);
  }
  XDo::key(QStringLiteral("Escape"));
  if (!waitFor(false)) return QStringLiteral("Escape does not close the Help menu");
  return {};
}

QString DesktopRandomUser::whatKeptQuit() const {
  // A modal alert takes the key for itself, as does an open pop-up list; a minimised window gets none.
  if (app_.visibleAlert()) return QStringLiteral("the alert was open");
  if (XDo::isMinimised(app_.mainWindow())) return QStringLiteral("the main window was minimised");
  const XDo::Window active = XDo::activeWindow();
  if (active != app_.mainWindow()) return QStringLiteral("the active window was %1").arg(XDo::describe(active));
  if (!app_.otherVisibleWindows().isEmpty()) return QStringLiteral("another of its windows was showing");
  return QStringLiteral("nothing seen in the way");
}

QString DesktopRandomUser::checkAfterQuit() {
  releaseEverything();
  if (!app_.waitForExit(kFirstQuitMs)) {
    // The command went where it could not quit (the focus in a pop-up, on the desktop while the
    // window was minimised): it is given again from the main window, which must then quit.
    ++quitsRepeated_;
    note(QStringLiteral("still running (%1): quit again by Ctrl+Q from the main window").arg(whatKeptQuit()));
    if (const QString failed = settle(); !failed.isEmpty()) return failed;
    XDo::key(QStringLiteral("ctrl+q"));
    if (!app_.waitForExit(kQuitMs)) return QStringLiteral("the application did not quit within %1 ms").arg(kQuitMs);
  }
  if (app_.howItEnded() != QStringLiteral("exit code 0"))
    return QStringLiteral("the application quit with %1").arg(app_.howItEnded());
  return {};
}

