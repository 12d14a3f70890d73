// Start-up: the splash, the main window built out of sight, the hand-over, and quitting.
#include "MainWindowControls.h"
#include "RecordingPlayer.h"
#include "app/App.h"
#include "app/ProgressLink.h"
#include "app/StartupScreen.h"
#include "controls/PictureCanvas.h"
#include "mainwindow/IntMenu.h"
#include "mainwindow/IntSelBox.h"
#include "mainwindow/NoteBox.h"
#include "mainwindow/NoteLight.h"
#include "mainwindow/NoteMenu.h"
#include "mainwindow/Window1.h"
#include "platform/NoticeBoard.h"
#include "platform/UserNotices.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QMessageBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <QtTest>

#include <optional>

namespace {

// Closes the main window from inside the event loop; true when that ended the loop (within 5 s)
// and the window went.
bool closingQuits(QPointer<Window1> w) {
  bool timedOut = false;
  QTimer::singleShot(0, w.data(), [&] { w->close(); });
  QTimer::singleShot(5000, qApp, [&] {
    timedOut = true;
    QCoreApplication::quit();
  });
  QCoreApplication::exec();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return !timedOut && w.isNull();
}

// A press on the splash queued before the splash shows (a click already waiting when the window
// appears): showing and painting the splash deliver it.
class PressQueuedBeforeShow : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent*) override {
    auto* splash = qobject_cast<StartupScreen*>(watched);
    if (!splash) return false;
    if (!queued_ && !splash->isVisible()) {
      queued_ = true;
      const QPointF at(100, 100);
      QCoreApplication::postEvent(splash, new QMouseEvent(QEvent::MouseButtonPress, at, splash->mapToGlobal(at),
                                                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
      QCoreApplication::postEvent(splash, new QMouseEvent(QEvent::MouseButtonRelease, at, splash->mapToGlobal(at),
                                                          Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    }
    return false;
  }

 private:
  bool queued_ = false;
};

}  // namespace

class StartupTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();
  void mainWindowIsReadyAndHiddenBehindTheSplash();
  void handOverByTimerHappensOnce();
  void clickHandsOverAtOnceAndOnlyOnce();
  void clickBeforeTheMainWindowExistsCreatesItFullySetUp();
  void closingTheMainWindowQuits();
  void splashStaysItsFourSeconds();
  void timerFiringEarlyWaitsOutTheSplash();
  void noticeLeavesTheMainWindowClosable();
  void pressQueuedBeforeTheSplashShowsStillOpensTheHistory();
  void anEarlierHistoryIsBroughtUpToDateBehindTheSplash();

 private:
  std::optional<NoticeBoard> notices_;  // as the application owns one: each case starts with none told
};

void StartupTest::init() { notices_.emplace(); }

void StartupTest::cleanup() {
  delete Window1::existing();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  notices_.reset();
}

void StartupTest::mainWindowIsReadyAndHiddenBehindTheSplash() {
  QPointer<StartupScreen> splash = App::startUp(60000, RecordingPlayer::factory());
  QVERIFY(splash->isVisible());
  QTRY_VERIFY(Window1::existing() != nullptr);
  Window1* w = Window1::existing();
  QVERIFY(!w->isVisible());

  QCOMPARE(w->session().NumInts(), 4);
  QCOMPARE(w->LastNumInts(), 4);
  for (int k = 0; k < 10; ++k) QCOMPARE(intMenu(w, k)->isVisibleTo(w), k < 4);
  for (int k = 0; k < 11; ++k) QCOMPARE(noteMenu(w, k)->isVisibleTo(w), k < 5);
  QCOMPARE(control<QGroupBox>(w, "GroupBox5")->width(), 285);
  QCOMPARE(w->session().Range(), 12);
  QCOMPARE(control<QSlider>(w, "SliderRange")->value(), 12);
  QCOMPARE(control<QSlider>(w, "SliderTempo")->value(), 2100);
  QCOMPARE(control<QLabel>(w, "StaticText1")->text(), QString("60"));
  QCOMPARE(w->session().sequencer().periodMs(), 1000);
  QCOMPARE(control<QSlider>(w, "SliderRepeat")->value(), 0);
  QCOMPARE(w->session().sequencer().repeats(), 2);
  QVERIFY(control<QRadioButton>(w, "RadioPractice")->isChecked());
  QVERIFY(control<QRadioButton>(w, "RadioActualPitch")->isChecked());
  QVERIFY(!control<QRadioButton>(w, "RadioActualPitch")->isEnabled());
  QVERIFY(!control<QCheckBox>(w, "BoxMouse")->isChecked());
  QCOMPARE(w->IntSelTally(), 12);
  QVERIFY(control<QPushButton>(w, "ButtonPlay")->isEnabled() && control<QPushButton>(w, "ButtonPlay")->isDefault());
  QVERIFY(!control<QPushButton>(w, "ButtonStop")->isEnabled());
  QVERIFY(!control<QPushButton>(w, "ButtonCheck")->isEnabled());
  QVERIFY(!control<QLabel>(w, "StaticText43")->isVisibleTo(w));
  QVERIFY(!noteLight(w, 11)->isVisibleTo(w));
  QVERIFY(!noteBox(w, 0)->isVisibleTo(w));
  QVERIFY(w->session().TestStart().isValid());
  QCOMPARE(control<PictureCanvas>(w, "content")->size(), QSize(751, 680));
  QCOMPARE(w->windowTitle(), QString("Brenk's Vantelo"));
  QCOMPARE(RecordingPlayer::latest()->program(), 1);
  splash->close();
}

void StartupTest::handOverByTimerHappensOnce() {
  QPointer<StartupScreen> splash = App::startUp(300, RecordingPlayer::factory());
  QSignalSpy handedOver(splash.data(), &StartupScreen::handedOver);
  QTRY_VERIFY(Window1::existing() && Window1::existing()->isVisible());
  QTRY_VERIFY(splash.isNull());
  QCOMPARE(handedOver.count(), 1);
}

void StartupTest::clickHandsOverAtOnceAndOnlyOnce() {
  QPointer<StartupScreen> splash = App::startUp(700, RecordingPlayer::factory());
  QSignalSpy handedOver(splash.data(), &StartupScreen::handedOver);
  QTRY_VERIFY(Window1::existing() != nullptr);
  QVERIFY(!Window1::existing()->isVisible());
  QTest::mouseClick(splash.data(), Qt::LeftButton, {}, QPoint(100, 100));
  QVERIFY(Window1::existing()->isVisible());
  QCOMPARE(handedOver.count(), 1);
  // The splash goes, and its timer with it: nothing can hand over a second time.
  QTRY_VERIFY_WITH_TIMEOUT(splash.isNull(), 5000);
  QCOMPARE(handedOver.count(), 1);
}

void StartupTest::clickBeforeTheMainWindowExistsCreatesItFullySetUp() {
  QPointer<StartupScreen> splash = App::startUp(60000, RecordingPlayer::factory());
  QVERIFY(Window1::existing() == nullptr);
  QTest::mouseClick(splash.data(), Qt::LeftButton);
  Window1* w = Window1::existing();
  QVERIFY(w && w->isVisible());
  QVERIFY(control<QRadioButton>(w, "RadioPractice")->isChecked());
  QCOMPARE(w->session().NumInts(), 4);
  QCOMPARE(control<QLabel>(w, "StaticText1")->text(), QString("60"));
  QVERIFY(control<QPushButton>(w, "ButtonPlay")->isEnabled());
  QTest::qWait(50);  // the scheduled opening step finds the window and leaves it shown
  QCOMPARE(Window1::existing(), w);
  QVERIFY(w->isVisible());
}

void StartupTest::closingTheMainWindowQuits() {
  QPointer<StartupScreen> splash = App::startUp(10, RecordingPlayer::factory());
  QTRY_VERIFY(Window1::existing() && Window1::existing()->isVisible());
  QVERIFY(closingQuits(Window1::existing()));
}

void StartupTest::splashStaysItsFourSeconds() {
  StartupScreen plain;
  QCOMPARE(plain.SplashTimer->interval(), 4000);
  QVERIFY(plain.SplashTimer->isSingleShot());
  QCOMPARE(plain.SplashTimer->timerType(), Qt::PreciseTimer);
  QPointer<StartupScreen> started = App::startUp(StartupScreen::kSplashMs, RecordingPlayer::factory());
  QCOMPARE(started->SplashTimer->interval(), 4000);
  QVERIFY(started->SplashTimer->isActive());
  started->close();
}

void StartupTest::timerFiringEarlyWaitsOutTheSplash() {
  QElapsedTimer sinceStart;
  sinceStart.start();
  // Long enough that building the main window out of sight, slow on a loaded machine, ends well
  // before it: the timer below fires early for sure.
  QPointer<StartupScreen> splash = App::startUp(2000, RecordingPlayer::factory());
  QSignalSpy handedOver(splash.data(), &StartupScreen::handedOver);
  splash->SplashTimer_Action();  // as a coarse timer firing long before its time would
  QCOMPARE(handedOver.count(), 0);
  QVERIFY(splash->SplashTimer->isActive());
  QTRY_COMPARE_WITH_TIMEOUT(handedOver.count(), 1, 10000);
  QVERIFY(sinceStart.elapsed() >= 2000);
}

void StartupTest::noticeLeavesTheMainWindowClosable() {
  QPointer<StartupScreen> splash = App::startUp(10, RecordingPlayer::factory());
  QTRY_VERIFY(Window1::existing() && Window1::existing()->isVisible());
  QPointer<Window1> w = Window1::existing();
  UserNotices::report(QStringLiteral("test/notice"), QStringLiteral("No sound: a test notice."));
  App::showNotices();
  QPointer<QMessageBox> notice = w->findChild<QMessageBox*>();
  QVERIFY(notice && notice->isVisible());
  QCOMPARE(notice->text(), QString("No sound: a test notice."));
  // The notice does not block the window behind it: its close box still ends the application.
  QCOMPARE(notice->windowModality(), Qt::NonModal);
  QVERIFY(QApplication::activeModalWidget() == nullptr);
  QVERIFY(closingQuits(w));
  QVERIFY(notice.isNull());
}

void StartupTest::pressQueuedBeforeTheSplashShowsStillOpensTheHistory() {
  // The board has no listener yet: the hand-over alone sets it.
  ProgressLink::instance().close();
  UserNotices::report(QStringLiteral("test/early"), QStringLiteral("No sound: told before the splash."));
  PressQueuedBeforeShow press;
  qApp->installEventFilter(&press);
  QPointer<StartupScreen> splash = App::startUp(60000, RecordingPlayer::factory());
  qApp->removeEventFilter(&press);
  // Handed over at the press: the main window is up, playing through the player start-up was given,
  // the splash on its way out.
  QVERIFY(Window1::existing() && Window1::existing()->isVisible());
  QCOMPARE(&Window1::existing()->NotePlayer1(), static_cast<NotePlayer*>(RecordingPlayer::latest()));
  QTRY_VERIFY_WITH_TIMEOUT(splash.isNull(), 5000);
  // What was told before is shown, and the history is opened.
  QPointer<QMessageBox> notice;
  QTRY_VERIFY_WITH_TIMEOUT((notice = Window1::existing()->findChild<QMessageBox*>()), 5000);
  QCOMPARE(notice->text(), QString("No sound: told before the splash."));
  QTRY_VERIFY_WITH_TIMEOUT(ProgressLink::instance().isOpen(), 5000);
  // A report made later still reaches the user.
  UserNotices::report(QStringLiteral("test/late"), QStringLiteral("No sound: told after the hand-over."));
  QTRY_VERIFY_WITH_TIMEOUT(Window1::existing()->findChildren<QMessageBox*>().size() == 2, 5000);
  ProgressLink::instance().close();
}

// Bringing a long history of an earlier version up to date takes seconds: it is done before the
// main window is built, while the splash is up, never in the window in use.
void StartupTest::anEarlierHistoryIsBroughtUpToDateBehindTheSplash() {
  ProgressLink::instance().close();
  const QString path = ProgressStore::defaultPath();
  QVERIFY(QDir().mkpath(QFileInfo(path).path()));
  QFile::remove(path);
  QVERIFY(QFile::copy(QFINDTESTDATA("data/progress-version2.sqlite"), path));
  QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
  QVERIFY(ProgressStore::needsBringingUpToDate(path));
  QPointer<StartupScreen> splash = App::startUp(60000, RecordingPlayer::factory());
  QVERIFY(ProgressLink::instance().isOpen());
  QVERIFY(!Window1::existing());
  QVERIFY(!ProgressStore::needsBringingUpToDate(path));
  QVERIFY(splash->note().isEmpty());  // the note goes once it is done
  QCOMPARE(ProgressLink::instance().store().state(), ProgressStore::State::Writable);
  splash->close();
  ProgressLink::instance().close();
  QVERIFY(QFile::remove(path));
}

QTEST_MAIN(StartupTest)
#include "test_startup.moc"
