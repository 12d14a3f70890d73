// Files at the history's path that are not the store's own, and another program holding the
// history's write lock, each on real files in a temporary folder: nothing of anyone else's is
// changed, no check waits for the lock, none is lost, and the user is told in plain words.
#include "HelperChecks.h"
#include "SampleChecks.h"
#include "app/ProgressLink.h"
#include "history/ProgressSchema.h"
#include "history/ProgressStore.h"
#include "platform/NoticeBoard.h"

#include <QCryptographicHash>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/types.h>

namespace {

const QDate kDay(2026, 12, 7);
// Long enough that a check waiting for the lock would outlast it, well inside the 5 s SQLite
// would otherwise wait.
constexpr int kHoldMs = 3000;
constexpr int kWaitMs = 20000;

int checksIn(const ProgressData& data) {
  int count = 0;
  for (const DayTotals& day : data.days) count += day.checks;
  return count;
}

QByteArray hashOf(const QString& file) {
  QFile in(file);
  if (!in.open(QIODevice::ReadOnly)) return {};
  QCryptographicHash hash(QCryptographicHash::Sha256);
  hash.addData(&in);
  return hash.result().toHex();
}

// Runs `statements` on the file through a connection of the test's own, then closes it.
void runOn(const QString& path, const QStringList& statements) {
  {
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "test-raw");
    db.setDatabaseName(path);
    QVERIFY(db.open());
    for (const QString& sql : statements) {
      QSqlQuery query(db);
      QVERIFY2(query.exec(sql), qPrintable(sql + ": " + query.lastError().text()));
    }
  }
  QSqlDatabase::removeDatabase("test-raw");
}

void makeHistory(const QString& path, int count) {
  ProgressStore store(path);
  QCOMPARE(store.state(), ProgressStore::State::Writable);
  for (int i = 0; i < count; ++i) QVERIFY(store.add(SampleChecks::answered(kDay, 50)));
}

bool isKind(const QString& path, mode_t kind) {
  struct stat info {};
  return ::stat(QFile::encodeName(path).constData(), &info) == 0 && (info.st_mode & S_IFMT) == kind;
}

// A process holding the file's write lock for kHoldMs, started once it holds it.
class LockHolder {
 public:
  explicit LockHolder(const QString& path) {
    process_.start(QStringLiteral(HISTORY_LOCK_HOLDER), {path, QString::number(kHoldMs)});
  }
  ~LockHolder() { process_.waitForFinished(kWaitMs); }
  // Waits until the lock is held; false when the holder failed.
  bool waitHeld() {
    while (!output_.contains("held") && !output_.contains("failed") && process_.waitForReadyRead(kWaitMs))
      output_ += process_.readAll();
    return output_.contains("held");
  }
  bool released() {
    process_.waitForReadyRead(0);  // takes what the pipe holds now, without waiting
    output_ += process_.readAll();
    return output_.contains("released") || process_.state() == QProcess::NotRunning;
  }
  QByteArray output() const { return output_; }

 private:
  QProcess process_;
  QByteArray output_;
};

// What the user is told must be plain words, not SQLite's.
void checkPlain(QString text) {
  text.remove("progress.sqlite");
  for (const char* sqlWords : {"SQL", "constraint", "unable to open database", "database is locked", "ON CONFLICT"})
    QVERIFY2(!text.contains(QLatin1String(sqlWords), Qt::CaseInsensitive), qPrintable(text));
}

}  // namespace

class HistoryFilesTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void aFileNotOursIsMovedAsideUnchanged_data();
  void aFileNotOursIsMovedAsideUnchanged();
  void ourOwnFilesStayWhereTheyAre_data();
  void ourOwnFilesStayWhereTheyAre();
  void aFolderAtThePathIsLeftAndTold();
  void exportWritesOnlyANewNameOrAFile_data();
  void exportWritesOnlyANewNameOrAFile();
  void aBusyFileKeepsTheCheckBackAtOnce();
  void aCheckKeptBackReachesTheFileOnItsOwn();
  void aBusyFileOpensWithoutWaiting();

 private:
  QString path() const { return dir_->filePath("vantelo/progress.sqlite"); }
  std::unique_ptr<QTemporaryDir> dir_;
  std::optional<NoticeBoard> notices_;  // what the store told the user: a board of each case's own
};

