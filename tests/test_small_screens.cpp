// Every window on a screen smaller than it: it opens whole on the screen's free area, frame
// included, and each of its controls can still be reached, by the keyboard (the focus scrolls it into
// view) and by scrolling. Where the screen holds a window whole, the window keeps its designed size and
// has no scroll area. ctest runs this once for each screen of a table (tests/CMakeLists.txt): the
// screen's size comes from VANTELO_TEST_SCREEN ("1366x768"), its ratio from QT_SCALE_FACTOR.
#include "AuxiliaryWindows.h"
#include "MainWindowControls.h"
#include "OffscreenScreens.h"
#include "WindowFixture.h"
#include "app/Menu.h"
#include "app/StartupScreen.h"
#include "app/WindowLinks.h"
#include "controls/ContentScroller.h"
#include "controls/WindowFit.h"
#include "controls/WindowPlacement.h"
#include "progress/ProgressWindow.h"
#include "stats/GraphWindow.h"
#include "windows/AlertWindow.h"
#include "windows/AquaAboutBox.h"
#include "windows/InfoWindow.h"
#include "windows/License.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

QString describe(QRect r) { return QString("%1, %2, %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

// Some checks and confused answers, so that the lists have rows to take the focus.
ProgressData someHistory(QDate today) {
  ProgressData data;
  data.days = {DayTotals{today.addDays(-3), 2, 150, 1, 80}, DayTotals{today, 3, 240, 2, 130}};
  data.answers = {AnswerCount{today, AnswerCount::Kind::Interval, 8, 9, 3},
                  AnswerCount{today, AnswerCount::Kind::Interval, 8, 8, 5},
                  AnswerCount{today, AnswerCount::Kind::Note, 6, 7, 2}, AnswerCount{today, AnswerCount::Kind::Note, 6, 6, 4}};
  return data;
}

// What of `control` the window shows: the part of it inside the scroll area's view, or all of it
// where there is no scroll area.
QRect shownPart(const QWidget* control, const ContentScroller* scroller) {
  if (!scroller) return control->rect();
  const QRect inView(control->mapFrom(scroller->viewport(), QPoint(0, 0)), scroller->viewport()->size());
  return control->rect() & inView;
}

// Whether the window shows the control whole, or, where the control is larger than the view, as
// much of it as the view holds.
bool shownAsFarAsItFits(const QWidget* control, const ContentScroller* scroller) {
  const QSize view = scroller ? scroller->viewport()->size() : control->size();
  const QSize shown = shownPart(control, scroller).size();
  return shown.width() >= std::min(control->width(), view.width()) &&
         shown.height() >= std::min(control->height(), view.height());
}

}  // namespace

class SmallScreensTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void cleanup();
  void everyWindowFitsAndEveryControlIsReached_data();
  void everyWindowFitsAndEveryControlIsReached();
  void keysTheControlLeavesDoNotScrollTheView();
  void theAlertFitsTheScreen();
  void theSplashIsDrawnWholeOnTheScreen();

 private:
  QWidget* open(const QString& window);
  std::unique_ptr<WindowFixture> fixture_;
};

void SmallScreensTest::initTestCase() {
  Menu::provideToWindows();
  const QScreen* screen = QGuiApplication::primaryScreen();
  qInfo("screen %s at ratio %.2f, free area %s", qPrintable(describe(screen->geometry())), screen->devicePixelRatio(),
        qPrintable(describe(screen->availableGeometry())));
}

void SmallScreensTest::cleanup() {
  closeAuxiliaryWindows();
  fixture_.reset();
}

