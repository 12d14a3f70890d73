// Saves PNGs of the statistics window with the demonstration series, once per drawing option that
// changes the look, and with the mouse read-out showing:
//   stats_screenshots OUTPUT_DIR   (run under Xvfb or with QT_QPA_PLATFORM=offscreen)
#include "OffscreenScreens.h"
#include "Screenshots.h"
#include "StatsWindowControls.h"
#include "controls/DesignLook.h"
#include "stats/GraphCanvas.h"
#include "stats/GraphWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QTemporaryDir>

#include <functional>

namespace {

// A fresh window over the series, set up by `prepare`, saved, and closed again.
void shot(ResultsSeries& results, const QString& path, const std::function<void(GraphWindow*)>& prepare) {
  GraphWindow* window = GraphWindow::instance(results);
  prepare(window);
  window->bringUp();
  Screenshots::save(window, path);
  delete window;
}

}  // namespace

int main(int argc, char* argv[]) {
  QTemporaryDir screens;
  useLargeOffscreenScreen(screens);  // each window whole, as large screens show it
  QApplication app(argc, argv);
  applyDesignLook();
  const QString out = Screenshots::outputFolder(argc, argv);

  ResultsSeries results;
  shot(results, out + "/stats-empty.png", [](GraphWindow*) {});
  results.FillGraph();
  shot(results, out + "/stats-demo.png", [](GraphWindow*) {});
  shot(results, out + "/stats-color-off.png", [](GraphWindow* w) { control<QCheckBox>(w, "CheckColor")->setChecked(false); });
  shot(results, out + "/stats-shadow-off.png", [](GraphWindow* w) { control<QCheckBox>(w, "CheckShadow")->setChecked(false); });
  shot(results, out + "/stats-ticks-on.png", [](GraphWindow* w) { control<QCheckBox>(w, "CheckTicks")->setChecked(true); });
  shot(results, out + "/stats-straight-on.png", [](GraphWindow* w) { control<QCheckBox>(w, "CheckStraight")->setChecked(true); });
  shot(results, out + "/stats-grid-off.png", [](GraphWindow* w) { radioGridSize(w, 4)->setChecked(true); });
  shot(results, out + "/stats-grid-10.png", [](GraphWindow* w) { radioGridSize(w, 0)->setChecked(true); });
  shot(results, out + "/stats-grid-33.png", [](GraphWindow* w) { radioGridSize(w, 2)->setChecked(true); });
  shot(results, out + "/stats-readout-score.png", [](GraphWindow* w) { w->GraphCanvas_MouseMove(0, 85, 50); });
  shot(results, out + "/stats-readout-beyond-ten-minutes.png", [](GraphWindow* w) { w->GraphCanvas_MouseMove(1, 30, 50); });
  shot(results, out + "/stats-readout-right-edge.png", [](GraphWindow* w) { w->GraphCanvas_MouseMove(3, 615, 50); });
  shot(results, out + "/stats-all-options.png", [](GraphWindow* w) {
    control<QCheckBox>(w, "CheckTicks")->setChecked(true);
    control<QCheckBox>(w, "CheckStraight")->setChecked(true);
    radioGridSize(w, 0)->setChecked(true);
  });
  return 0;
}