void HistoryFilesTest::init() {
  notices_.emplace();
  dir_ = std::make_unique<QTemporaryDir>();
  QVERIFY(dir_->isValid());
  QVERIFY(QDir().mkpath(QFileInfo(path()).path()));
}

void HistoryFilesTest::aFileNotOursIsMovedAsideUnchanged_data() {
  QTest::addColumn<bool>("fromOurs");  // made as our history first, then changed
  QTest::addColumn<QStringList>("statements");
  QTest::newRow("another program's tables, version 0")
      << false << QStringList{"CREATE TABLE contacts (name TEXT, phone TEXT)", "INSERT INTO contacts VALUES ('Ada', '555')"};
  QTest::newRow("another program's file, in WAL mode")
      << false << QStringList{"PRAGMA journal_mode = WAL", "CREATE TABLE notes (body TEXT)", "INSERT INTO notes VALUES ('x')"};
  QTest::newRow("another program's tables, a version above ours")
      << false << QStringList{"CREATE TABLE contacts (name TEXT)", "PRAGMA user_version = 7"};
  QTest::newRow("our table names at version 0")
      << false << QStringList{"CREATE TABLE checks (id INTEGER PRIMARY KEY, score REAL)", "INSERT INTO checks VALUES (1, 2)"};
  QTest::newRow("our table names with other columns")
      << false << QStringList{"CREATE TABLE checks (id INTEGER PRIMARY KEY, who TEXT)",
                              "CREATE TABLE answer_counts (day TEXT, tally INTEGER)", "INSERT INTO checks VALUES (1, 'me')",
                              QStringLiteral("PRAGMA user_version = %1").arg(ProgressSchema::kVersion)};
  QTest::newRow("our tables and one more") << true << QStringList{"CREATE TABLE invoices (total REAL)"};
  QTest::newRow("our tables, a column dropped") << true << QStringList{"ALTER TABLE checks DROP COLUMN tempo"};
}

void HistoryFilesTest::aFileNotOursIsMovedAsideUnchanged() {
  QFETCH(bool, fromOurs);
  QFETCH(QStringList, statements);
  if (fromOurs) CHECKED(makeHistory(path(), 2));
  CHECKED(runOn(path(), statements));
  // Our history is left in WAL mode with the log folded in; another program's WAL file too.
  QVERIFY(!QFileInfo::exists(path() + "-wal"));
  const QByteArray before = hashOf(path());
  QVERIFY(!before.isEmpty());

  ProgressStore store(path());
  const QString movedTo = path() + ".not-vantelo-" + QDate::currentDate().toString(Qt::ISODate);
  QCOMPARE(hashOf(movedTo), before);
  QVERIFY(!QFileInfo::exists(movedTo + "-wal"));
  QVERIFY(!QFileInfo::exists(movedTo + "-shm"));
  // A fresh history in its place.
  QCOMPARE(store.state(), ProgressStore::State::Writable);
  QCOMPARE(checksIn(store.read()), 0);
  QVERIFY(store.add(SampleChecks::answered(kDay, 50)));
  QCOMPARE(checksIn(store.read()), 1);
  QCOMPARE(hashOf(movedTo), before);
  const QStringList told = notices_->all();
  QCOMPARE(told.size(), 1);
  QVERIFY2(told[0].contains("not a Vantelo progress file") && told[0].contains(movedTo) && told[0].contains("unchanged"),
           qPrintable(told[0]));
  CHECKED(checkPlain(told[0]));
}

