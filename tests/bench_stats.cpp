// What the statistics window costs the user: the time to paint its four graphs with 30 entries and
// every option on, and the time from pressing Stats to the window on screen with its graphs drawn.
// Run under Xvfb (or QT_QPA_PLATFORM=offscreen):   bench_stats [repeats]
#include "BenchTable.h"
#include "MainWindowControls.h"
#include "RecordingPlayer.h"
#include "StatsWindowControls.h"
#include "app/StatisticsLink.h"
#include "controls/AutoButton.h"
#include "controls/DesignLook.h"
#include "mainwindow/Window1.h"
#include "stats/GraphCanvas.h"
#include "stats/GraphWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Sorts a copy and takes the element at size/2, so an even count gives the upper of the two middle
// values (four times give index 2); it needs at least one value, which the repeat floor of 3
// ensures.
double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Counts the graphs' paints, wherever they come from.
struct GraphPaints : QObject {
  // Reset to zero by statsPressToScreen before each press, then raised by every paint a
  // GraphCanvas receives.
  int count = 0;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && qobject_cast<GraphCanvas*>(watched)) ++count;
    // Returning false lets each paint go on to the graph as usual.
    return false;
  }
};

void allOptionsOn(GraphWindow* w, bool straight) {
  radioGridSize(w, 0)->setChecked(true);
  control<QCheckBox>(w, "CheckTicks")->setChecked(true);
  control<QCheckBox>(w, "CheckColor")->setChecked(true);
  control<QCheckBox>(w, "CheckShadow")->setChecked(true);
  // Only the line shape varies, so the curved and straight timings share every other setting.
  control<QCheckBox>(w, "CheckStraight")->setChecked(straight);
}

// Milliseconds to repaint the four graphs on screen, the window's backdrop beneath them included.
double paintOnScreen(GraphWindow* w, int repeats) {
  std::vector<double> times;
  ::GraphCanvas* const graphs[] = {graphCanvas(w, 0), graphCanvas(w, 1), graphCanvas(w, 2), graphCanvas(w, 3)};
  QElapsedTimer clock;
  for (int i = 0; i < repeats; ++i) {
    clock.start();
    // repaint() paints at once instead of queuing the way update() does, so the clock covers the
    // drawing.
    for (::GraphCanvas* graph : graphs) graph->repaint();
    times.push_back(clock.nsecsElapsed() / 1e6);
  }
  return median(times);
}

// Milliseconds to draw the four graphs alone into images.
double paintAlone(GraphWindow* w, int repeats) {
  std::vector<double> times;
  // One image serves all four graphs; each QPainter ends with its loop pass, before the next one
  // opens on the same image.
  QImage image(630, 120, QImage::Format_ARGB32_Premultiplied);
  QElapsedTimer clock;
  for (int i = 0; i < repeats; ++i) {
    clock.start();
    for (int k = 0; k < 4; ++k) {
      QPainter g(&image);
      // Draws graph k with no widget or backdrop, so the gap to paintOnScreen is what painting on
      // screen adds.
      w->GraphCanvas_Paint(k, g);
    }
    times.push_back(clock.nsecsElapsed() / 1e6);
  }
  return median(times);
}

// Milliseconds from the press of Stats to the window exposed with its four graphs painted.
double statsPressToScreen(Window1* main, GraphPaints& paints) {
  paints.count = 0;
  AutoButton* stats = control<AutoButton>(main, "PushStats");
  QElapsedTimer clock;
  clock.start();
  // The clock starts before the emit, so the time covers building the window as well as showing
  // it.
  emit stats->action();
  // The loop below reads w's handle, so this relies on the action having made the window before
  // emit returns.
  GraphWindow* w = GraphWindow::existing();
  // Four paints means one per graph; after 5 s the wait ends anyway and about 5000 ms is returned.
  while (!(w->windowHandle() && w->windowHandle()->isExposed() && paints.count >= 4) && clock.elapsed() < 5000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  return clock.nsecsElapsed() / 1e6;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  applyDesignLook();
  // At least 3 repeats, 200 when none is given.
  const int repeats = argc > 1 ? std::max(3, atoi(argv[1])) : 200;

  Window1* main = Window1::instance(RecordingPlayer::factory());
  StatisticsLink::connect(main);
  main->show();
  if (!QTest::qWaitForWindowExposed(main)) std::fprintf(stderr, "the main window did not come on screen\n");
  main->selectRadio(control<QRadioButton>(main, "RadioTest"));
  control<QPushButton>(main, "ButtonNew")->click();
  control<QPushButton>(main, "ButtonCheck")->click();
  // A new row checked in test mode, then FillGraph, gives the graphs entries before the window
  // first opens.
  main->statisticsSeries().FillGraph();

  GraphPaints paints;
  app.installEventFilter(&paints);
  const double cold = statsPressToScreen(main, paints);
  std::vector<double> warm;
  // At most 30 reopenings: 200 repeats give 30, 5 give 5.
  for (int i = 0; i < std::min(repeats, 30); ++i) {
    GraphWindow::existing()->close();
    // Events run until the window is gone, so the next press makes a new one; after 1000 passes
    // the loop goes on regardless.
    for (int guard = 0; GraphWindow::existing() && guard < 1000; ++guard) QCoreApplication::processEvents();
    warm.push_back(statsPressToScreen(main, paints));
  }

  // The window from the last press stays open for the paint timings.
  GraphWindow* w = GraphWindow::existing();
  std::printf("statistics window, 30 entries, platform %s\n", qPrintable(QGuiApplication::platformName()));
  std::printf("  Stats pressed to window on screen, first time   %7.2f ms\n", cold);
  std::printf("  Stats pressed to window on screen, again        %7.2f ms (median of %zu)\n", median(warm), warm.size());
  BenchTable::row("Stats pressed to its window on screen, first / again",
                  QStringLiteral("%1 / %2 ms").arg(cold, 0, 'f', 2).arg(median(warm), 0, 'f', 2));
  for (bool straight : {false, true}) {
    allOptionsOn(w, straight);
    // Lets the repaints the option changes asked for finish before the clock starts.
    QCoreApplication::processEvents();
    const double onScreen = paintOnScreen(w, repeats);
    const double alone = paintAlone(w, repeats);
    std::printf("  four graphs, every option on, %s lines:\n", straight ? "straight" : "curved  ");
    std::printf("    repainted on screen                          %7.3f ms (median of %d)\n", onScreen, repeats);
    std::printf("    drawn alone                                  %7.3f ms\n", alone);
    BenchTable::row(QStringLiteral("paint of the four graphs, 30 entries, %1 lines: on screen / alone")
                        .arg(straight ? "straight" : "curved"),
                    QStringLiteral("%1 / %2 ms").arg(onScreen, 0, 'f', 3).arg(alone, 0, 'f', 3));
  }
  delete w;
  delete main;
  return 0;
}
