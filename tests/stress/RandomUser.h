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
// sounds. The main window is never closed and Quit is never chosen.
class RandomUser {
 public:
  RandomUser(unsigned seed, Window1* main, RecordingPlayer* player);

  // Runs `actions` actions; an empty text when every check held, else what broke, where and how.
  QString run(int actions);

  // The actions taken so far, one line each (the last few are kept).
  const QStringList& recentActions() const { return recent_; }

 private:
  void act();
  QString brokenInvariant() const;

  void clickOrDrag();
  void choosePopupItem();
  void moveSlider();
  void pressKey();
  void statsWithChord();
  void menuCommand();
  void closeAuxiliaryWindow();
  void switchMode();
  void wait();

  QWidget* randomWindow();
  QWidget* randomControl(QWidget* window);
  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  void note(const QString& action);

  std::mt19937 rng_;
  unsigned seed_;
  Window1* main_;
  RecordingPlayer* player_;
  QStringList recent_;
  int done_ = 0;
};
