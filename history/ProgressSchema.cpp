#include "history/ProgressSchema.h"

#include "engine/AnswerTally.h"
#include "history/CheckColumns.h"
#include "history/CheckWriter.h"
#include "history/SqlSteps.h"

#include <QSqlQuery>

namespace ProgressSchema {

namespace {

bool createChecks(const QSqlDatabase& db, QSqlError* error) {
  // Lists are numbers separated by spaces. The index carries what the per-day sums need, so they
  // are read from it alone.
  return SqlSteps::exec(db, QStringLiteral(
             "CREATE TABLE checks ("
             " id INTEGER PRIMARY KEY,"
             " checked_utc TEXT NOT NULL,"       // ISO 8601, UTC
             " local_day TEXT NOT NULL,"         // YYYY-MM-DD
             " ticked_sizes TEXT NOT NULL,"      // sizes 1 (m2) … 12 (P8)
             " intervals INTEGER NOT NULL,"
             " note_range INTEGER NOT NULL,"
             " tempo INTEGER NOT NULL,"
             " repeats INTEGER NOT NULL,"
             " instrument INTEGER NOT NULL,"
             " spelling TEXT NOT NULL,"          // 'sharps' or 'flats'
             " start_on_c INTEGER NOT NULL,"
             " first_note INTEGER NOT NULL,"     // MIDI
             " row_intervals TEXT NOT NULL,"     // signed semitones
             " interval_answers TEXT NOT NULL,"  // signed semitones, 100 for none
             " interval_marks TEXT NOT NULL,"    // 1 right, 0 wrong
             " note_answers TEXT NOT NULL,"      // pitch classes, -1 for none
             " note_marks TEXT NOT NULL,"
             " score REAL NOT NULL,"
             " seconds_to_100 INTEGER)"), error) &&
         SqlSteps::exec(db, QStringLiteral("CREATE INDEX checks_by_day ON checks (local_day, score, seconds_to_100)"), error);
}

// Adds the answers of the checks that `select` (CheckColumns::list() columns first) gives to `answer_counts`.
bool countAnswers(const QSqlDatabase& db, const QString& select, QSqlError* error) {
  CheckWriter writer(db);
  if (!writer.prepareCounts()) {
    if (error) *error = writer.lastError();
    return false;
  }
  QSqlQuery checks(db);
  checks.setForwardOnly(true);
  if (!checks.exec(select)) {
    if (error) *error = checks.lastError();
    return false;
  }
  while (checks.next()) {
    if (!writer.addCounts(AnswerTally::countAnswers(CheckColumns::fromQuery(checks)))) {
      if (error) *error = writer.lastError();
      return false;
    }
  }
  if (checks.lastError().isValid()) {
    if (error) *error = checks.lastError();
    return false;
  }
  return true;
}

bool createAnswerCounts(const QSqlDatabase& db, QSqlError* error) {
  // This layout counted every check.
  return SqlSteps::exec(db, QStringLiteral(
             "CREATE TABLE answer_counts ("
             " day TEXT NOT NULL, kind TEXT NOT NULL, asked INTEGER NOT NULL, given INTEGER NOT NULL,"
             " count INTEGER NOT NULL, PRIMARY KEY (day, kind, asked, given)) WITHOUT ROWID"), error) &&
         countAnswers(db, QStringLiteral("SELECT %1 FROM checks").arg(CheckColumns::list(false)), error);
}

// Each stored check's place in its row, from their order: a row's checks follow one another, and a
// check starts a new row when its row differs from the check before it or that check reached 100 %
// (Check is off until the next row). The same row drawn twice running is taken for one.
bool fillCheckOfRow(const QSqlDatabase& db, QSqlError* error) {
  QSqlQuery checks(db);
  checks.setForwardOnly(true);
  QSqlQuery place(db);
  if (!checks.exec(QStringLiteral("SELECT id, first_note, row_intervals, seconds_to_100 FROM checks ORDER BY id")) ||
      !place.prepare(QStringLiteral("UPDATE checks SET check_of_row = ? WHERE id = ?"))) {
    if (error) *error = checks.lastError().isValid() ? checks.lastError() : place.lastError();
    return false;
  }
  QString previousRow;
  bool previousReached100 = true;
  int checkOfRow = 0;
  while (checks.next()) {
    const QString row = checks.value(1).toString() + QLatin1Char(':') + checks.value(2).toString();
    checkOfRow = (row == previousRow && !previousReached100) ? checkOfRow + 1 : 1;
    previousRow = row;
    previousReached100 = !checks.value(3).isNull();
    if (checkOfRow == 1) continue;  // the column's default
    place.bindValue(0, checkOfRow);
    place.bindValue(1, checks.value(0));
    if (!place.exec()) {
      if (error) *error = place.lastError();
      return false;
    }
  }
  if (checks.lastError().isValid()) {
    if (error) *error = checks.lastError();
    return false;
  }
  return true;
}

// Each check keeps its place in its row; the answer counts are counted again from first checks only,
// and the index on the day carries the place, so the per-day sums still read from it alone.
bool addCheckOfRow(const QSqlDatabase& db, QSqlError* error) {
  return SqlSteps::exec(db, QStringLiteral("ALTER TABLE checks ADD COLUMN check_of_row INTEGER NOT NULL DEFAULT 1"), error) &&
         fillCheckOfRow(db, error) &&
         SqlSteps::exec(db, QStringLiteral("DROP INDEX checks_by_day"), error) &&
         SqlSteps::exec(db, QStringLiteral("CREATE INDEX checks_by_day ON checks (local_day, check_of_row, score, seconds_to_100)"), error) &&
         SqlSteps::exec(db, QStringLiteral("DELETE FROM answer_counts"), error) &&
         countAnswers(db, QStringLiteral("SELECT %1 FROM checks WHERE check_of_row = 1").arg(CheckColumns::list()), error);
}

// Version `from` to `from` + 1.
bool step(const QSqlDatabase& db, int from, QSqlError* error) {
  switch (from) {
    case 0: return createChecks(db, error);
    case 1: return createAnswerCounts(db, error);
    case 2: return addCheckOfRow(db, error);
    default: return false;
  }
}

}  // namespace

int version(const QSqlDatabase& db, QSqlError* error) {
  const QVariant value = SqlSteps::value(db, QStringLiteral("PRAGMA user_version"), error);
  return value.isValid() ? value.toInt() : -1;
}

bool upgrade(const QSqlDatabase& db, QSqlError* error, int target) {
  for (;;) {
    // IMMEDIATE takes the write lock first, so a second process waits and then sees the new version.
    if (!SqlSteps::exec(db, QStringLiteral("BEGIN IMMEDIATE"), error)) return false;
    const int now = version(db, error);
    bool done = now >= target;
    const bool ok = now >= 0 && (done || (step(db, now, error) &&
                                          SqlSteps::exec(db, QStringLiteral("PRAGMA user_version = %1").arg(now + 1), error)));
    if (!ok) {
      SqlSteps::exec(db, QStringLiteral("ROLLBACK"), nullptr);
      return false;
    }
    if (!SqlSteps::exec(db, QStringLiteral("COMMIT"), error)) {
      SqlSteps::exec(db, QStringLiteral("ROLLBACK"), nullptr);
      return false;
    }
    if (done) return true;
  }
}

}  // namespace ProgressSchema
