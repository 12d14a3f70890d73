#pragma once

#include <QSqlDatabase>
#include <QSqlError>

// The layout of the history file, numbered by `PRAGMA user_version`:
//   1  the table `checks`, one row per check, and its index on the local day;
//   2  the table `answer_counts` (answers per day, kind, asked and given), filled from the checks;
//   3  each check's place in its row (`check_of_row`, 1 for the first check), filled from the checks'
//      order; `answer_counts` counts first checks only.
// A file of an earlier version is brought up step by step, each step in one transaction, so a
// file is always at one version or the next, and two processes opening it at once do each step once.
namespace ProgressSchema {

constexpr int kVersion = 3;

// The file's version; -1 (and `error` set) when it cannot be read.
int version(const QSqlDatabase& db, QSqlError* error);

// Brings the file up to `target` (kVersion but in tests). False, with `error`, when a step failed;
// that step is rolled back.
bool upgrade(const QSqlDatabase& db, QSqlError* error, int target = kVersion);

}  // namespace ProgressSchema
