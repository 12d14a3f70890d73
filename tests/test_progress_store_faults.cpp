// The history file's faults, each on real files in a temporary folder: a folder that cannot be
// written, a damaged file, a newer version's file, a full disk, a check the file refuses, an export
// that cannot replace its file, two processes writing at once, a process killed right after a check.
// The application goes on in each, and the user is told once.
#include "HelperChecks.h"
#include "SampleChecks.h"
#include "history/ProgressStore.h"
#include "platform/NoticeBoard.h"

#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QtTest>

#include <optional>
#include <unistd.h>

namespace {

const QDate kDay(2026, 12, 7);
constexpr int kProcessWaitMs = 120000;

int checksIn(const ProgressData& data) {
  int count = 0;
  for (const DayTotals& day : data.days) count += day.checks;
  return count;
}

QByteArray bytesOf(const QString& file) {
  QFile in(file);
  return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

void writeBytes(const QString& file, const QByteArray& bytes) {
  QFile out(file);
  QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QCOMPARE(out.write(bytes), bytes.size());
}

// A history of `count` checks, the file closed (and its log folded in) before it returns.
void makeHistory(const QString& path, int count) {
  ProgressStore store(path);
  QCOMPARE(store.state(), ProgressStore::State::Writable);
  for (int i = 0; i < count; ++i) QVERIFY(store.add(SampleChecks::answered(kDay.addDays(i % 40), i % 100)));
}

// Runs `sql` on the file through a connection of the test's own.
void runOn(const QString& path, const QString& sql) {
  {
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "test-raw");
    db.setDatabaseName(path);
    QVERIFY(db.open());
    QVERIFY(QSqlQuery(db).exec(sql));
  }
  QSqlDatabase::removeDatabase("test-raw");
}

void setVersion(const QString& path, int version) { runOn(path, QStringLiteral("PRAGMA user_version = %1").arg(version)); }

QString writer() { return QStringLiteral(PROGRESS_STORE_WRITER); }

}  // namespace

class ProgressStoreFaultsTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void aFolderThatCannotBeWritten_data();
  void aFolderThatCannotBeWritten();
  void aDamagedFileIsMovedAside_data();
  void aDamagedFileIsMovedAside();
  void aNewerVersionsFileIsShownUntouched();
  void anEarlierFileInAFolderThatCannotBeWrittenIsShown();
  void aHistoryOnAReadOnlyDiskIsShown_data();
  void aHistoryOnAReadOnlyDiskIsShown();
  void aFullDiskKeepsTheCheckUntilThereIsRoom();
  void aRefusedCheckIsUndoneAndSavedWithTheNext();
  void eachTimeChecksAreKeptBackIsTold_data();
  void eachTimeChecksAreKeptBackIsTold();
  void anExportThatCannotReplaceTheFileFails();
  void twoProcessesWritingAtOnceKeepEveryCheck();
  void aCheckSurvivesTheProcessKilledRightAfter();

 private:
  QString path() const { return dir_->filePath("vantelo/progress.sqlite"); }
  std::unique_ptr<QTemporaryDir> dir_;
  std::optional<NoticeBoard> notices_;  // what the store told the user: a board of each case's own
};

void ProgressStoreFaultsTest::init() {
  notices_.emplace();
  dir_ = std::make_unique<QTemporaryDir>();
  QVERIFY(dir_->isValid());
}

void ProgressStoreFaultsTest::aFolderThatCannotBeWritten_data() {
  QTest::addColumn<bool>("underAFile");
  QTest::addColumn<QString>("reason");
  QTest::newRow("its parent is a file") << true << "Not a directory";
  QTest::newRow("made read-only") << false << "Permission denied";
}

