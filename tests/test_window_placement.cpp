// Where windows open: whole on the free area of their screen, centred over the window that opens
// them. Runs on two offscreen screens of its own: a laptop's 1366 x 768 and, to its right, a
// netbook's 1024 x 600, smaller than several windows.
#include "AuxiliaryWindows.h"
#include "OffscreenScreens.h"
#include "WindowFixture.h"
#include "app/App.h"
#include "app/Menu.h"
#include "app/WindowLinks.h"
#include "controls/WindowFit.h"
#include "controls/WindowPlacement.h"
#include "stats/GraphWindow.h"
#include "windows/AlertWindow.h"
#include "windows/AquaAboutBox.h"
#include "windows/InfoWindow.h"
#include "windows/License.h"

#include <QApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

const QRect kLaptop(0, 0, 1366, 768);
const QRect kNetbook(1366, 0, 1024, 600);

enum class Command { Stats, About, Licence, Instructions, Alert };

QScreen* screenWith(QRect geometry) {
  for (QScreen* screen : QGuiApplication::screens())
    if (screen->geometry() == geometry) return screen;
  return nullptr;
}

// Runs the main window's command and returns the window it shows; the modal alert is looked at
// while it waits, then closed.
QWidget* run(Command command, Window1* w, QRect* alertFrame) {
  switch (command) {
    case Command::Stats: emit w->statisticsWindowRequested(); return GraphWindow::existing();
    case Command::About: w->AboutZORV_Action(); return AquaAboutBox::existing();
    case Command::Licence: w->ZORVLic_Action(); return License::existing();
    case Command::Instructions: w->Instructionsmenu_Action(); return InfoWindow::existing();
    case Command::Alert: break;
  }
  QTimer::singleShot(0, [alertFrame] {
    if (AlertWindow* alert = AlertWindow::existing()) {
      *alertFrame = alert->frameGeometry();
      alert->accept();
    }
  });
  QTimer::singleShot(5000, [] {  // a fault must fail the test, not hang it
    if (AlertWindow* alert = AlertWindow::existing()) alert->reject();
  });
  AlertWindow::showModal();
  return nullptr;
}

}  // namespace

class WindowPlacementTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void cleanup();
  void fitInside_data();
  void fitInside();
  void fittedSize_data();
  void fittedSize();
  void mainWindowOpensInTheMiddleOfTheScreen();
  void windowsOpenOverTheirOpenerOnItsScreen_data();
  void windowsOpenOverTheirOpenerOnItsScreen();

 private:
  std::unique_ptr<WindowFixture> fixture_;
};

void WindowPlacementTest::initTestCase() {
  Menu::provideToWindows();
  QVERIFY(screenWith(kLaptop) && screenWith(kNetbook));
}

void WindowPlacementTest::cleanup() {
  closeAuxiliaryWindows();
  fixture_.reset();
  delete Window1::existing();
}

void WindowPlacementTest::fitInside_data() {
  QTest::addColumn<QRect>("frame");
  QTest::addColumn<QRect>("available");
  QTest::addColumn<QPoint>("placed");
  const QRect large(0, 0, 1280, 1024);
  const QRect underPanel(0, 28, 1366, 740);  // a laptop with a panel along the top
  QTest::newRow("inside: kept") << QRect(294, 192, 690, 664) << large << QPoint(294, 192);
  QTest::newRow("touching every edge: kept") << QRect(0, 0, 1280, 1024) << large << QPoint(0, 0);
  QTest::newRow("across the bottom: lifted") << QRect(294, 400, 690, 664) << large << QPoint(294, 360);
  QTest::newRow("across right and bottom") << QRect(900, 500, 744, 665) << QRect(0, 0, 1366, 768) << QPoint(622, 103);
  QTest::newRow("under the panel: lowered") << QRect(100, 0, 736, 705) << underPanel << QPoint(100, 28);
  QTest::newRow("above and left of the area") << QRect(-20, -5, 284, 355) << underPanel << QPoint(0, 28);
  QTest::newRow("taller than the area: its top shown") << QRect(50, 40, 751, 709) << QRect(0, 0, 800, 600)
                                                       << QPoint(49, 0);
  QTest::newRow("wider than the area: its left shown") << QRect(10, 100, 1100, 400) << QRect(0, 0, 1024, 600)
                                                       << QPoint(0, 100);
  QTest::newRow("larger than the area: its top-left corner shown")
      << QRect(-300, 500, 1200, 800) << QRect(0, 0, 1024, 600) << QPoint(0, 0);
  QTest::newRow("on a screen to the right") << QRect(2000, 300, 690, 664) << kNetbook << QPoint(1700, 0);
}

void WindowPlacementTest::fitInside() {
  QFETCH(QRect, frame);
  QFETCH(QRect, available);
  QFETCH(QPoint, placed);
  QCOMPARE(WindowPlacement::fitInside(frame, available), QRect(placed, frame.size()));
}

