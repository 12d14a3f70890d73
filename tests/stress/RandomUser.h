#pragma once

#include <QString>
#include <QStringList>

#include <random>

class QWidget;
class RecordingPlayer;
class Window1;

// A user who clicks, drags, types and chooses at random in every window of the application, from a
// seed, and checks after every action that the application is still sound: the interval tally, the
// answer row, the playback buttons and the sequencer agree; the results series stays in its slots;
// the statistics window and its flag agree; and with no button held and nothing playing, no note
// sounds. The main window is never closed and Quit is never chosen. The Progress menu's commands
// come up too: its history is the one the application's link has open (a test opens it in a
// temporary folder), and an export goes to a temporary folder of the run's own.
//
// Time passes on a clock of the run's own: the player's clock and the window's clock move only when
// the user waits (for as long as the seed says), and the playback timers fire at their moments on it,
// so that a seed plays the same rows at the same moments, and replays exactly, however fast or
// loaded the machine is.
class RandomUser {
 public:
  RandomUser(unsigned seed, Window1* main, RecordingPlayer* player);

  // Runs `actions` actions; an empty text when every check held, else what broke, where and how.
  QString run(int actions);

  // The actions taken so far, one line each (the last few are kept).
  const QStringList& recentActions() const { return recent_; }

  // How far the actions reached: rows started and ended, checks, windows and alerts seen.
  QString reach() const;

  // Every action, each with the window's playback and the player's calls after it: two runs of a
  // seed that went the same way give the same.
  const QStringList& trace() const { return trace_; }

 private:
  void act();
  QString brokenInvariant() const;

  void exerciseButton();
  void clickOrDrag();
  void choosePopupItem();
  void moveSlider();
  void pressKey();
  void statsWithChord();
  void menuCommand();
  void closeAuxiliaryWindow();
  void switchMode();
  void wait();
  void listenToTheEnd();
  // Moves the run's clock on by `ms`, running each playback timer that falls due on the way.
  void passTime(int ms);
  void traceState();

  QWidget* randomWindow();
  QWidget* randomControl(QWidget* window);
  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  void note(const QString& action);

  std::mt19937 rng_;
  unsigned seed_;
  Window1* main_;
  RecordingPlayer* player_;
  QString exportFolder_;  // the run's own, for exports
  QString exportTo_;     // the file the next export is given, empty to cancel it
  QString boxAnswer_;    // the button the next message box is answered with, "Escape" for the key
  QStringList recent_;
  QStringList trace_;
  qint64 startMs_ = 0;  // the player's clock when the run began
  int done_ = 0;
  int plays_ = 0, rowsEnded_ = 0, checks_ = 0, statsOpened_ = 0, alerts_ = 0, progressCommands_ = 0;
};