void ProgressStoreFaultsTest::aFolderThatCannotBeWritten() {
  QFETCH(bool, underAFile);
  QFETCH(QString, reason);
  QString folder;
  if (underAFile) {
    CHECKED(writeBytes(dir_->filePath("data"), "a file, not a folder"));
    folder = dir_->filePath("data/vantelo");
  } else {
    if (::geteuid() == 0) QSKIP("a read-only folder does not stop root");
    folder = dir_->filePath("locked");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
  }
  {
    ProgressStore store(folder + "/progress.sqlite");
    QCOMPARE(store.state(), ProgressStore::State::Unavailable);
    QVERIFY(!store.add(SampleChecks::answered(kDay, 25)));
    QVERIFY(!store.add(SampleChecks::answered(kDay, 75)));
    QCOMPARE(store.pendingCount(), 2);
    QCOMPARE(store.read().days, (std::vector<DayTotals>{{kDay, 2, 100, 0, 0, 2, 0}}));
    // The answers of the kept-back checks count too (the confusions are drawn from them).
    std::vector<AnswerCount> twice = AnswerTally::countAnswers(SampleChecks::answered(kDay));
    QVERIFY(!twice.empty());
    for (AnswerCount& entry : twice) entry.count *= 2;
    QCOMPARE(store.read().answers, twice);
    QVERIFY(store.problem().contains(reason));
  }
  QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  const QStringList told = notices_->all();
  QCOMPARE(told.size(), 1);
  QVERIFY2(told[0].contains(folder) && told[0].contains(reason) && told[0].contains("cannot be saved"), qPrintable(told[0]));
}

void ProgressStoreFaultsTest::aDamagedFileIsMovedAside_data() {
  QTest::addColumn<QString>("damage");
  QTest::addColumn<bool>("nameTaken");
  QTest::newRow("garbage over the whole file") << "garbage" << false;
  QTest::newRow("garbage over the header, name already taken") << "header" << true;
  QTest::newRow("cut to a third") << "truncated" << false;
}

void ProgressStoreFaultsTest::aDamagedFileIsMovedAside() {
  QFETCH(QString, damage);
  QFETCH(bool, nameTaken);
  CHECKED(makeHistory(path(), 400));
  QByteArray bytes = bytesOf(path());
  QVERIFY(bytes.size() > 8 * 4096);
  if (damage == "garbage") {
    for (qsizetype i = 0; i < bytes.size(); ++i) bytes[i] = char((i * 7919) % 251);
  } else if (damage == "header") {
    bytes.replace(0, 100, QByteArray(100, '\x5a'));
  } else {
    bytes.truncate(bytes.size() / 3);
  }
  CHECKED(writeBytes(path(), bytes));
  const QString aside = path() + ".damaged-" + QDate::currentDate().toString(Qt::ISODate);
  if (nameTaken) CHECKED(writeBytes(aside, "an earlier damaged file"));

  ProgressStore store(path());
  const QString movedTo = nameTaken ? aside + "-2" : aside;
  QCOMPARE(bytesOf(movedTo), bytes);
  if (nameTaken) QCOMPARE(bytesOf(aside), QByteArray("an earlier damaged file"));
  QCOMPARE(store.state(), ProgressStore::State::Writable);
  QCOMPARE(checksIn(store.read()), 0);
  QVERIFY(store.add(SampleChecks::answered(kDay, 50)));
  QCOMPARE(checksIn(store.read()), 1);
  const QStringList told = notices_->all();
  QCOMPARE(told.size(), 1);
  QVERIFY2(told[0].contains("damaged") && told[0].contains(movedTo), qPrintable(told[0]));
}

void ProgressStoreFaultsTest::aNewerVersionsFileIsShownUntouched() {
  CHECKED(makeHistory(path(), 3));
  CHECKED(setVersion(path(), 7));
  // An old time on the file, so that any write would show.
  const QDateTime old(QDate(2020, 1, 1), QTime(12, 0), Qt::UTC);
  {
    QFile file(path());
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
  }
  const QByteArray before = bytesOf(path());
  {
    ProgressStore store(path());
    QCOMPARE(store.state(), ProgressStore::State::ReadOnly);
    QCOMPARE(checksIn(store.read()), 3);
    QVERIFY(!store.add(SampleChecks::answered(kDay, 90)));
    QCOMPARE(store.pendingCount(), 1);
    QCOMPARE(checksIn(store.read()), 4);
    QVERIFY(!store.forget(nullptr));
    QCOMPARE(store.pendingCount(), 1);  // "nothing was deleted": the check kept back neither
    QVERIFY(store.problem().contains("newer"));
  }
  QCOMPARE(bytesOf(path()), before);
  QCOMPARE(QFileInfo(path()).lastModified().toUTC(), old);
  const QStringList told = notices_->all();
  QCOMPARE(told.size(), 1);
  QVERIFY2(told[0].contains("newer") && told[0].contains("will not be kept"), qPrintable(told[0]));
}