void HistoryFilesTest::ourOwnFilesStayWhereTheyAre_data() {
  QTest::addColumn<int>("version");  // -1: an empty file; 0: today's, with three checks
  QTest::newRow("an empty file") << -1;
  QTest::newRow("version 1") << 1;
  QTest::newRow("today's version, with checks") << 0;
}

void HistoryFilesTest::ourOwnFilesStayWhereTheyAre() {
  QFETCH(int, version);
  if (version < 0) {
    QFile empty(path());
    QVERIFY(empty.open(QIODevice::WriteOnly));
  } else if (version == 0) {
    CHECKED(makeHistory(path(), 3));
  } else {
    {
      QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "test-old");
      db.setDatabaseName(path());
      QVERIFY(db.open());
      QSqlError error;
      QVERIFY2(ProgressSchema::upgrade(db, &error, version), qPrintable(error.text()));
    }
    QSqlDatabase::removeDatabase("test-old");
  }
  ProgressStore store(path());
  QCOMPARE(store.state(), ProgressStore::State::Writable);
  QCOMPARE(checksIn(store.read()), version == 0 ? 3 : 0);
  QVERIFY(store.add(SampleChecks::answered(kDay, 50)));
  QVERIFY2(notices_->all().isEmpty(), qPrintable(notices_->all().join('\n')));
  QVERIFY(QDir(QFileInfo(path()).path()).entryList({"*.not-vantelo-*", "*.damaged-*"}).isEmpty());
}

void HistoryFilesTest::aFolderAtThePathIsLeftAndTold() {
  QVERIFY(QDir().mkpath(path()));
  const QString inside = path() + "/kept.txt";
  {
    QFile file(inside);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("mine");
  }
  {
    ProgressStore store(path());
    QCOMPARE(store.state(), ProgressStore::State::Unavailable);
    QVERIFY(!store.add(SampleChecks::answered(kDay, 50)));
    QCOMPARE(checksIn(store.read()), 1);
    QVERIFY(store.problem().contains("is a folder"));
  }
  QVERIFY(QFileInfo(path()).isDir());
  QCOMPARE(QDir(path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"kept.txt"});
  const QStringList told = notices_->all();
  QCOMPARE(told.size(), 1);
  QVERIFY2(told[0].contains(path()) && told[0].contains("is a folder") && told[0].contains("left as it is") &&
               told[0].contains("move that folder elsewhere"),
           qPrintable(told[0]));
  CHECKED(checkPlain(told[0]));
}

void HistoryFilesTest::exportWritesOnlyANewNameOrAFile_data() {
  QTest::addColumn<QString>("target");
  QTest::addColumn<QString>("refusal");  // empty: written
  QTest::newRow("a new name") << "new" << "";
  QTest::newRow("an existing file") << "file" << "";
  QTest::newRow("a folder") << "folder" << "is a folder";
  QTest::newRow("a pipe") << "fifo" << "a device, a pipe or a socket";
  QTest::newRow("a device") << "device" << "a device, a pipe or a socket";
  QTest::newRow("a link to a pipe") << "link" << "a device, a pipe or a socket";
}

