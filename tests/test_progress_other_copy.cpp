// An open Progress window keeps showing what the file holds: another copy of Vantelo writing the
// same file (a second process) and a new day beginning each refresh it. Every store lives in a
// temporary folder.
#include "SampleChecks.h"
#include "MainWindowControls.h"
#include "app/ProgressLink.h"
#include "history/ProgressStore.h"
#include "progress/DayAxis.h"
#include "progress/DayGraph.h"
#include "progress/ProgressWindow.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Well above the window's look every ProgressLink::kWatchMs, for a loaded machine.
constexpr int kShownWithinMs = 10 * ProgressLink::kWatchMs;

// Runs the second copy: progress_store_writer with `args`; its output when it fails.
QString runOtherCopy(const QStringList& args) {
  QProcess other;
  other.start(QStringLiteral(PROGRESS_STORE_WRITER), args);
  if (!other.waitForFinished(30000)) return QStringLiteral("the other copy did not finish");
  if (other.exitStatus() != QProcess::NormalExit || other.exitCode() != 0)
    return QStringLiteral("the other copy failed: ") + QString::fromLocal8Bit(other.readAll());
  return {};
}

int checksIn(const std::vector<ProgressSummary::DayRow>& rows) {
  int checks = 0;
  for (const ProgressSummary::DayRow& row : rows) checks += row.checks;
  return checks;
}

// A store in a temporary folder, opened by the application's link, its Progress window open.
struct OpenWindow {
  QTemporaryDir dir;
  QString path = dir.filePath(QStringLiteral("progress.sqlite"));
  ProgressLink& link = ProgressLink::instance();
  OpenWindow() { link.open(path); }
  ~OpenWindow() {
    delete ProgressWindow::existing();
    link.close();
    link.clock = [] { return QDateTime::currentDateTime(); };
  }
  bool keepsFile() { return link.store().state() == ProgressStore::State::Writable; }
  const DayGraph* show(const char* span) {
    link.showProgress();
    control<QRadioButton>(ProgressWindow::existing(), span)->click();
    return control<DayGraph>(ProgressWindow::existing(), "ChecksGraph");
  }
};

}  // namespace

class ProgressOtherCopyTest : public QObject {
  Q_OBJECT
 private slots:
  void changedElsewhereSeesOnlyOtherConnections();
  void otherCopysChecksShow();
  void otherCopysForgetEmptiesTheWindow();
  void aNewDayMovesTheSpan();
};

// The store tells another connection's commit from its own, and forgets it once read: the window's
// look reads the history only when there is something new in it.
void ProgressOtherCopyTest::changedElsewhereSeesOnlyOtherConnections() {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("progress.sqlite"));
  ProgressStore mine(path);
  if (mine.state() != ProgressStore::State::Writable) QSKIP("The store keeps no file in a temporary folder here.");
  const QDate today = QDate::currentDate();
  mine.read();
  QVERIFY(!mine.changedElsewhere());
  QVERIFY(mine.add(SampleChecks::answered(today)));
  QVERIFY2(!mine.changedElsewhere(), "its own check counted as another's");
  {
    ProgressStore other(path);
    QVERIFY(other.add(SampleChecks::answered(today)));
  }
  QVERIFY(mine.changedElsewhere());
  QVERIFY(mine.changedElsewhere());  // asking alone does not forget the change
  mine.read();
  QVERIFY(!mine.changedElsewhere());
}

// Checks another copy adds while the window is open show in it.
void ProgressOtherCopyTest::otherCopysChecksShow() {
  OpenWindow f;
  if (!f.keepsFile()) QSKIP("The store keeps no file in a temporary folder here.");
  f.link.record(SampleChecks::answered(QDate::currentDate()));
  const DayGraph* checks = f.show("SpanAllTime");
  QCOMPARE(checksIn(checks->rows()), 1);
  const QString failure = runOtherCopy({QStringLiteral("add"), f.path, QStringLiteral("3"), QStringLiteral("80")});
  QVERIFY2(failure.isEmpty(), qPrintable(failure));
  QTRY_COMPARE_WITH_TIMEOUT(checksIn(checks->rows()), 4, kShownWithinMs);
}

// Forget History in another copy empties this copy's open window.
void ProgressOtherCopyTest::otherCopysForgetEmptiesTheWindow() {
  OpenWindow f;
  if (!f.keepsFile()) QSKIP("The store keeps no file in a temporary folder here.");
  for (double score : {50.0, 100.0}) f.link.record(SampleChecks::answered(QDate::currentDate(), score));
  const DayGraph* checks = f.show("SpanAllTime");
  QCOMPARE(checksIn(checks->rows()), 2);
  const QString failure = runOtherCopy({QStringLiteral("forget"), f.path});
  QVERIFY2(failure.isEmpty(), qPrintable(failure));
  QTRY_VERIFY_WITH_TIMEOUT(checks->rows().empty(), kShownWithinMs);
}

// At midnight the last 90 days move on a day while the window stays open: the oldest day leaves the
// span and the new one comes in.
void ProgressOtherCopyTest::aNewDayMovesTheSpan() {
  OpenWindow f;
  const QDate today(2026, 12, 13);
  // A clock that runs from just before midnight.
  QElapsedTimer running;
  running.start();
  const QDateTime start(today, QTime(23, 59, 59, 700));
  f.link.clock = [&] { return start.addMSecs(running.elapsed()); };
  const QDate oldest = today.addDays(-(ProgressSummary::kSpanDays - 1));
  for (QDate day : {oldest, today.addDays(1)}) f.link.record(SampleChecks::answered(day));
  const DayGraph* checks = f.show("SpanLast90Days");
  QCOMPARE(checks->axis().last(), today);
  QCOMPARE(checks->rows().size(), std::size_t(1));
  QCOMPARE(checks->rows().front().day, oldest);

  QTRY_COMPARE_WITH_TIMEOUT(checks->axis().last(), today.addDays(1), kShownWithinMs);
  QCOMPARE(checks->rows().size(), std::size_t(1));
  QCOMPARE(checks->rows().front().day, today.addDays(1));
}

QTEST_MAIN(ProgressOtherCopyTest)
#include "test_progress_other_copy.moc"
