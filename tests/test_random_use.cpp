// Random use of the whole application from a seed, checking after every action that it is sound.
// VANTELO_RANDOM_SEEDS (comma-separated) and VANTELO_RANDOM_ACTIONS (per seed) make longer runs.
#include "MainWindowControls.h"
#include "RecordingPlayer.h"
#include "app/Menu.h"
#include "app/WindowLinks.h"
#include "controls/DesignLook.h"
#include "mainwindow/Window1.h"
#include "platform/HeldKeys.h"
#include "stress/RandomUser.h"

#include <QApplication>
#include <QPushButton>
#include <QElapsedTimer>
#include <QtTest>

class RandomUseTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void randomUse_data();
  void randomUse();
};

void RandomUseTest::initTestCase() {
  applyDesignLook();
  QApplication::setQuitOnLastWindowClosed(false);
  Menu::provideToWindows();
  HeldKeys::install();
  RecordingPlayer::installAsDefault();
}

void RandomUseTest::randomUse_data() {
  QTest::addColumn<unsigned>("seed");
  QTest::addColumn<int>("actions");
  const int actions = qEnvironmentVariableIsSet("VANTELO_RANDOM_ACTIONS") ? qEnvironmentVariableIntValue("VANTELO_RANDOM_ACTIONS") : 1000;
  QStringList seeds = qEnvironmentVariable("VANTELO_RANDOM_SEEDS", QStringLiteral("1,2")).split(u',', Qt::SkipEmptyParts);
  for (const QString& seed : seeds) QTest::addRow("seed %s", qPrintable(seed)) << seed.toUInt() << actions;
}

void RandomUseTest::randomUse() {
  QFETCH(unsigned, seed);
  QFETCH(int, actions);
  Window1* main = WindowLinks::mainWindow();
  main->show();
  QVERIFY(QTest::qWaitForWindowExposed(main));
  RandomUser user(seed, main, RecordingPlayer::latest());
  QElapsedTimer took;
  took.start();
  const QString broken = user.run(actions);
  qInfo("seed %u: %d actions in %.1f s; %s", seed, actions, took.elapsed() / 1000.0, qPrintable(user.reach()));
  // Every other window goes, then the main window, leaving nothing sounding.
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top != main && top->isVisible()) top->close();
  control<QPushButton>(main, "ButtonStop")->click();
  const QList<int> left = RecordingPlayer::latest()->sounding();
  delete main;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QVERIFY2(broken.isEmpty(), qPrintable(broken));
  QCOMPARE(left, QList<int>());
}

QTEST_MAIN(RandomUseTest)
#include "test_random_use.moc"
