#include "history/SqlSteps.h"

#include "history/HistoryFile.h"

#include <QSqlQuery>

namespace SqlSteps {

namespace {
constexpr int kSqlitePermission = 3;
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;
constexpr int kSqliteReadOnly = 8;
constexpr int kSqliteIoError = 10;
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteFull = 13;
constexpr int kSqliteCantOpen = 14;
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
  if (error) *error = query.lastError().isValid() ? query.lastError() : QSqlError(QStringLiteral("no row"), sql, QSqlError::StatementError);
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

bool isBusy(const QSqlError& error) {
  const int code = sqliteCode(error);
  return code == kSqliteBusy || code == kSqliteLocked;
}

QString inPlainWords(const QSqlError& error) {
  switch (sqliteCode(error)) {
    case kSqliteFull: return QStringLiteral("the disk is full");
    case kSqliteBusy:
    case kSqliteLocked: return QStringLiteral("another program is writing to the file right now");
    case kSqlitePermission:
    case kSqliteReadOnly: return QStringLiteral("the file may not be written");
    case kSqliteIoError: return QStringLiteral("the disk could not be read or written");
    case kSqliteCorrupt:
    case kSqliteNotADatabase: return QStringLiteral("the file is damaged");
    case kSqliteCantOpen: return QStringLiteral("the file could not be opened");
    default: break;
  }
  // Not from SQLite: a text of the store's own, already in plain words.
  if (error.type() == QSqlError::UnknownError && error.nativeErrorCode().isEmpty() && !error.driverText().isEmpty())
    return error.driverText();
  return QStringLiteral("an unexpected error in the file");
}

QString inPlainWords(const QSqlError& error, const QString& path) {
  const int code = sqliteCode(error);
  if ((code == kSqliteIoError || code == kSqliteCantOpen || code == kSqliteFull) && HistoryFile::noRoomAt(path))
    return QStringLiteral("the disk is full");
  return inPlainWords(error);
}

}  // namespace SqlSteps
