#include "history/LayoutCheck.h"

#include "history/HistoryConnection.h"
#include "history/ProgressSchema.h"

#include <QMap>
#include <QSqlQuery>
#include <QStringList>

namespace LayoutCheck {

namespace {

// Each table (SQLite's own left out) with its columns sorted, "name" or "name pk" when part of
// the primary key.
using Tables = QMap<QString, QStringList>;

bool readTables(const QSqlDatabase& db, Tables* tables, QSqlError* error) {
  QSqlQuery names(db);
  if (!names.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite!_%' ESCAPE '!'"))) {
    *error = names.lastError();
    return false;
  }
  while (names.next()) (*tables)[names.value(0).toString()];
  for (auto table = tables->begin(); table != tables->end(); ++table) {
    QSqlQuery columns(db);
    columns.setForwardOnly(true);
    if (!columns.prepare(QStringLiteral("SELECT name, pk FROM pragma_table_info(?)"))) {
      *error = columns.lastError();
      return false;
    }
    columns.addBindValue(table.key());
    if (!columns.exec()) {
      *error = columns.lastError();
      return false;
    }
    while (columns.next())
      table->append(columns.value(0).toString() + (columns.value(1).toInt() > 0 ? QStringLiteral(" pk") : QString()));
    table->sort();
  }
  return true;
}

}  // namespace

Verdict judge(const QSqlDatabase& file, int version, QSqlError* error) {
  Tables found;
  if (!readTables(file, &found, error)) return Verdict::Unreadable;
  if (found.isEmpty()) return Verdict::Ours;  // made but not yet set up: nothing of anyone's in it
  if (version <= 0) return Verdict::NotOurs;
  const bool newer = version > ProgressSchema::kVersion;
  // What this build makes at that version, made in memory by the same steps.
  Tables expected;
  HistoryConnection reference(QStringLiteral(":memory:"), HistoryConnection::Mode::ReadWrite);
  if (!reference.isOpen()) {
    *error = reference.error();
    return Verdict::Unreadable;
  }
  if (!ProgressSchema::upgrade(reference.db(), error, newer ? ProgressSchema::kVersion : version) ||
      !readTables(reference.db(), &expected, error))
    return Verdict::Unreadable;
  if (!newer) return found == expected ? Verdict::Ours : Verdict::NotOurs;
  // A newer version may add tables and columns, but keeps those this build reads.
  const auto names = [](QStringList columns) { return columns.replaceInStrings(QStringLiteral(" pk"), QString()); };
  for (auto table = expected.cbegin(); table != expected.cend(); ++table) {
    const QStringList there = names(found.value(table.key()));
    for (const QString& column : names(table.value()))
      if (!there.contains(column)) return Verdict::NotOurs;
  }
  return Verdict::Ours;
}

}  // namespace LayoutCheck
