#include "history/CheckWriter.h"

#include "history/CheckColumns.h"

CheckWriter::CheckWriter(const QSqlDatabase& db) : insert_(db), upsert_(db) {}

bool CheckWriter::prepare() {
  if (!insert_.prepare(CheckColumns::insertStatement())) {
    error_ = insert_.lastError();
    return false;
  }
  return prepareCounts();
}

bool CheckWriter::prepareCounts() {
  if (!upsert_.prepare(QStringLiteral("INSERT INTO answer_counts (day, kind, asked, given, count) VALUES (?, ?, ?, ?, ?) "
                                      "ON CONFLICT (day, kind, asked, given) DO UPDATE SET count = count + excluded.count"))) {
    error_ = upsert_.lastError();
    return false;
  }
  return true;
}

bool CheckWriter::write(const CheckRecord& check) {
  CheckColumns::bind(insert_, check);
  if (!insert_.exec()) {
    error_ = insert_.lastError();
    return false;
  }
  // What was heard: a re-check's answers were mended after the marks were seen.
  return !check.firstCheck() || addCounts(AnswerTally::countAnswers(check));
}

bool CheckWriter::addCounts(const std::vector<AnswerCount>& counts) {
  for (const AnswerCount& entry : counts) {
    upsert_.bindValue(0, entry.day.toString(Qt::ISODate));
    upsert_.bindValue(1, entry.kind == AnswerCount::Kind::Interval ? QStringLiteral("interval") : QStringLiteral("note"));
    upsert_.bindValue(2, entry.asked);
    upsert_.bindValue(3, entry.given);
    upsert_.bindValue(4, entry.count);
    if (!upsert_.exec()) {
      error_ = upsert_.lastError();
      return false;
    }
  }
  return true;
}
