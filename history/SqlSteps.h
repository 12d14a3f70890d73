#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QVariant>

// Small steps on an SQLite connection that report the error they met.
namespace SqlSteps {

// Runs `sql`; on failure `error` (when given) holds why.
bool exec(const QSqlDatabase& db, const QString& sql, QSqlError* error);

// The first column of the first row of `sql`; invalid (and `error` set) on failure.
QVariant value(const QSqlDatabase& db, const QString& sql, QSqlError* error);

// SQLite's primary result code of an error (its extended code with the detail masked off).
int sqliteCode(const QSqlError& error);

// The file is not an SQLite database or its pages do not hold together.
bool isDamage(const QSqlError& error);

// Another connection holds the file's write lock.
bool isBusy(const QSqlError& error);

// What went wrong, in words for the user ("another program is using the file"); SQLite's own
// text is for the details.
QString inPlainWords(const QSqlError& error);
// The same for an error met on the file at `path`: an input/output error on a disk with no room
// left is named as the full disk it is.
QString inPlainWords(const QSqlError& error, const QString& path);

}  // namespace SqlSteps
