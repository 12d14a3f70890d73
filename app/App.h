#pragma once

#include "app/StartupScreen.h"
#include "platform/NoticeBoard.h"
#include "sound/NotePlayer.h"

#include <QApplication>
#include <QPointer>

// The application: shows the splash, builds the main window out of sight, hands over, and quits
// when the main window closes, at Quit, or when the session ends it (SIGTERM, SIGINT, SIGHUP).
class App : public QApplication {
  Q_OBJECT
 public:
  App(int& argc, char** argv);

  // Runs the event loop from the splash screen to the end; returns the exit code.
  int run();

  // The start-up on an existing application object (tests use a shorter splash and their own
  // player): draws the splash at once and schedules the main window's creation, its notes played
  // through a player from `makePlayer` (FluidSynth's when empty).
  static StartupScreen* startUp(int splashMs = StartupScreen::kSplashMs, NotePlayerFactory makePlayer = {});

  // Creates the main window and hides it.
  static void Open(const NotePlayerFactory& makePlayer = {});

  // Shows the problems reported so far to the board in use (no sound, missing pictures) in one
  // message box.
  static void showNotices();

  // Every event passes here: an error that no handler caught stops the music, is shown to the user
  // with its whole message, and ends the application.
  bool notify(QObject* receiver, QEvent* event) override;

 protected:
  // Quitting first settles the checks not yet saved, once (closing the windows may ask to quit again).
  bool event(QEvent* event) override;

 private:
  // Brings an earlier version's history at `path` up to date while the splash goes on being drawn.
  static void bringUpToDate(const QString& path);
  void fail(const QString& message);
  static void reportFatal(const QString& message);

  NoticeBoard notices_;  // where the run's problems are reported, from the start to the end
  bool failing_ = false;
  bool settled_ = false;
};
