#pragma once

#include "sound/NotePlayer.h"

#include <QElapsedTimer>
#include <QWidget>

class QTimer;

// The splash window shown while the main window is built out of sight. It hands over to the main
// window when SplashTimer fires or at a mouse press, whichever comes first, and only once. On a
// screen too small for it the splash is drawn smaller, whole: it holds nothing to reach.
class StartupScreen : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kSplashMs = 4000;
  static constexpr QSize kDesignedSize{736, 534};
  // How often a splash kept up by start-up's work looks whether it is done.
  static constexpr int kBusyLookMs = 100;
  // The main window it hands over to is made, if need be, playing through a player from `makePlayer`
  // (FluidSynth's when empty), as start-up makes it.
  explicit StartupScreen(int splashMs = kSplashMs, NotePlayerFactory makePlayer = {});

  QTimer* SplashTimer = nullptr;

  // The splash timer's handler: hands over once the splash has been up for its whole time. A timer
  // that fires early (a coarse system timer may) waits out the rest.
  void SplashTimer_Action();

  // A line under the picture's staff saying what start-up is busy with; none when empty. While there
  // is one, the splash does not hand over.
  void setNote(const QString& note);
  QString note() const { return note_; }

 signals:
  void handedOver();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void handOver();

  QElapsedTimer shown_;
  int splashMs_;
  bool handedOver_ = false;
  QString note_;
  NotePlayerFactory makePlayer_;
};
