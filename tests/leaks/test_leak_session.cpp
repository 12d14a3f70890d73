// A long session, run under LeakSanitizer by the test build: every auxiliary window opened and
// closed 100 times, and 50 rows made, played on the FluidSynth player (a fake sound card), answered
// and checked. LeakSanitizer reports at exit what nothing points to any more; what stays reachable
// while the session runs (a window closed but never deleted, a list that only grows) escapes it, so
// the session also reads the widgets, the application's objects, the heap and resident memory
// halfway and at the end: a leak grows them.
#include "Answers.h"
#include "FakeAudioDevice.h"
#include "HelperChecks.h"
#include "MainWindowControls.h"
#include "ResidentMemory.h"
#include "app/App.h"
#include "app/WindowLinks.h"
#include "mainwindow/Window1.h"
#include "sound/FluidSynthPlayer.h"
#include "stats/GraphWindow.h"
#include "windows/AlertWindow.h"
#include "windows/AquaAboutBox.h"
#include "windows/InfoWindow.h"
#include "windows/License.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QtTest>

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's own count (sanitizer/allocator_interface.h, which GCC does not install).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// Bytes the program holds allocated now, whatever the allocator keeps in reserve.
double heapMiB() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes() / 1048576.0;
#else
  const struct mallinfo2 info = mallinfo2();
  return (info.uordblks + info.hblkhd) / 1048576.0;
#endif
}

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's allocator keeps touching fresh pages (freed blocks wait in quarantine, and the
// shadow of what they were stays resident): with nothing leaking, resident memory still creeps up
// by 3 to 6 MiB in half a session, where the plain build's stays within 0.1 MiB.
constexpr double kResidentNoiseMiB = 16;
#else
constexpr double kResidentNoiseMiB = 2;
#endif

struct Reading {
  double residentMiB;
  double heapMiB;
  qsizetype widgets;
  qsizetype objects;  // the application object's descendants
};

Reading read() {
  return {ResidentMemory::mib(), heapMiB(), QApplication::allWidgets().size(), qApp->findChildren<QObject*>().size()};
}

// Deletes what has been closed, as the event loop does between two of the user's actions.
void settle() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

class LeakSessionTest : public QObject {
  Q_OBJECT

  FakeAudioDevice device_;
  FluidSynthPlayer* player_ = nullptr;
  Window1* w_ = nullptr;

  void openAndCloseEveryWindow();
  void playRow(bool toTheEnd);

 private slots:
  void initTestCase();
  void session();
  void cleanupTestCase();
};

void LeakSessionTest::initTestCase() {
  const NotePlayerFactory makePlayer = [this] {
    FluidSynthPlayer::Options options;
    options.openOutput = device_.factory();
    auto made = std::make_unique<FluidSynthPlayer>(options);
    player_ = made.get();
    return made;
  };
  w_ = WindowLinks::mainWindow(makePlayer);
  w_->show();
  QVERIFY(QTest::qWaitForWindowExposed(w_));
  QVERIFY(QTest::qWaitFor([this] { return player_->isReady() || player_->hasFailed(); }, 20000));
  if (player_->hasFailed()) qWarning("no SoundFont: the rows play silently");
  control<QSlider>(w_, "SliderTempo")->setValue(3000);  // 600 beats per minute
  control<QSlider>(w_, "SliderInt")->setValue(2);
  w_->selectRadio(control<QRadioButton>(w_, "RadioTest"));
}

void LeakSessionTest::openAndCloseEveryWindow() {
  QPointer<QWidget> about = AquaAboutBox::showInstance();
  QPointer<QWidget> licence = License::showInstance();
  QPointer<QWidget> info = InfoWindow::showPage(InfoWindow::kStatsWindowPage);
  emit w_->statisticsWindowRequested();
  QPointer<QWidget> stats = GraphWindow::existing();
  QVERIFY(about && licence && info && stats);
  for (QWidget* window : {about.data(), licence.data(), info.data(), stats.data()}) window->close();

  // New with no interval ticked waits on the alert until its OK.
  w_->selectRadio(control<QRadioButton>(w_, "ButtonNone"));
  bool alerted = false;
  QTimer answer, guard;  // the guard fails the test instead of hanging it
  answer.setSingleShot(true);
  guard.setSingleShot(true);
  connect(&answer, &QTimer::timeout, [&alerted] {
    if (AlertWindow* alert = AlertWindow::existing()) {
      alerted = true;
      alert->PushButton1->click();
    }
  });
  connect(&guard, &QTimer::timeout, [] {
    if (AlertWindow* alert = AlertWindow::existing()) alert->reject();
  });
  answer.start(0);
  guard.start(5000);
  control<QPushButton>(w_, "ButtonNew")->click();
  w_->selectRadio(control<QRadioButton>(w_, "ButtonAll"));
  settle();
  QVERIFY(alerted);
  QCOMPARE(AlertWindow::existing(), nullptr);
  QVERIFY(about.isNull() && licence.isNull() && info.isNull() && stats.isNull());
}

void LeakSessionTest::playRow(bool toTheEnd) {
  control<QPushButton>(w_, "ButtonNew")->click();
  control<QPushButton>(w_, "ButtonPlay")->click();
  if (toTheEnd) {
    QTRY_VERIFY_WITH_TIMEOUT(control<QPushButton>(w_, "ButtonPlay")->isEnabled(), 10000);
  } else {
    QTest::qWait(60);
    control<QPushButton>(w_, "ButtonStop")->click();
  }
  Answers::allRight(w_);
  control<QPushButton>(w_, "ButtonCheck")->click();
  QCOMPARE(control<QLabel>(w_, "StaticScore")->text(), QString("100%"));
}

void LeakSessionTest::session() {
  QList<Reading> readings;
  for (int half = 0; half < 2; ++half) {
    for (int i = 0; i < 50; ++i) {
      device_.takeCapture();  // the fake sound card keeps what it plays: not the application's memory
      CHECKED(openAndCloseEveryWindow());
      if (i % 2 == 0) CHECKED(playRow(i % 4 == 0));
    }
    settle();
    readings << read();
  }
  const Reading mid = readings[0], end = readings[1];
  qInfo("halfway and at the end: resident %.1f and %.1f MiB, heap %.2f and %.2f MiB, widgets %lld and %lld, "
        "objects %lld and %lld",
        mid.residentMiB, end.residentMiB, mid.heapMiB, end.heapMiB, qlonglong(mid.widgets), qlonglong(end.widgets),
        qlonglong(mid.objects), qlonglong(end.objects));
  QCOMPARE(end.widgets, mid.widgets);
  QCOMPARE(end.objects, mid.objects);
  QVERIFY2(end.heapMiB - mid.heapMiB < 1.0,
           qPrintable(QString("the heap grew by %1 MiB").arg(end.heapMiB - mid.heapMiB)));
  QVERIFY2(end.residentMiB - mid.residentMiB < kResidentNoiseMiB,
           qPrintable(QString("resident memory grew by %1 MiB").arg(end.residentMiB - mid.residentMiB)));
  QCOMPARE(w_->session().results().Counter1(), 50);
}

void LeakSessionTest::cleanupTestCase() {
  control<QPushButton>(w_, "ButtonStop")->click();
  delete w_;  // and its player, which closes the device
  settle();
  QVERIFY(!device_.isOpen());
}

int main(int argc, char* argv[]) {
  App app(argc, argv);
  LeakSessionTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "test_leak_session.moc"
