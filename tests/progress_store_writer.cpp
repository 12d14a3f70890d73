// A second process on a history file, for the store's fault tests:
//   progress_store_writer add FILE COUNT SCORE   adds COUNT checks, each scored SCORE, trying those kept
//                                                back again for a while; exit 0 if all were written
//   progress_store_writer forget FILE            deletes every check, as Forget History does; exit 0 if done
//   progress_store_writer kill FILE SCORE        adds one check, then dies by SIGKILL at once
//   progress_store_writer full FOLDER            on a small file system of its own at FOLDER: fills it,
//                                                checks that a check is kept back and told once and that
//                                                an export there fails, frees the space and checks that
//                                                the next one writes both; then starts on the full
//                                                disk: the history shown, the file tried again at the next
//                                                check once there is room
//   progress_store_writer export FOLDER          keeps a check in FOLDER and exports it over FOLDER/history.csv,
//                                                which cannot be replaced (the test mounts a file over it);
//                                                exit 0 if the export failed and said why
//   progress_store_writer show FILE              opens the history and prints its state, its checks and why
//   progress_store_writer quit FILE              as the application: one check that FILE cannot take, then
//                                                Quit; prints what it is asked at quit ("asked: …")
//   progress_store_writer signal FILE            as the application: one check that FILE cannot take, then
//                                                waits for a signal; then starts again twice ("told …")
//   progress_store_writer session FILE COUNT     as the application: COUNT checks through its link to the
//                                                history, "ready" printed, then runs until it is ended
#include "SampleChecks.h"
#include "app/App.h"
#include "app/ProgressLink.h"
#include "history/ProgressStore.h"
#include "platform/NoticeBoard.h"
#include "platform/UserNotices.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

int checksIn(const ProgressData& data) {
  int count = 0;
  for (const DayTotals& day : data.days) count += day.checks;
  return count;
}

int failed(const char* what) {
  std::printf("failed: %s\n", what);
  return 1;
}

// Writes a filler file until the file system says it is full.
bool fill(const QString& file) {
  const int fd = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd < 0) return false;
  const std::vector<char> block(4096, 'x');
  bool full = false;
  for (int i = 0; i < 1 << 20 && !full; ++i) full = ::write(fd, block.data(), block.size()) < ssize_t(block.size());
  ::close(fd);
  return full;
}

int diskFull(const QString& folder) {
  const QString path = folder + "/progress.sqlite";
  const QDate today = QDate::currentDate();
  int slack = 0;
  NoticeBoard notices;
  {
    ProgressStore store(path);
    if (store.state() != ProgressStore::State::Writable) return failed("the store did not open for writing");
    if (!store.add(SampleChecks::answered(today, 10))) return failed("the first check was not written");
    if (!fill(folder + "/filler")) return failed("the file system did not fill");
    // The log may still have room from the first check (once folded into the file it is written
    // over from its start): checks scored 0 take it until one is kept back.
    while (store.add(SampleChecks::answered(today, 0)))
      if (++slack > 200) return failed("checks were still written to a full disk");
    if (store.add(SampleChecks::answered(today, 20))) return failed("a second check was written to a full disk");
    std::printf("problem: %s\n", qPrintable(store.problem()));
    std::printf("notices: %s\n", qPrintable(notices.all().join(" | ")));
    if (store.pendingCount() != 2) return failed("the checks were not kept back");
    if (checksIn(store.read()) != 3 + slack) return failed("the kept-back checks are not shown");
    if (notices.all().size() != 1) return failed("the user was not told exactly once");
    QString exportError;
    if (store.exportCsv(folder + "/export.csv", &exportError)) return failed("an export to a full disk was reported as saved");
    std::printf("export: %s\n", qPrintable(exportError));
    QFile::remove(folder + "/filler");
    if (!store.add(SampleChecks::answered(today, 40))) return failed("no check was written once space was back");
    if (store.pendingCount() != 0) return failed("kept-back checks stayed back");
  }
  const int written = 4 + slack;
  {
    // Started on the full disk: the history is shown, and the file is tried again at each check.
    if (!fill(folder + "/filler")) return failed("the file system did not fill again");
    ProgressStore again(path);
    std::printf("start-up: %s\n", qPrintable(again.problem()));
    std::printf("notices: %s\n", qPrintable(notices.all().join(" | ")));
    if (checksIn(again.read()) != written) return failed("the history in the file is not shown");
    if (again.add(SampleChecks::answered(today, 50))) return failed("a check was written to a full disk at start-up");
    QFile::remove(folder + "/filler");
    if (!again.add(SampleChecks::answered(today, 60))) return failed("the file was not tried again once space was back");
    if (again.pendingCount() != 0 || again.state() != ProgressStore::State::Writable) return failed("kept-back checks stayed back");
  }
  ProgressStore last(path);
  const ProgressData data = last.read();
  if (checksIn(data) != written + 2 || data.days.at(0).scoreSum != 180) return failed("the file does not hold every check");
  std::printf("ok\n");
  return 0;
}

