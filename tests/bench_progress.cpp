// What the learner's history costs with 100,000 checks stored: the time a Check's add() holds the
// GUI thread, a Check made with the Progress window open (the window brought up to date and
// repainted), the time from "Show Progress" to the Progress window painted on screen (the history
// read, handed to the window, shown), and the resident memory that opening it adds.
// Run under Xvfb (or QT_QPA_PLATFORM=offscreen):   bench_progress [checks stored] [adds timed]
#include "BenchTable.h"
#include "ResidentMemory.h"
#include "SampleChecks.h"
#include "app/ProgressLink.h"
#include "history/CheckWriter.h"
#include "history/ProgressStore.h"
#include "progress/ProgressWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

namespace {

double at(std::vector<double> values, double fraction) {
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, std::size_t(fraction * double(values.size())))];
}

// A random row of 1 … 10 intervals over a day of the last two years, answered mostly right.
CheckRecord randomCheck(std::mt19937& random, const QDate& today) {
  std::uniform_int_distribution<int> dayBack(0, 729), size(1, 12), length(1, 10), coin(0, 3);
  const QDate day = today.addDays(-dayBack(random));
  CheckRecord check = SampleChecks::answered(day);
  const int n = length(random);
  check.intervals = n;
  check.firstNote = 54 + size(random);
  check.rowIntervals.clear();
  check.intervalAnswers.clear();
  check.intervalRight.clear();
  check.noteAnswers = {check.firstNote % 12};
  check.noteRight = {false};
  int right = 0;
  for (int i = 0; i < n; ++i) {
    const int interval = coin(random) % 2 ? size(random) : -size(random);
    const bool ok = coin(random) != 0;
    check.rowIntervals.push_back(interval);
    // A wrong answer: the next size up (P8 becomes m2), in the same direction.
    const int wrong = interval > 0 ? interval % 12 + 1 : -(-interval % 12 + 1);
    check.intervalAnswers.push_back(ok ? interval : wrong);
    check.intervalRight.push_back(ok);
    const int pitchClass = ((check.rowNote(i + 1) % 12) + 12) % 12;
    const bool noteOk = coin(random) != 0;
    check.noteAnswers.push_back(noteOk ? pitchClass : (pitchClass + 1) % 12);
    check.noteRight.push_back(noteOk);
    right += ok + noteOk;
  }
  check.score = 100.0 * right / (2 * n);
  if (right == 2 * n) check.secondsTo100 = 20 + int(random() % 200);
  return check;
}

// Stores `count` checks in one transaction, as a long history would have left them.
bool fillHistory(const QString& path, int count) {
  { ProgressStore make(path); }
  bool ok = false;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "bench-fill");
    db.setDatabaseName(path);
    if (db.open()) {
      std::mt19937 random(5);
      const QDate today = QDate::currentDate();
      db.transaction();
      CheckWriter writer(db);
      ok = writer.prepare();
      for (int i = 0; ok && i < count; ++i) ok = writer.write(randomCheck(random, today));
      ok = ok && db.commit();
    }
  }
  QSqlDatabase::removeDatabase("bench-fill");
  return ok;
}

// Turns the history back into the layout of version 2 (answer counts, no places in rows), as an
// earlier Vantelo left it.
bool makeVersion2(const QString& path) {
  bool ok = true;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "bench-earlier");
    db.setDatabaseName(path);
    ok = db.open();
    for (const char* sql : {"DROP INDEX checks_by_day", "ALTER TABLE checks DROP COLUMN check_of_row",
                            "CREATE INDEX checks_by_day ON checks (local_day, score, seconds_to_100)",
                            "PRAGMA user_version = 2"})
      ok = ok && QSqlQuery(db).exec(QString::fromLatin1(sql));
  }
  QSqlDatabase::removeDatabase("bench-earlier");
  return ok;
}

// Counts the paints of the Progress window and of what it holds.
struct WindowPaints : QObject {
  int count = 0;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
      QWidget* top = static_cast<QWidget*>(watched)->window();
      if (qobject_cast<ProgressWindow*>(top)) ++count;
    }
    return false;
  }
};