void HistoryFilesTest::exportWritesOnlyANewNameOrAFile() {
  QFETCH(QString, target);
  QFETCH(QString, refusal);
  const QString file = dir_->filePath(target);
  mode_t kind = S_IFREG;
  if (target == "file") {
    QFile old(file);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("an older export");
  } else if (target == "folder") {
    QVERIFY(QDir().mkdir(file));
    kind = S_IFDIR;
  } else if (target == "fifo") {
    QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    kind = S_IFIFO;
  } else if (target == "device") {
    // A node of its own, like /dev/null: a fault here must not replace the system's.
    if (::mknod(QFile::encodeName(file).constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
      QSKIP("only root may make a device node");
    kind = S_IFCHR;
  } else if (target == "link") {
    const QString fifo = dir_->filePath("fifo-behind-link");
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QVERIFY(QFile::link(fifo, file));
    kind = S_IFIFO;
  }
  ProgressStore store(path());
  QVERIFY(store.add(SampleChecks::answered(kDay, 50)));
  QString error;
  const bool written = store.exportCsv(file, &error);
  QCOMPARE(written, refusal.isEmpty());
  QVERIFY(isKind(file, kind));
  if (written) {
    QFile csv(file);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    QCOMPARE(csv.readAll().count('\n'), 2);  // the header and the check
  } else {
    QVERIFY2(error.contains(refusal) && error.contains("Nothing was written") && error.contains(file), qPrintable(error));
    if (target == "link") QVERIFY(QFileInfo(file).isSymLink());
  }
}

// A check made while another program holds the write lock is kept back at once, not after the
// lock is let go, and a later try writes it.
void HistoryFilesTest::aBusyFileKeepsTheCheckBackAtOnce() {
  ProgressStore store(path());
  QCOMPARE(store.state(), ProgressStore::State::Writable);
  LockHolder holder(path());
  QVERIFY2(holder.waitHeld(), holder.output().constData());
  QVERIFY(!store.add(SampleChecks::answered(kDay, 50)));
  QVERIFY2(!holder.released(), "the check waited for the lock");
  QCOMPARE(store.pendingCount(), 1);
  QCOMPARE(checksIn(store.read()), 1);
  QCOMPARE(store.state(), ProgressStore::State::Writable);
  // A lock met once may be another copy's check; met again, the user hears of it.
  QVERIFY(notices_->all().isEmpty());
  QVERIFY(!store.writePending());
  QVERIFY2(!holder.released(), "the retry waited for the lock");
  const QStringList told = notices_->all();
  QCOMPARE(told.size(), 1);
  QVERIFY2(told[0].contains("Another program is writing") && told[0].contains("saved on their own"), qPrintable(told[0]));
  CHECKED(checkPlain(told[0]));
  QTRY_VERIFY_WITH_TIMEOUT(store.writePending(), kWaitMs);
  QCOMPARE(store.pendingCount(), 0);
  ProgressStore again(path());
  QCOMPARE(checksIn(again.read()), 1);
}

// In the application, a check kept back while the file is busy reaches it without another check.
void HistoryFilesTest::aCheckKeptBackReachesTheFileOnItsOwn() {
  ProgressLink& link = ProgressLink::instance();
  link.open(path());
  const auto closeLink = qScopeGuard([&] { link.close(); });
  QCOMPARE(link.store().state(), ProgressStore::State::Writable);
  LockHolder holder(path());
  QVERIFY2(holder.waitHeld(), holder.output().constData());
  link.record(SampleChecks::answered(kDay, 50));
  QVERIFY2(!holder.released(), "the check waited for the lock");
  QCOMPARE(link.store().pendingCount(), 1);
  QTRY_COMPARE_WITH_TIMEOUT(link.store().pendingCount(), 0, kWaitMs);
  link.close();
  ProgressStore again(path());
  QCOMPARE(checksIn(again.read()), 1);
}

// A history opened while another program holds the lock opens for writing without waiting for it.
void HistoryFilesTest::aBusyFileOpensWithoutWaiting() {
  CHECKED(makeHistory(path(), 2));
  LockHolder holder(path());
  QVERIFY2(holder.waitHeld(), holder.output().constData());
  ProgressStore store(path());
  QVERIFY2(!holder.released(), "opening waited for the lock");
  QCOMPARE(store.state(), ProgressStore::State::Writable);
  QCOMPARE(checksIn(store.read()), 2);
  QVERIFY(notices_->all().isEmpty());
  QVERIFY(!store.add(SampleChecks::answered(kDay, 50)));
  QTRY_VERIFY_WITH_TIMEOUT(store.writePending(), kWaitMs);
  QCOMPARE(checksIn(ProgressStore(path()).read()), 3);
}

QTEST_MAIN(HistoryFilesTest)
#include "test_history_files.moc"