// A file of version 2 that cannot be brought up to date, its folder read-only: shown as it is, each
// check taken for its row's first, since that layout kept no place in the row.
void ProgressStoreFaultsTest::anEarlierFileInAFolderThatCannotBeWrittenIsShown() {
  if (::geteuid() == 0) QSKIP("a read-only folder does not stop root");
  const QString folder = QFileInfo(path()).path();
  QVERIFY(QDir().mkpath(folder));
  QVERIFY(QFile::copy(QFINDTESTDATA("data/progress-version2.sqlite"), path()));
  QVERIFY(QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner));
  // In write-ahead logging, as the application leaves every file: a reader needs shared memory,
  // which a folder it cannot write cannot hold.
  CHECKED(runOn(path(), QStringLiteral("PRAGMA journal_mode = WAL")));
  QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
  const auto writable = qScopeGuard(
      [&] { QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });
  ProgressStore store(path());
  QCOMPARE(store.state(), ProgressStore::State::ReadOnly);
  const ProgressData data = store.read();
  // The eight checks of tests/data/progress-version2.sqlite over two days, all scored.
  QCOMPARE(checksIn(data), 8);
  QCOMPARE(data.days.at(0).firstChecks, 5);
  QCOMPARE(data.days.at(0).scoreSum, 25 + 100 + 100 + 37.5 + 37.5);
  QCOMPARE(data.days.at(1).firstChecks, 3);
  QVERIFY(!data.answers.empty());
  const QString csv = dir_->filePath("history.csv");
  QVERIFY(store.exportCsv(csv, nullptr));
  QCOMPARE(bytesOf(csv).count('\n'), 9);
}

void ProgressStoreFaultsTest::aHistoryOnAReadOnlyDiskIsShown_data() {
  QTest::addColumn<QString>("journal");
  QTest::newRow("write-ahead logging, as the application leaves it") << "WAL";
  QTest::newRow("a rollback journal") << "DELETE";
}

// The folder on a file system mounted read-only (in a mount namespace of the reader's own; root
// writes in a read-only folder): the history is shown, whatever its journal mode.
void ProgressStoreFaultsTest::aHistoryOnAReadOnlyDiskIsShown() {
  QFETCH(QString, journal);
  const QString unshare = QStandardPaths::findExecutable("unshare");
  if (unshare.isEmpty()) QSKIP("unshare is not installed");
  CHECKED(makeHistory(path(), 7));
  CHECKED(runOn(path(), QStringLiteral("PRAGMA journal_mode = %1").arg(journal)));
  const QString folder = QFileInfo(path()).path();
  QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"progress.sqlite"});
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(unshare, {"-rm", "sh", "-c",
                          "mount --bind \"$0\" \"$0\" && mount -o remount,bind,ro \"$0\" || exit 77; exec \"$1\" show \"$0/progress.sqlite\"",
                          folder, writer()});
  QVERIFY(process.waitForFinished(kProcessWaitMs));
  const QString output = QString::fromLocal8Bit(process.readAll());
  if (process.exitCode() == 77 || output.contains("unshare:")) QSKIP(qPrintable("no mount namespace here: " + output));
  QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0, qPrintable(output));
  QVERIFY2(output.contains(QStringLiteral("\nstate %1, 7 checks: the folder").arg(int(ProgressStore::State::ReadOnly))), qPrintable(output));
}