void WindowPlacementTest::fittedSize_data() {
  QTest::addColumn<QSize>("designed");
  QTest::addColumn<QSize>("room");
  QTest::addColumn<QSize>("fitted");
  const int bar = 14;  // the scroll bars' thickness
  const QSize main(751, 699);
  QTest::newRow("fits: designed size") << main << QSize(1362, 764) << main;
  QTest::newRow("fits exactly") << main << main << main;
  QTest::newRow("too high: cut, wider by the side bar") << main << QSize(1020, 596) << QSize(751 + bar, 596);
  QTest::newRow("too wide: cut, higher by the bottom bar") << QSize(1100, 400) << QSize(1020, 596) << QSize(1020, 400 + bar);
  QTest::newRow("too high, no room for the side bar: both cut") << main << QSize(760, 596) << QSize(760, 596);
  QTest::newRow("the side bar brings a bottom bar") << QSize(1010, 700) << QSize(1020, 596) << QSize(1020, 596);
  QTest::newRow("larger both ways: the room") << main << QSize(679, 380) << QSize(679, 380);
  QTest::newRow("fits only without bars: kept") << QSize(1020, 596) << QSize(1020, 596) << QSize(1020, 596);
}

void WindowPlacementTest::fittedSize() {
  QFETCH(QSize, designed);
  QFETCH(QSize, room);
  QFETCH(QSize, fitted);
  QCOMPARE(WindowFit::fittedSize(designed, room, 14), fitted);
}

// As the application starts: the splash, then the main window.
void WindowPlacementTest::mainWindowOpensInTheMiddleOfTheScreen() {
  App::startUp(10, RecordingPlayer::factory());
  QVERIFY(QTest::qWaitFor([] { return Window1::existing() && Window1::existing()->isVisible(); }, 20000));
  Window1* w = Window1::existing();
  QVERIFY(QTest::qWaitForWindowExposed(w));
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  const QRect frame = w->frameGeometry();
  QVERIFY(available.contains(frame));
  // Its frame is learnt once it is on the screen: centred within the frame's width.
  const QPoint offCentre = frame.center() - available.center();
  QVERIFY2(std::abs(offCentre.x()) <= 2 && std::abs(offCentre.y()) <= 2,
           qPrintable(QString("frame at %1, %2").arg(frame.x()).arg(frame.y())));
}

void WindowPlacementTest::windowsOpenOverTheirOpenerOnItsScreen_data() {
  QTest::addColumn<Command>("command");
  QTest::newRow("Stats") << Command::Stats;
  QTest::newRow("About") << Command::About;
  QTest::newRow("License Agreement") << Command::Licence;
  QTest::newRow("Instructions") << Command::Instructions;
  QTest::newRow("alert") << Command::Alert;
}

// The main window stands on the netbook, where the user has moved it, crossing its bottom edge; the
// windows it opens open centred over it where they can, the taller ones cut to the netbook's height,
// none crossing an edge of it.
void WindowPlacementTest::windowsOpenOverTheirOpenerOnItsScreen() {
  QFETCH(Command, command);
  fixture_ = std::make_unique<WindowFixture>();
  Window1* w = fixture_->w;
  WindowLinks::link(w);
  WindowPlacement::bringToFront(w);
  QVERIFY(QTest::qWaitForWindowActive(w));
  w->move(kNetbook.topLeft() + QPoint(136, 0));  // where the user has moved it
  const QRect opener = w->frameGeometry();
  QVERIFY(kNetbook.contains(opener.center()));

  QRect frame;
  if (QWidget* shown = run(command, w, &frame)) {
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    frame = shown->frameGeometry();
  }
  QVERIFY(!frame.isNull());
  const QRect available = screenWith(kNetbook)->availableGeometry();
  const QString where =
      QString("frame %1, %2, %3 x %4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height());
  QVERIFY2(available.contains(frame), qPrintable(where));
  QVERIFY2(std::abs(frame.center().x() - opener.center().x()) <= 1, qPrintable(where));
  const int centredTop = opener.center().y() - frame.height() / 2;
  if (centredTop >= available.top() && centredTop + frame.height() <= available.bottom() + 1)
    QVERIFY2(std::abs(frame.center().y() - opener.center().y()) <= 1, qPrintable(where));
}

int main(int argc, char** argv) {
  QTemporaryDir dir;
  if (!useOffscreenScreens(dir, R"([
      { "name": "laptop", "x": 0, "y": 0, "width": 1366, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96 },
      { "name": "netbook", "x": 1366, "y": 0, "width": 1024, "height": 600, "logicalDpi": 96, "logicalBaseDpi": 96 }
    ])"))
    return 1;
  QApplication app(argc, argv);
  WindowPlacementTest test;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&test, argc, argv);
}

#include "test_window_placement.moc"
