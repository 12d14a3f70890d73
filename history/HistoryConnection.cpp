#include "history/HistoryConnection.h"

#include <atomic>

namespace {
// While opening: long enough for another instance's upgrade step. The store shortens it for checks.
constexpr int kBusyTimeoutMs = 5000;
std::atomic<int> connectionsMade{0};
}  // namespace

HistoryConnection::HistoryConnection(const QString& path, Mode mode)
    : name_(QStringLiteral("vantelo-history-%1").arg(++connectionsMade)) {
  db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
  db_.setDatabaseName(path);
  QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs);
  if (mode == Mode::ReadOnly) options += QStringLiteral(";QSQLITE_OPEN_READONLY");
  db_.setConnectOptions(options);
  db_.open();
}

HistoryConnection::~HistoryConnection() {
  db_.close();
  db_ = QSqlDatabase();
  QSqlDatabase::removeDatabase(name_);
}