void ProgressStoreFaultsTest::aFullDiskKeepsTheCheckUntilThereIsRoom() {
  // The writer runs on a small file system of its own (a tmpfs in a user and mount namespace), so
  // the disk it fills is real and no one else's.
  const QString unshare = QStandardPaths::findExecutable("unshare");
  if (unshare.isEmpty()) QSKIP("unshare is not installed");
  const QString folder = dir_->filePath("small");
  QVERIFY(QDir().mkpath(folder));
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(unshare, {"-rm", "sh", "-c", "mount -t tmpfs -o size=256k tmpfs \"$0\" || exit 77; exec \"$1\" full \"$0\"",
                          folder, writer()});
  QVERIFY(process.waitForFinished(kProcessWaitMs));
  const QString output = QString::fromLocal8Bit(process.readAll());
  if (process.exitCode() == 77 || output.contains("unshare:")) QSKIP(qPrintable("no file system of its own here: " + output));
  QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0, qPrintable(output));
  // The full disk named as such on a check, on export and at start-up.
  for (const QString& said : {QStringLiteral("problem: the disk is full"), QStringLiteral("export: Nothing was written: the disk is full"),
                              QStringLiteral("cannot be written: the disk is full")})
    QVERIFY2(output.contains(said), qPrintable(output));
}

void ProgressStoreFaultsTest::anExportThatCannotReplaceTheFileFails() {
  // A file mounted over the export's path (in a mount namespace of the writer's own): everything is
  // written, and only the last step, putting the new file in the old one's place, fails.
  const QString unshare = QStandardPaths::findExecutable("unshare");
  if (unshare.isEmpty()) QSKIP("unshare is not installed");
  const QString folder = dir_->filePath("export");
  QVERIFY(QDir().mkpath(folder));
  CHECKED(writeBytes(folder + "/history.csv", "the learner's own file"));
  CHECKED(writeBytes(folder + "/over.csv", "mounted over it"));
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(unshare, {"-rm", "sh", "-c", "mount --bind \"$0/over.csv\" \"$0/history.csv\" || exit 77; exec \"$1\" export \"$0\"",
                          folder, writer()});
  QVERIFY(process.waitForFinished(kProcessWaitMs));
  const QString output = QString::fromLocal8Bit(process.readAll());
  if (process.exitCode() == 77 || output.contains("unshare:")) QSKIP(qPrintable("no mount namespace here: " + output));
  QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0, qPrintable(output));
  QCOMPARE(bytesOf(folder + "/history.csv"), QByteArray("the learner's own file"));
  QCOMPARE(QDir(folder).entryList({"history.csv.*"}, QDir::Files | QDir::Hidden), QStringList());
}

void ProgressStoreFaultsTest::aRefusedCheckIsUndoneAndSavedWithTheNext() {
  CHECKED(makeHistory(path(), 1));
  ProgressStore store(path());
  {
    // Another connection that does not wait: a write lock left behind fails it at once.
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "test-refusal");
    db.setDatabaseName(path());
    db.setConnectOptions("QSQLITE_BUSY_TIMEOUT=0");
    QVERIFY(db.open());
    QSqlQuery query(db);
    QVERIFY2(query.exec("CREATE TRIGGER refuse BEFORE INSERT ON checks WHEN NEW.score = 13 "
                        "BEGIN SELECT RAISE(ABORT, 'refused for the test'); END"),
             qPrintable(query.lastError().text()));
    QVERIFY(!store.add(SampleChecks::answered(kDay, 13)));
    QCOMPARE(store.pendingCount(), 1);
    QVERIFY(!store.problem().isEmpty());
    // The failed write was undone: the file is free for others at once.
    QVERIFY2(query.exec("DROP TRIGGER refuse"), qPrintable(query.lastError().text()));
  }
  QSqlDatabase::removeDatabase("test-refusal");
  // The next check is saved, and the one kept back with it.
  QVERIFY2(store.add(SampleChecks::answered(kDay, 20)), qPrintable(store.problem()));
  QCOMPARE(store.pendingCount(), 0);
  ProgressStore again(path());
  QCOMPARE(again.read().days, (std::vector<DayTotals>{{kDay, 3, 0 + 13 + 20, 0, 0, 3, 0}}));
}

