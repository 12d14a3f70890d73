// Random use of the whole application from a seed, checking after every action that it is sound.
// VANTELO_RANDOM_SEEDS (comma-separated) and VANTELO_RANDOM_ACTIONS (per seed) make longer runs.
#include "MainWindowControls.h"
#include "RecordingPlayer.h"
#include "app/Menu.h"
#include "app/ProgressLink.h"
#include "app/WindowLinks.h"
#include "controls/DesignLook.h"
#include "mainwindow/Window1.h"
#include "platform/HeldKeys.h"
#include "stress/RandomUser.h"

#include <QApplication>
#include <QPushButton>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

class RandomUseTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void randomUse_data();
  void randomUse();
  void aSeedReplaysExactly();
};

namespace {

struct Run {
  QString broken;     // empty when every check held
  QList<int> left;    // notes sounding once everything was closed and stopped
  QStringList trace;
};

// A fresh main window and a fresh history used by the seed's random user for `actions` actions;
// then every other window goes, and the main window, leaving nothing sounding.
Run useAtRandom(unsigned seed, int actions) {
  Run run;
  QTemporaryDir history;
  ProgressLink::instance().open(history.filePath(QStringLiteral("progress.sqlite")));
  const auto closeHistory = qScopeGuard([] { ProgressLink::instance().close(); });
  Window1* main = WindowLinks::mainWindow(RecordingPlayer::factory());
  main->show();
  if (!QTest::qWaitForWindowExposed(main)) run.broken = QStringLiteral("the main window was not shown");
  RandomUser user(seed, main, RecordingPlayer::latest());
  QElapsedTimer took;
  took.start();
  if (run.broken.isEmpty()) run.broken = user.run(actions);
  qInfo("seed %u: %d actions in %.1f s; %s", seed, actions, took.elapsed() / 1000.0, qPrintable(user.reach()));
  run.trace = user.trace();
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top != main && top->isVisible()) top->close();
  control<QPushButton>(main, "ButtonStop")->click();
  run.left = RecordingPlayer::latest()->sounding();
  delete main;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return run;
}

}  // namespace

void RandomUseTest::initTestCase() {
  applyDesignLook();
  QApplication::setQuitOnLastWindowClosed(false);
  Menu::provideToWindows();
  HeldKeys::install();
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
  const Run run = useAtRandom(seed, actions);
  QVERIFY2(run.broken.isEmpty(), qPrintable(run.broken));
  QCOMPARE(run.left, QList<int>());
}

// A seed's run goes the same way every time, whatever the machine's pace, so that a failing seed
// can be replayed.
void RandomUseTest::aSeedReplaysExactly() {
  const Run first = useAtRandom(7, 400);
  const Run second = useAtRandom(7, 400);
  QVERIFY2(first.broken.isEmpty(), qPrintable(first.broken));
  qsizetype same = 0;
  while (same < first.trace.size() && same < second.trace.size() && first.trace[same] == second.trace[same]) ++same;
  QVERIFY2(same == first.trace.size() && same == second.trace.size(),
           qPrintable(QStringLiteral("the runs part after:\n  %1\nthe first went on:\n  %2\nthe second:\n  %3")
                          .arg(first.trace.mid(std::max<qsizetype>(0, same - 4), 4).join(QStringLiteral("\n  ")),
                               first.trace.mid(same, 3).join(QStringLiteral("\n  ")),
                               second.trace.mid(same, 3).join(QStringLiteral("\n  ")))));
}

QTEST_MAIN(RandomUseTest)
#include "test_random_use.moc"
