// Another program holding the history file's write lock, for the store's tests:
//   history_lock_holder FILE MS   takes the write lock (BEGIN IMMEDIATE), prints "held", keeps it
//                                 MS milliseconds, lets it go, prints "released" and exits.
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <cstdio>

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 3) {
    std::fprintf(stderr, "usage: history_lock_holder FILE MS\n");
    return 2;
  }
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
    db.setDatabaseName(args[1]);
    if (!db.open() || !QSqlQuery(db).exec(QStringLiteral("BEGIN IMMEDIATE"))) {
      std::printf("failed: %s\n", qPrintable(db.lastError().text()));
      return 1;
    }
    std::printf("held\n");
    std::fflush(stdout);
    QThread::msleep(args[2].toULong());
    std::printf("released\n");
    std::fflush(stdout);
    if (!QSqlQuery(db).exec(QStringLiteral("COMMIT"))) return 1;
  }
  QSqlDatabase::removeDatabase(QStringLiteral("holder"));
  return 0;
}
