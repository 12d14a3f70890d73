#include "app/StatisticsLink.h"

#include "mainwindow/Window1.h"
#include "stats/GraphWindow.h"
#include "windows/InfoWindow.h"

#include <QPointer>

namespace StatisticsLink {

namespace {
// The statistics window of the main window's series, made when there is none.
GraphWindow* statisticsWindow(Window1* main) {
  return GraphWindow::instance(main->statisticsSeries(), [main](GraphWindow* stats) {
    QObject::connect(stats, &GraphWindow::opened, main, [main, stats] {
      main->setStatsOpen(true);
      if (main->mouseTipsOn()) stats->setMouseTips(true);
    });
    QObject::connect(stats, &GraphWindow::instructionsRequested, stats,
                     [](int page) { InfoWindow::showPage(page); });
    QObject::connect(stats, &GraphWindow::closed, main, [main] { main->setStatsOpen(false); });
  });
}
}  // namespace

void connect(Window1* main) {
  QObject::connect(main, &Window1::statisticsDemoRequested, main, [main] { statisticsWindow(main)->FillGraph(); });
  QObject::connect(main, &Window1::statisticsEmptyRequested, main, [main] { statisticsWindow(main)->EmptyGraph(); });
  QObject::connect(main, &Window1::statisticsWindowRequested, main, [main] { statisticsWindow(main)->bringUp(); });
  QObject::connect(main, &Window1::resultsChanged, main, [] {
    if (GraphWindow* stats = GraphWindow::existing()) stats->repaintGraphs();
  });
  QObject::connect(main, &Window1::statisticsWindowMustClose, main, [] {
    if (GraphWindow* stats = GraphWindow::existing()) stats->close();
  });
  QObject::connect(main, &Window1::statisticsTipsChanged, main, [](bool on) {
    if (GraphWindow* stats = GraphWindow::existing()) stats->setMouseTips(on);
  });
  // The window reads the main window's series, so it goes first, without reporting back to a
  // main window that is already being taken down.
  QObject::connect(main, &QObject::destroyed, [main] {
    GraphWindow* stats = GraphWindow::existing();
    if (!stats) return;
    QObject::disconnect(stats, nullptr, main, nullptr);
    delete stats;
  });
}

}  // namespace StatisticsLink