// Opens the window as the application does, over the main window (itself placed as at start).
QWidget* SmallScreensTest::open(const QString& window) {
  fixture_ = std::make_unique<WindowFixture>();
  Window1* w = fixture_->w;
  WindowLinks::link(w);
  WindowPlacement::bringToFront(w);
  if (!QTest::qWaitForWindowActive(w)) return nullptr;
  if (window == "main, Practice mode") return w;  // as it opens: its full height, the keyboard shown
  if (window == "main, Test mode") {
    // Check enabled, a row to answer; the window shrinks to the exercise's part, while it is open.
    w->selectRadio(control<QRadioButton>(w, "RadioTest"));
    fixture_->pressNew();
    return w;
  }
  if (window == "Progress") {
    ProgressWindow* progress = ProgressWindow::instance();
    progress->setData(someHistory(QDate::currentDate()), QDate::currentDate());
    progress->bringUp();
    return progress;
  }
  if (window == "Statistics") {
    emit w->statisticsWindowRequested();
    return GraphWindow::existing();
  }
  if (window == "Instructions") return InfoWindow::showInstance();
  if (window == "About") return AquaAboutBox::showInstance();
  if (window == "License Agreement") return License::showInstance();
  return nullptr;
}

void SmallScreensTest::everyWindowFitsAndEveryControlIsReached_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QStringList>("keyControls");  // each must be among the controls reached
  QTest::newRow("main, Practice mode") << "main, Practice mode" << QStringList{"ButtonNew", "SliderTempo", "BoxMouse"};
  QTest::newRow("main, Test mode") << "main, Test mode" << QStringList{"ButtonCheck", "last answer pop-up"};
  QTest::newRow("Progress") << "Progress" << QStringList{"IntervalConfusions", "NoteConfusions", "CloseButton"};
  QTest::newRow("Statistics") << "Statistics" << QStringList{"RadioGridSize(0)", "CheckMouse", "ResetButton"};
  QTest::newRow("Instructions") << "Instructions" << QStringList{"TabPanel1", "PushButton1"};
  QTest::newRow("About") << "About" << QStringList{};
  QTest::newRow("License Agreement") << "License Agreement" << QStringList{};
}

void SmallScreensTest::everyWindowFitsAndEveryControlIsReached() {
  QFETCH(QString, window);
  QFETCH(QStringList, keyControls);
  QWidget* shown = open(window);
  QVERIFY(shown);
  QVERIFY(QTest::qWaitForWindowActive(shown));

  // Whole on the screen's free area, frame and all.
  const QScreen* screen = shown->screen();
  const QRect available = screen->availableGeometry();
  const QRect frame = shown->frameGeometry();
  QVERIFY2(available.contains(frame), qPrintable("frame " + describe(frame) + " on " + describe(available)));

  // Cut to the screen, with its content scrolling, only where the screen is too small for it.
  const ContentScroller* scroller = WindowFit::scrollerOf(shown);
  const QSize designed = WindowFit::designedSize(shown);
  const QSize room = available.size() - (frame.size() - shown->size());
  const bool fitsWhole = designed.width() <= room.width() && designed.height() <= room.height();
  qInfo("%s: designed %d x %d, shown %d x %d (frame %s)%s", qPrintable(window), designed.width(), designed.height(),
        shown->width(), shown->height(), qPrintable(describe(frame)), scroller ? ", scrolling" : "");
  // (A window that was cut keeps its scroll area, which then shows no bars.)
  if (fitsWhole) {
    QCOMPARE(shown->size(), designed);
    if (scroller) QVERIFY(!scroller->horizontalScrollBar()->isVisible() && !scroller->verticalScrollBar()->isVisible());
  } else {
    QVERIFY(scroller);
  }

  // Every control the keyboard can reach comes into view when it takes the focus (those the window's
  // design leaves outside its content, as the main window's Test mode does, aside).
  QStringList reached;
  const QWidget* content = scroller ? scroller->widget() : nullptr;
  for (QWidget* control : shown->findChildren<QWidget*>()) {
    if (!(control->focusPolicy() & Qt::TabFocus) || !control->isEnabled() || !control->isVisibleTo(shown) ||
        control == scroller)
      continue;
    if (content && !content->rect().intersects(QRect(control->mapTo(content, QPoint(0, 0)), control->size())))
      continue;
    control->setFocus(Qt::TabFocusReason);
    QWidget* focused = QApplication::focusWidget();  // the control, or the part of it that takes its focus
    QVERIFY(focused && (focused == control || control->isAncestorOf(focused)));
    QVERIFY2(shownAsFarAsItFits(focused, scroller),
             qPrintable(control->objectName() + " shows " + describe(shownPart(focused, scroller)) + " of " +
                        describe(focused->rect())));
    reached << control->objectName();
  }
  for (QString name : keyControls) {
    if (name == "last answer pop-up") name = QString("NoteMenu(%1)").arg(fixture_->w->session().NumInts());
    QVERIFY2(reached.contains(name), qPrintable(name + " not reached"));
  }

  // And the scroll bars reach the content's far corner (the keyboard's, in the main window).
  if (scroller) {
    scroller->horizontalScrollBar()->setValue(scroller->horizontalScrollBar()->maximum());
    scroller->verticalScrollBar()->setValue(scroller->verticalScrollBar()->maximum());
    const QPoint farCorner = content->mapTo(scroller->viewport(), content->rect().bottomRight());
    QVERIFY2(scroller->viewport()->rect().contains(farCorner), qPrintable(describe(QRect(farCorner, QSize(1, 1)))));
  }
}