void ProgressStoreFaultsTest::eachTimeChecksAreKeptBackIsTold_data() {
  QTest::addColumn<QString>("fault");
  QTest::addColumn<QString>("told");
  QTest::newRow("the file refuses the checks") << "refuse" << "could not be saved";
  QTest::newRow("another program holds the write lock") << "lock" << "Another program is writing";
}

// Two spells of checks kept back, each ended by a check that is saved: the user hears of each.
void ProgressStoreFaultsTest::eachTimeChecksAreKeptBackIsTold() {
  QFETCH(QString, fault);
  QFETCH(QString, told);
  CHECKED(makeHistory(path(), 1));
  ProgressStore store(path());
  {
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "test-episodes");
    db.setDatabaseName(path());
    db.setConnectOptions("QSQLITE_BUSY_TIMEOUT=0");
    QVERIFY(db.open());
    QSqlQuery query(db);
    const QStringList plant = fault == "refuse"
        ? QStringList{"CREATE TRIGGER refuse BEFORE INSERT ON checks BEGIN SELECT RAISE(ABORT, 'refused'); END"}
        : QStringList{"BEGIN IMMEDIATE"};
    const QStringList lift = fault == "refuse" ? QStringList{"DROP TRIGGER refuse"} : QStringList{"ROLLBACK"};
    for (int episode = 1; episode <= 2; ++episode) {
      for (const QString& sql : plant) QVERIFY2(query.exec(sql), qPrintable(query.lastError().text()));
      for (int i = 0; i < 3; ++i) QVERIFY(!store.add(SampleChecks::answered(kDay, 10)));
      if (fault == "lock") {
        QVERIFY(!store.forget(nullptr));  // the file held: nothing deleted, the checks kept back neither
        QCOMPARE(store.pendingCount(), 3);
      }
      for (const QString& sql : lift) QVERIFY2(query.exec(sql), qPrintable(query.lastError().text()));
      QVERIFY2(store.add(SampleChecks::answered(kDay, 10)), qPrintable(store.problem()));
      const QStringList notices = notices_->all();
      QCOMPARE(notices.size(), episode);
      QVERIFY2(notices.last().contains(told), qPrintable(notices.last()));
    }
  }
  QSqlDatabase::removeDatabase("test-episodes");
  QCOMPARE(store.pendingCount(), 0);
  QCOMPARE(checksIn(store.read()), 1 + 2 * 4);
}

void ProgressStoreFaultsTest::twoProcessesWritingAtOnceKeepEveryCheck() {
  constexpr int kEach = 150;
  QVERIFY(QDir().mkpath(QFileInfo(path()).path()));
  QProcess first, second;
  for (QProcess* p : {&first, &second}) p->setProcessChannelMode(QProcess::MergedChannels);
  // Both open the file that is not there yet, then write at once.
  first.start(writer(), {"add", path(), QString::number(kEach), "1"});
  second.start(writer(), {"add", path(), QString::number(kEach), "2"});
  for (QProcess* p : {&first, &second}) {
    QVERIFY(p->waitForFinished(kProcessWaitMs));
    QVERIFY2(p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0, p->readAll().constData());
  }
  ProgressStore store(path());
  const ProgressData data = store.read();
  QCOMPARE(data.days.size(), std::size_t(1));
  QCOMPARE(data.days[0].checks, 2 * kEach);
  QCOMPARE(data.days[0].scoreSum, 3.0 * kEach);
}

void ProgressStoreFaultsTest::aCheckSurvivesTheProcessKilledRightAfter() {
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(writer(), {"kill", path(), "62.5"});
  QVERIFY(process.waitForFinished(kProcessWaitMs));
  QVERIFY2(process.exitStatus() == QProcess::CrashExit, process.readAll().constData());
  ProgressStore store(path());
  QCOMPARE(store.state(), ProgressStore::State::Writable);
  QCOMPARE(store.read().days, (std::vector<DayTotals>{{QDate::currentDate(), 1, 62.5, 0, 0, 1, 0}}));
  QVERIFY(notices_->all().isEmpty());
}

QTEST_GUILESS_MAIN(ProgressStoreFaultsTest)
#include "test_progress_store_faults.moc"
