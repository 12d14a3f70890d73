#include "history/SqlSteps.h"

#include <QSqlQuery>

namespace SqlSteps {

namespace {
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteFull = 13;
constexpr int kSqliteNotADatabase = 26;
}  // namespace

bool exec(const QSqlDatabase& db, const QString& sql, QSqlError* error) {
  QSqlQuery query(db);
  if (query.exec(sql)) return true;
  if (error) *error = query.lastError();
  return false;
}

QVariant value(const QSqlDatabase& db, const QString& sql, QSqlError* error) {
  QSqlQuery query(db);
  if (query.exec(sql) && query.next()) return query.value(0);
  if (error) *error = query.lastError().isValid() ? query.lastError() : QSqlError(QStringLiteral("no row"), sql);
  return {};
}

int sqliteCode(const QSqlError& error) {
  bool ok = false;
  const int code = error.nativeErrorCode().toInt(&ok);
  return ok ? (code & 0xff) : -1;
}

bool isDamage(const QSqlError& error) {
  const int code = sqliteCode(error);
  return code == kSqliteCorrupt || code == kSqliteNotADatabase;
}

bool isFull(const QSqlError& error) { return sqliteCode(error) == kSqliteFull; }

}  // namespace SqlSteps
