#pragma once

#include "history/CheckWriter.h"
#include "history/HistoryConnection.h"
#include "history/ProgressStore.h"
#include "history/WalCheckpointer.h"

#include <QSqlError>
#include <QString>

#include <memory>

// The history file as opening left it: the connection to read it (and write it, with the writer,
// when Writable), and why it cannot be written when it cannot.
struct OpenHistory {
  ProgressStore::State state = ProgressStore::State::Unavailable;
  QString problem;
  // The writer's queries go before the connection they run on.
  std::unique_ptr<HistoryConnection> connection;
  std::unique_ptr<CheckWriter> writer;
  std::unique_ptr<WalCheckpointer> checkpointer;  // gone before the last connection folds the log
  // A file shown read-only may be laid out as an earlier version, without each check's place in its row.
  bool rowPlaceKept = true;
  // The file could not be written for a reason that may pass (a full disk, a folder that cannot be
  // written): it is opened again at the next check.
  bool worthRetrying = false;

  void close() {
    checkpointer.reset();
    writer.reset();
    connection.reset();
  }
};

// Opens the history file: makes its folder and the file as needed, looks at an existing file
// read-only first (nothing is written to a file before it is known to be ours), moves a damaged
// file or another program's aside unchanged, keeps a newer version's file read-only and brings an
// earlier version's up to date. Tells the user, in plain words, through UserNotices.
class HistoryOpener : private OpenHistory {
 public:
  static OpenHistory open(const QString& path);

 private:
  explicit HistoryOpener(const QString& path) : path(path) {}
  void openAt();
  void openInFolderNotWritable(const QString& reason);
  void openOverNotAFile();
  void openNewer(std::unique_ptr<HistoryConnection> readOnly);
  // Opens the file read-only when its history can be read; false (and nothing open) otherwise.
  bool openShownOnly();
  bool openWritable(QSqlError* error);
  void tellMovedAside(const QString& label, const QString& movedTo, const QSqlError& found);

  const QString path;
};
