// Saves a PNG of the menu, the mouse tips and every auxiliary window, for looking at them:
//   window_screenshots OUTPUT_DIR   (run under Xvfb or with QT_QPA_PLATFORM=offscreen)
#include "MainWindowControls.h"
#include "RecordingPlayer.h"
#include "Screenshots.h"
#include "app/Menu.h"
#include "app/WindowLinks.h"
#include "controls/DesignLook.h"
#include "mainwindow/Window1.h"
#include "windows/AlertWindow.h"
#include "windows/AquaAboutBox.h"
#include "windows/InfoWindow.h"
#include "windows/License.h"

#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QSlider>
#include <QTabWidget>
#include <QToolTip>

using Screenshots::save;
using Screenshots::settle;

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationVersion(QStringLiteral("1.0.0"));
  applyDesignLook();
  Menu::provideToWindows();
  const QString out = Screenshots::outputFolder(argc, argv);

  Window1* main = WindowLinks::mainWindow(RecordingPlayer::factory());
  Screenshots::drawRowsFromSeed(main);
  save(main, out + "/menu-main-window.png");
  auto* help = main->FileMenu()->menu();
  help->popup(main->mapToGlobal(QPoint(0, 20)));
  save(help, out + "/menu-help-tips-off.png");
  help->hide();
  control<QCheckBox>(main, "BoxMouse")->setChecked(true);
  help->popup(main->mapToGlobal(QPoint(0, 20)));
  save(help, out + "/menu-help-tips-on.png");
  help->hide();
  QSlider* range = control<QSlider>(main, "SliderRange");
  QToolTip::showText(range->mapToGlobal(QPoint(10, 10)), range->toolTip(), range);
  settle();
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->inherits("QTipLabel") && top->isVisible()) save(top, out + "/tip-range.png");
  QToolTip::hideText();

  save(AquaAboutBox::instance(), out + "/about.png");
  save(AlertWindow::instance(), out + "/alert.png");
  save(License::instance(), out + "/license.png");
  InfoWindow* info = InfoWindow::instance();
  auto* tabs = control<QTabWidget>(info, "TabPanel1");
  for (int page = 0; page < tabs->count(); ++page) {
    tabs->setCurrentIndex(page);
    save(info, out + QStringLiteral("/instructions-%1.png").arg(page + 1));
  }
  return 0;
}