int exportRefused(const QString& folder) {
  ProgressStore store(folder + "/progress.sqlite");
  if (!store.add(SampleChecks::answered(QDate::currentDate(), 50))) return failed("the check was not written");
  QString error;
  if (store.exportCsv(folder + "/history.csv", &error)) return failed("an export that could not replace the file was reported as saved");
  std::printf("export: %s\n", qPrintable(error));
  return error.isEmpty() ? failed("no reason given") : 0;
}

// The application object with its history open at `path` and `count` checks in it, run until
// something ends it (the test sends it a signal); says whether the store was closed at the end.
int session(int& argc, char** argv, const QString& path, int count) {
  App app(argc, argv);
  ProgressLink& link = ProgressLink::instance();
  link.open(path);
  for (int i = 0; i < count; ++i) link.record(SampleChecks::answered(QDate::currentDate(), 50));
  if (link.store().pendingCount() != 0) return failed("checks were kept back");
  std::printf("ready\n");
  std::fflush(stdout);
  const int code = app.exec();
  std::printf("ended with the store %s\n", link.isOpen() ? "open" : "closed");
  return link.isOpen() ? 1 : code;
}

// The application with a check it could not save, run until a signal ends it; then, as the next
// start, the store opened again: prints what the user is told ("told: …") and the question if asked.
int signalWithCheckNotSaved(int& argc, char** argv, const QString& path) {
  App app(argc, argv);
  NoticeBoard notices;  // what the application would show
  ProgressLink& link = ProgressLink::instance();
  link.open(path);
  link.record(SampleChecks::answered(QDate::currentDate(), 50));
  link.askAtQuit = [](QWidget*, const QString& text, const QString&) {
    std::printf("asked: %s\n", qPrintable(text));
    return ProgressLink::QuitChoice::QuitWithoutSaving;
  };
  std::printf("ready\n");
  std::fflush(stdout);
  const int code = app.exec();
  link.open(path);
  for (int start = 1; start <= 2; ++start) {
    for (const QString& text : notices.takePending()) std::printf("told at start %d: %s\n", start, qPrintable(text));
    UserNotices::forget(QStringLiteral("history/checksWrittenAside"));
    link.open(path);
  }
  return code;
}

// The application quitting with a check it could not save: the question at quit is answered
// "Quit without saving" and printed.
int quitWithCheckNotSaved(int& argc, char** argv, const QString& path) {
  App app(argc, argv);
  ProgressLink& link = ProgressLink::instance();
  link.open(path);
  link.record(SampleChecks::answered(QDate::currentDate(), 50));
  link.askAtQuit = [](QWidget*, const QString& text, const QString&) {
    std::printf("asked: %s\n", qPrintable(text));
    return ProgressLink::QuitChoice::QuitWithoutSaving;
  };
  QTimer::singleShot(0, &app, &QCoreApplication::quit);
  return app.exec();
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc == 4 && std::strcmp(argv[1], "session") == 0)
    return session(argc, argv, QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]));
  if (argc == 3 && std::strcmp(argv[1], "signal") == 0) return signalWithCheckNotSaved(argc, argv, QString::fromLocal8Bit(argv[2]));
  if (argc == 3 && std::strcmp(argv[1], "quit") == 0) return quitWithCheckNotSaved(argc, argv, QString::fromLocal8Bit(argv[2]));
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  const QString mode = args.value(1);
  if (mode == "add" && args.size() == 5) {
    ProgressStore store(args[2]);
    const int count = args[3].toInt();
    for (int i = 0; i < count; ++i) store.add(SampleChecks::answered(QDate::currentDate(), args[4].toDouble()));
    // A check that met the other writer's lock is kept back; tried again as the application does.
    for (int tries = 0; tries < 500 && !store.writePending(); ++tries) QThread::msleep(10);
    const int written = count - store.pendingCount();
    std::printf("%d of %d written%s%s\n", written, count, store.problem().isEmpty() ? "" : ": ", qPrintable(store.problem()));
    return written == count ? 0 : 1;
  }
  if (mode == "forget" && args.size() == 3) {
    ProgressStore store(args[2]);
    QString error;
    if (!store.forget(&error)) return failed(qPrintable(error));
    return 0;
  }
  if (mode == "kill" && args.size() == 4) {
    ProgressStore store(args[2]);
    if (!store.add(SampleChecks::answered(QDate::currentDate(), args[3].toDouble()))) return failed("add");
    std::fflush(stdout);
    ::raise(SIGKILL);
  }
  if (mode == "full" && args.size() == 3) return diskFull(args[2]);
  if (mode == "show" && args.size() == 3) {
    ProgressStore store(args[2]);
    std::printf("state %d, %d checks: %s\n", int(store.state()), checksIn(store.read()), qPrintable(store.problem()));
    return 0;
  }
  if (mode == "export" && args.size() == 3) return exportRefused(args[2]);
  std::fprintf(stderr, "usage: progress_store_writer add FILE COUNT SCORE | forget FILE | kill FILE SCORE | full FOLDER | export FOLDER | show FILE | quit FILE | signal FILE | session FILE COUNT\n");
  return 2;
}
