#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

// A connection of its own to an SQLite file, under a name no other connection has, removed again
// when this goes. Queries on it must be gone first.
class HistoryConnection {
 public:
  // Unchanging: read as a file no one writes, without the shared memory a reader of a file in
  // write-ahead logging needs (which a folder that cannot be written cannot hold).
  enum class Mode { ReadWrite, ReadOnly, Unchanging };

  HistoryConnection(const QString& path, Mode mode);
  ~HistoryConnection();
  HistoryConnection(const HistoryConnection&) = delete;
  HistoryConnection& operator=(const HistoryConnection&) = delete;

  // False (error() says why) when the file could not be opened.
  bool isOpen() const { return db_.isOpen(); }
  QSqlError error() const { return db_.lastError(); }
  const QSqlDatabase& db() const { return db_; }

 private:
  QString name_;
  QSqlDatabase db_;
};
