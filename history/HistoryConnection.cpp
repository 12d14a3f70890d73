#include "history/HistoryConnection.h"

#include <QUrl>

#include <atomic>

namespace {
// While opening: long enough for another instance's upgrade step. The store shortens it for checks.
constexpr int kBusyTimeoutMs = 5000;
std::atomic<int> connectionsMade{0};
}  // namespace

HistoryConnection::HistoryConnection(const QString& path, Mode mode)
    : name_(QStringLiteral("vantelo-history-%1").arg(++connectionsMade)) {
  db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
  QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs);
  if (mode == Mode::Unchanging) {
    db_.setDatabaseName(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) + QStringLiteral("?immutable=1"));
    options += QStringLiteral(";QSQLITE_OPEN_URI");
  } else {
    db_.setDatabaseName(path);
  }
  if (mode != Mode::ReadWrite) options += QStringLiteral(";QSQLITE_OPEN_READONLY");
  db_.setConnectOptions(options);
  db_.open();
}

HistoryConnection::~HistoryConnection() {
  db_.close();
  db_ = QSqlDatabase();
  QSqlDatabase::removeDatabase(name_);
}
