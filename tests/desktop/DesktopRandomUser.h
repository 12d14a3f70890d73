#pragma once

#include "AppUnderTest.h"
#include "MainWindowPlaces.h"

#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QStringList>

#include <random>

// A person at the desktop, from a seed: clicks, drags and holds on every control of the main
// window with real X input, types answers, opens the Help menu, uses the Progress menu (shows the
// history, exports it into the artifacts folder or cancels, asks to forget it and cancels), raises
// the alert, minimises and restores, closes windows and quits. The actions come in episodes; after each, with every button
// and key let go and Stop pressed, it checks from outside that the application still runs, that
// its main window answers and that nothing sounds any more at the sound server's sink. An episode
// that quits checks that the application ended cleanly, and the next episode starts it again.
// The actions and their pauses come from the seed alone, never from the clock.
class DesktopRandomUser {
 public:
  struct Options {
    unsigned seed = 1;
    int actions = 400;
    qint64 budgetMs = 120000;  // no episode starts after this
    QString monitor = QStringLiteral("bench.monitor");
    QString artifacts;         // the action log and the screen of a failure go here
  };

  DesktopRandomUser(const Options& options, AppUnderTest& app);

  // Runs episodes until the actions are done or the time is up; an empty text when every check
  // held, else what failed, with the seed and the last actions.
  QString run();
  // How far the run reached, one line.
  QString reach() const;

 private:
  static constexpr int kFirstQuitMs = 5000;
  static constexpr int kQuitMs = 20000;
  static constexpr int kAnswerMs = 10000;      // for a window to come, go or take the focus
  static constexpr int kReleaseTailMs = 5000;  // the release and reverberation of a let-go note

  // Each returns false when it asked the application to quit.
  bool act();
  void clickPlace();
  void exerciseButton();
  bool hold();
  void drag();
  void typeAnswer();
  void menu();
  void progressMenu();
  void raiseAlert();
  void minimiseAndRestore();
  void pressKey();
  void statsWithChord();
  void instrumentList();
  void otherWindow();
  void pause();
  bool quit();

  QString startEpisode();
  void chooseSustainedInstrument();
  bool listShown();
  QString checkAfterEpisode();
  QString checkAfterQuit();
  // What kept the first quit command from the main window, for the action log.
  QString whatKeptQuit() const;
  QString settle();
  void releaseEverything();
  void answerAlert();
  void restoreMainWindow();
  bool waitForActive(XDo::Window window, int timeoutMs);
  QString menuOpensAndCloses();
  // A window of the application that was not among `before`, once it shows; 0 if none comes.
  XDo::Window newWindow(const QList<XDo::Window>& before, int timeoutMs);

  QPoint screenPoint(QPoint contentPoint) const { return content_.topLeft() + contentPoint; }
  QPoint pointIn(const MainWindowPlace& place);
  const MainWindowPlace& randomPlace(MainWindowPlace::Kind kind);
  const MainWindowPlace& anyPlace();
  // The Help title, after Progress on the menu bar: where the Help menu was last seen to drop from.
  QPoint helpTitle() const;
  void sleep(int ms);
  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  void note(const QString& action);
  QString failure(const QString& what);

  Options options_;
  AppUnderTest& app_;
  std::mt19937 rng_;
  QElapsedTimer clock_;
  QFile actionLog_;
  QRect content_;  // the main window's content on screen
  QStringList recent_;
  bool buttonHeld_ = false;
  bool minimised_ = false;
  bool listenNow_ = false;  // the episode ends after this action
  int helpLeft_ = 80;        // the Help menu's left edge from the content's, as last seen

  int actions_ = 0, episodes_ = 0, menusOpened_ = 0, holds_ = 0, holdsInterrupted_ = 0, answersTyped_ = 0;
  int minimisations_ = 0, restorations_ = 0, alertsSeen_ = 0, quits_ = 0, quitsRepeated_ = 0, silenceChecks_ = 0;
  int windowsClosed_ = 0, progressCommands_ = 0, exportsWritten_ = 0;
};
