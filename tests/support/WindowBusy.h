#pragma once

#include <QObject>
#include <QTimer>

class QScrollBar;
class Window1;

// Keeps a shown main window busy as a user does, for the sound benchmarks: the instrument list's
// scroll bar dragged up and down with mouse events, and the statistics window opened and closed
// over and over (StatisticsLink connects it). Stops when it goes, with the button released and the
// statistics window closed.
class WindowBusy : public QObject {
 public:
  explicit WindowBusy(Window1* w);
  ~WindowBusy() override;

  // What it has done so far: "the list scrolled 530 times, the statistics window opened 25 times".
  QString describe() const;

 private:
  void dragStep();
  void toggleStatistics();

  Window1* w_;
  QScrollBar* bar_;  // the instrument list's
  QTimer drag_, statistics_;
  bool pressed_ = false;
  int y_ = 0, step_ = 4, moves_ = 0;
  int scrolls_ = 0, opens_ = 0;
};
