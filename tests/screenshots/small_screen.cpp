// Saves PNGs of the windows as a screen too small for them shows them: cut to the screen's free area,
// at the top of their content, and scrolled to a control low in them that has taken the focus:
//   small_screen_screenshots OUTPUT_DIR   (offscreen; VANTELO_TEST_SCREEN=1366x768 by default, and
//                                          QT_SCALE_FACTOR=2 for a laptop at ratio 2)
#include "WindowHandlers.h"
#include "MainWindowControls.h"
#include "OffscreenScreens.h"
#include "RecordingPlayer.h"
#include "SampleHistory.h"
#include "Screenshots.h"
#include "app/Menu.h"
#include "app/WindowLinks.h"
#include "controls/DesignLook.h"
#include "controls/WindowPlacement.h"
#include "mainwindow/Window1.h"
#include "progress/ProgressWindow.h"
#include "windows/InfoWindow.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

using Screenshots::settle;

namespace {

// Brings the window up as the application does and saves it, then with the focus on `low`.
void saveBoth(QWidget* window, QWidget* low, const QString& path, const QString& lowName) {
  WindowPlacement::bringToFront(window);
  if (!QTest::qWaitForWindowActive(window)) qWarning("%s: the window did not become active", qPrintable(path));
  settle();
  Screenshots::save(window->grab().toImage(), path + ".png");
  low->setFocus(Qt::TabFocusReason);
  settle();
  Screenshots::save(window->grab().toImage(), path + "-focus-" + lowName + ".png");
}

}  // namespace

int main(int argc, char* argv[]) {
  QTemporaryDir dir;
  if (!useOffscreenScreenFromEnvironment(dir)) return 1;
  QApplication app(argc, argv);
  applyDesignLook();
  Menu::provideToWindows();
  const QString out = Screenshots::outputFolder(argc, argv);

  Window1* main = WindowLinks::mainWindow(RecordingPlayer::factory());
  Screenshots::drawRowsFromSeed(main);
  saveBoth(main, control<QWidget>(main, "BoxMouse"), out + "/small-main-practice", "mouse-tips");
  main->selectRadio(control<QRadioButton>(main, "RadioTest"));
  WindowHandlers::run(main, "ButtonNew_Action");
  saveBoth(main, control<QPushButton>(main, "ButtonCheck"), out + "/small-main-test", "check");

  const QDate today = QDate::currentDate();
  ProgressWindow* progress = ProgressWindow::instance();
  progress->setData(sampleHistory(today, 60, 4), today);
  saveBoth(progress, control<QWidget>(progress, "NoteConfusions"), out + "/small-progress", "notes-confused");

  InfoWindow* instructions = InfoWindow::instance();
  QPushButton* close = nullptr;
  for (QPushButton* button : instructions->findChildren<QPushButton*>())
    if (button->text() == QLatin1String("Close")) close = button;
  if (!close) return 1;
  saveBoth(instructions, close, out + "/small-instructions", "close");
  return 0;
}