// The view follows the focus alone: a key the focused control leaves to the window (the sharps and
// flats button leaves Up and Down) goes on to the window as before and does not move the view away.
void SmallScreensTest::keysTheControlLeavesDoNotScrollTheView() {
  Window1* w = qobject_cast<Window1*>(open("main, Practice mode"));
  QVERIFY(w);
  const ContentScroller* scroller = WindowFit::scrollerOf(w);
  if (!scroller) QSKIP("the screen holds the main window whole");
  QWidget* button = control<QWidget>(w, "ShFlButton1");
  button->setFocus(Qt::TabFocusReason);
  QVERIFY(button->hasFocus());
  const QPoint view(scroller->horizontalScrollBar()->value(), scroller->verticalScrollBar()->value());
  for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Down, Qt::Key_PageDown}) QTest::keyClick(button, key);
  QCOMPARE(QPoint(scroller->horizontalScrollBar()->value(), scroller->verticalScrollBar()->value()), view);
}

void SmallScreensTest::theAlertFitsTheScreen() {
  QVERIFY(open("main, Practice mode"));
  QRect frame;
  QTimer::singleShot(0, [&frame] {
    if (AlertWindow* alert = AlertWindow::existing()) {
      frame = alert->frameGeometry();
      alert->accept();
    }
  });
  QTimer::singleShot(5000, [] {  // a fault must fail the test, not hang it
    if (AlertWindow* alert = AlertWindow::existing()) alert->reject();
  });
  AlertWindow::showModal();
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  QVERIFY2(available.contains(frame), qPrintable(describe(frame)));
}

void SmallScreensTest::theSplashIsDrawnWholeOnTheScreen() {
  StartupScreen splash(60000);
  splash.show();
  QVERIFY(QTest::qWaitForWindowExposed(&splash));
  const QRect available = splash.screen()->availableGeometry();
  QVERIFY2(available.contains(splash.frameGeometry()), qPrintable(describe(splash.frameGeometry())));
  const QSize designed = StartupScreen::kDesignedSize;
  if (designed.width() <= available.width() && designed.height() <= available.height()) {
    QCOMPARE(splash.size(), designed);
  } else {
    // Smaller, in the same proportions.
    QVERIFY(std::abs(splash.width() * designed.height() - splash.height() * designed.width()) <= designed.width());
  }
}

int main(int argc, char** argv) {
  QTemporaryDir dir;
  if (!useOffscreenScreenFromEnvironment(dir)) return 1;
  QApplication app(argc, argv);
  SmallScreensTest test;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&test, argc, argv);
}

#include "test_small_screens.moc"
