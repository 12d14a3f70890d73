// A session ended from outside (a logout or shutdown sends SIGTERM, a terminal SIGINT or SIGHUP):
// the application ends as its Quit command does, and the history file alone, without its log,
// holds every check, both while the application runs and after it has gone. A backup or a move of
// that one file carries the whole history.
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

namespace {

constexpr int kProcessWaitMs = 120000;

QString writer() { return QStringLiteral(PROGRESS_STORE_WRITER); }

// The checks in a copy of `file` alone (its -wal and -shm left behind), opened fresh; -1 when the
// copy holds no history at all.
int checksInCopyOf(const QString& file, const QString& copy) {
  QFile::remove(copy);
  if (!QFile::copy(file, copy)) return -2;
  int count = -1;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "test-copy");
    db.setDatabaseName(copy);
    QSqlQuery query(db);
    if (db.open() && query.exec("SELECT count(*) FROM checks") && query.next()) count = query.value(0).toInt();
  }
  QSqlDatabase::removeDatabase("test-copy");
  return count;
}

}  // namespace

class SessionEndTest : public QObject {
  Q_OBJECT
 private slots:
  void theFileAloneHoldsEveryCheck_data();
  void theFileAloneHoldsEveryCheck();
  void quittingWithACheckNotSavedAsksFirst();
  void endedFromOutsideWithACheckNotSavedWritesItAside();
};

void SessionEndTest::theFileAloneHoldsEveryCheck_data() {
  QTest::addColumn<int>("signal");
  QTest::newRow("SIGTERM (logout, shutdown)") << int(SIGTERM);
  QTest::newRow("SIGINT (Ctrl+C)") << int(SIGINT);
  QTest::newRow("SIGHUP (terminal closed)") << int(SIGHUP);
}

void SessionEndTest::theFileAloneHoldsEveryCheck() {
  QFETCH(int, signal);
  constexpr int kChecks = 40;
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString path = dir.filePath("vantelo/progress.sqlite");
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  process.setProcessEnvironment(environment);
  process.start(writer(), {"session", path, QString::number(kChecks)});
  QByteArray output;
  while (!output.contains("ready\n") && process.waitForReadyRead(kProcessWaitMs)) output += process.readAll();
  QVERIFY2(output.contains("ready\n"), output.constData());

  // The log is folded in off the window's thread, moments after each check.
  QTRY_COMPARE_WITH_TIMEOUT(checksInCopyOf(path, dir.filePath("copy-while-running.sqlite")), kChecks, 10000);

  ::kill(pid_t(process.processId()), signal);
  QVERIFY(process.waitForFinished(kProcessWaitMs));
  output += process.readAll();
  QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0, output.constData());
  QVERIFY2(output.contains("ended with the store closed"), output.constData());
  // Closed cleanly: the log was folded into the file and removed.
  QVERIFY(!QFileInfo::exists(path + "-wal"));
  QCOMPARE(checksInCopyOf(path, dir.filePath("copy-after.sqlite")), kChecks);
}

// Quit with a check the file could not take: the application asks before it goes.
void SessionEndTest::quittingWithACheckNotSavedAsksFirst() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  // A file where the data folder should be: no store can be made there.
  QFile blocker(dir.filePath("data"));
  QVERIFY(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  process.setProcessEnvironment(environment);
  process.start(writer(), {"quit", dir.filePath("data/vantelo/progress.sqlite")});
  QVERIFY(process.waitForFinished(kProcessWaitMs));
  const QString output = QString::fromLocal8Bit(process.readAll());
  QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0, qPrintable(output));
  QVERIFY2(output.contains("asked: 1 check of this run could not be saved in "), qPrintable(output));
}

// Ended from outside with a check the file could not take: no question (a logout waits for no one);
// the check goes to a CSV file of its own, and the next start says where, once.
void SessionEndTest::endedFromOutsideWithACheckNotSavedWritesItAside() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  QFile blocker(dir.filePath("data"));  // a file where the data folder should be
  QVERIFY(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  QVERIFY(QDir(dir.path()).mkpath("home/Documents"));
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  environment.insert("HOME", dir.filePath("home"));
  environment.insert("XDG_CONFIG_HOME", dir.filePath("config"));
  environment.remove("XDG_DOCUMENTS_DIR");
  process.setProcessEnvironment(environment);
  process.start(writer(), {"signal", dir.filePath("data/vantelo/progress.sqlite")});
  QByteArray output;
  while (!output.contains("ready\n") && process.waitForReadyRead(kProcessWaitMs)) output += process.readAll();
  QVERIFY2(output.contains("ready\n"), output.constData());

  ::kill(pid_t(process.processId()), SIGTERM);
  QVERIFY(process.waitForFinished(kProcessWaitMs));
  output += process.readAll();
  QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0, output.constData());
  QVERIFY2(!output.contains("asked:"), output.constData());
  const QStringList written = QDir(dir.filePath("home/Documents")).entryList({"vantelo-unsaved-checks-*.csv"});
  QCOMPARE(written.size(), 1);
  QFile csv(dir.filePath("home/Documents/" + written[0]));
  QVERIFY(csv.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = csv.readAll().split('\n');
  QCOMPARE(lines.size(), 3);  // the header, the check, and the end of the last line
  QVERIFY2(lines[1].contains(",+M3 -m2 +P5,"), lines[1].constData());  // the row of the check kept back
  QVERIFY2(output.contains("told at start 1: When Vantelo was last ended from outside") &&
               output.contains(written[0].toUtf8()),
           output.constData());
  QVERIFY2(!output.contains("told at start 2: When Vantelo"), output.constData());
}

QTEST_GUILESS_MAIN(SessionEndTest)
#include "test_session_end.moc"
