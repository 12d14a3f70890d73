// An error that no handler caught: the application silences the music, shows the whole message with
// its location names, and quits. Runs on the application object itself.
#include "MainWindowControls.h"
#include "WindowFixture.h"
#include "app/App.h"
#include "platform/RuntimeError.h"

#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

class AppErrorsTest : public QObject {
  Q_OBJECT
 private slots:
  void uncaughtErrorIsReportedAndEndsTheApplication();
};

void AppErrorsTest::uncaughtErrorIsReportedAndEndsTheApplication() {
  WindowFixture fixture;
  control<QPushButton>(fixture.w, "ButtonPlay")->click();
  fixture.player->advance(Window1::kRowLeadMs);  // the row's first note
  QVERIFY(!fixture.player->sounding().isEmpty());

  QString reported;
  QList<int> soundingAtReport{-1};
  QTimer::singleShot(0, [] {
    withLocation("InfoWindow.Open", [] {
      withLocation("AquaAboutBox.Credits.Open", [] { throw RuntimeError("Out of memory"); });
    });
  });
  QTimer watcher;  // answers the report once it shows
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    reported = box->informativeText();
    soundingAtReport = fixture.player->sounding();
    box->button(QMessageBox::Ok)->click();
  });
  watcher.start(20);
  bool timedOut = false;
  QTimer::singleShot(10000, [&] {
    timedOut = true;
    QCoreApplication::exit(99);
  });

  const int code = QCoreApplication::exec();
  QVERIFY(!timedOut);
  QCOMPARE(code, 1);
  QCOMPARE(reported, QString("Out of memory\nAquaAboutBox.Credits.Open\nInfoWindow.Open"));
  QCOMPARE(soundingAtReport, QList<int>());  // silent before the report shows
}

int main(int argc, char* argv[]) {
  App app(argc, argv);
  AppErrorsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "test_app_errors.moc"
