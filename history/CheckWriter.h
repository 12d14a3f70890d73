#pragma once

#include "engine/AnswerTally.h"
#include "engine/CheckRecord.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <vector>

// Writes checks and their answer counts on one connection, with statements prepared once. The
// caller holds the transaction.
class CheckWriter {
 public:
  explicit CheckWriter(const QSqlDatabase& db);

  // Prepares the statements; false (lastError() says why) when the tables are not there.
  bool prepare();
  // Prepares addCounts() alone, for a file whose checks are laid out as an earlier version kept them.
  bool prepareCounts();

  // Inserts the check into `checks` and, when it is its row's first, adds its answers to `answer_counts`.
  bool write(const CheckRecord& check);
  // Adds `counts` to `answer_counts`.
  bool addCounts(const std::vector<AnswerCount>& counts);

  QSqlError lastError() const { return error_; }

 private:
  QSqlQuery insert_;
  QSqlQuery upsert_;
  QSqlError error_;
};
