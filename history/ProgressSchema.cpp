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

bool createAnswerCounts(const QSqlDatabase& db, QSqlError* error) {
  if (!SqlSteps::exec(db, QStringLiteral(
          "CREATE TABLE answer_counts ("
          " day TEXT NOT NULL, kind TEXT NOT NULL, asked INTEGER NOT NULL, given INTEGER NOT NULL,"
          " count INTEGER NOT NULL, PRIMARY KEY (day, kind, asked, given)) WITHOUT ROWID"), error))
    return false;
  CheckWriter writer(db);
  if (!writer.prepare()) {
    if (error) *error = writer.lastError();
    return false;
  }
  QSqlQuery checks(db);
  checks.setForwardOnly(true);
  if (!checks.exec(QStringLiteral("SELECT %1 FROM checks").arg(CheckColumns::list()))) {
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

// Version `from` to `from` + 1.
bool step(const QSqlDatabase& db, int from, QSqlError* error) {
  switch (from) {
    case 0: return createChecks(db, error);
    case 1: return createAnswerCounts(db, error);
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