// Milliseconds from the request to the window on screen with its first paint done.
double showProgress(ProgressStore& store, WindowPaints& paints) {
  paints.count = 0;
  QElapsedTimer clock;
  clock.start();
  ProgressWindow* w = ProgressWindow::instance();
  w->setData(store.read(), QDate::currentDate(), store.problem());
  w->show();
  while (!(w->windowHandle() && w->windowHandle()->isExposed() && paints.count >= 1) && clock.elapsed() < 5000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  return clock.nsecsElapsed() / 1e6;
}

void closeProgress() {
  if (ProgressWindow* w = ProgressWindow::existing()) w->close();
  for (int guard = 0; ProgressWindow::existing() && guard < 1000; ++guard) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const int stored = argc > 1 ? std::max(1, atoi(argv[1])) : 100000;
  const int adds = argc > 2 ? std::max(3, atoi(argv[2])) : 300;
  QTemporaryDir dir;
  const QString path = dir.filePath("vantelo/progress.sqlite");
  QElapsedTimer fillClock;
  fillClock.start();
  if (!fillHistory(path, stored)) {
    std::fprintf(stderr, "could not fill the history at %s\n", qPrintable(path));
    return 1;
  }
  const double fillSeconds = fillClock.elapsed() / 1000.0;

  ProgressStore store(path);
  const double memoryBefore = ResidentMemory::mib();
  WindowPaints paints;
  app.installEventFilter(&paints);
  const double first = showProgress(store, paints);
  const double memoryAfter = ResidentMemory::mib();
  std::vector<double> again;
  for (int i = 0; i < 15; ++i) {
    closeProgress();
    again.push_back(showProgress(store, paints));
  }
  std::vector<double> reads;
  std::size_t days = 0, answerRows = 0;
  for (int i = 0; i < 15; ++i) {
    QElapsedTimer clock;
    clock.start();
    const ProgressData data = store.read();
    reads.push_back(clock.nsecsElapsed() / 1e6);
    days = data.days.size();
    answerRows = data.answers.size();
  }

  // The open window's look each second for another copy's changes, when there are none.
  std::vector<double> looks;
  for (int i = 0; i < 200; ++i) {
    QElapsedTimer clock;
    clock.start();
    if (store.changedElsewhere()) std::fprintf(stderr, "a change seen where there was none\n");
    looks.push_back(clock.nsecsElapsed() / 1e6);
  }

  std::mt19937 random(11);
  std::vector<double> addTimes;
  int written = 0;
  for (int i = 0; i < adds; ++i) {
    const CheckRecord check = randomCheck(random, QDate::currentDate());
    QElapsedTimer clock;
    clock.start();
    written += store.add(check);
    addTimes.push_back(clock.nsecsElapsed() / 1e6);
  }
  closeProgress();

  // A Check as the application makes it with the Progress window open: the link keeps the check and
  // brings the window up to date; the repaint it asks for is drawn before the clock stops.
  ProgressLink& link = ProgressLink::instance();
  link.open(path);
  link.showProgress();
  for (QElapsedTimer shown; !(ProgressWindow::existing()->windowHandle()->isExposed()) && shown.elapsed() < 5000;)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  QCoreApplication::processEvents();
  std::vector<double> openChecks;
  for (int i = 0; i < 60; ++i) {
    // Made now, as a Check is: today's column changes each time.
    CheckRecord check = randomCheck(random, QDate::currentDate());
    check.localDay = QDate::currentDate();
    check.checkedUtc = QDateTime::currentDateTimeUtc();
    QElapsedTimer clock;
    clock.start();
    link.record(check);
    QCoreApplication::processEvents();
    openChecks.push_back(clock.nsecsElapsed() / 1e6);
  }
  closeProgress();
  link.close();

  // The same history as an earlier version left it, brought up to date as start-up does, behind the splash.
  double upgradeMs = -1;
  if (makeVersion2(path)) {
    QElapsedTimer clock;
    clock.start();
    const ProgressStore upgraded(path);
    if (upgraded.state() == ProgressStore::State::Writable) upgradeMs = clock.nsecsElapsed() / 1e6;
  }

  std::printf("learner's history, %d checks stored (filled in %.1f s), platform %s\n", stored, fillSeconds,
              qPrintable(QGuiApplication::platformName()));
  std::printf("  Show Progress to window painted, first time   %8.2f ms\n", first);
  std::printf("  Show Progress to window painted, again        %8.2f ms (median of %zu)\n", at(again, 0.5), again.size());
  std::printf("  read() of the history                         %8.2f ms (median of %zu; %zu days, %zu answer counts)\n",
              at(reads, 0.5), reads.size(), days, answerRows);
  std::printf("  look for another copy's changes, none          %8.3f ms (median of %zu)\n", at(looks, 0.5), looks.size());
  std::printf("  add() of a check on the GUI thread            %8.3f / %.3f / %.3f ms (median / p99 / worst of %d, %d written)\n",
              at(addTimes, 0.5), at(addTimes, 0.99), at(addTimes, 1.0), adds, written);
  std::printf("  Check with the Progress window open           %8.2f / %.2f ms (median / p99 of %zu, GUI thread)\n",
              at(openChecks, 0.5), at(openChecks, 0.99), openChecks.size());
  std::printf("  earlier version's history brought up to date %8.0f ms (behind the splash)\n", upgradeMs);
  std::printf("  resident memory, window opened                %8.1f -> %.1f MiB (%+.1f MiB)\n", memoryBefore, memoryAfter,
              memoryAfter - memoryBefore);
  const QString checks = QLocale(QLocale::English).toString(stored) + (stored == 1 ? " check" : " checks");
  BenchTable::row(QStringLiteral("Show Progress to its window painted, %1: first / again").arg(checks),
                  QStringLiteral("%1 / %2 ms").arg(first, 0, 'f', 2).arg(at(again, 0.5), 0, 'f', 2));
  BenchTable::row(QStringLiteral("history read for the Progress window, %1").arg(checks),
                  QStringLiteral("%1 ms").arg(at(reads, 0.5), 0, 'f', 2));
  BenchTable::row(QStringLiteral("the open Progress window's look for another copy's changes, none made, %1").arg(checks),
                  QStringLiteral("%1 ms").arg(at(looks, 0.5), 0, 'f', 3));
  BenchTable::row(QStringLiteral("a Check's add() to the history on the GUI thread, %1: median / p99 / worst").arg(checks),
                  BenchTable::spread(at(addTimes, 0.5), at(addTimes, 0.99), at(addTimes, 1.0)));
  BenchTable::row(QStringLiteral("Check with the Progress window open, %1: median / p99 ms on the GUI thread").arg(checks),
                  QStringLiteral("%1 / %2 ms").arg(at(openChecks, 0.5), 0, 'f', 2).arg(at(openChecks, 0.99), 0, 'f', 2));
  BenchTable::row(QStringLiteral("a history of layout version 2 brought up to date, %1: behind the splash, before the main window is built").arg(checks),
                  QStringLiteral("%1 ms").arg(upgradeMs, 0, 'f', 0));
  // The whole process, so that a run with one check stored shows what the history itself costs.
  BenchTable::row(QStringLiteral("resident memory, history open / Progress window open, %1").arg(checks),
                  QStringLiteral("%1 / %2 MiB").arg(memoryBefore, 0, 'f', 1).arg(memoryAfter, 0, 'f', 1));
  return written == adds ? 0 : 1;
}
