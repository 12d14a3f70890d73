#include "history/HistoryOpener.h"

#include "history/HistoryFile.h"
#include "history/LayoutCheck.h"
#include "history/ProgressSchema.h"
#include "history/SqlSteps.h"
#include "platform/UserNotices.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

namespace {

// Reads the first and last pages of each table and index: a file cut short or overwritten in
// places fails here, at open, rather than on the learner's first check.
bool pagesReadable(const QSqlDatabase& db, QSqlError* error) {
  const QVariant tables = SqlSteps::value(db, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'checks'"), error);
  if (!tables.isValid()) return false;
  if (tables.toInt() == 0) return true;
  return SqlSteps::value(db, QStringLiteral("SELECT min(id) + max(id) FROM checks"), error).isValid() &&
         SqlSteps::value(db, QStringLiteral("SELECT min(local_day) || max(local_day) FROM checks"), error).isValid() &&
         SqlSteps::value(db, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'answer_counts'"), error).isValid();
}

// The names a file moved aside gets: "progress.sqlite.damaged-2026-12-13".
const QString kDamaged = QStringLiteral("damaged");
const QString kNotOurs = QStringLiteral("not-vantelo");

// How long a check waits for another connection's write lock. A check in the window must not wait
// for another program: within a frame, long enough for another copy's check to be written, and a
// check that still finds the file busy is kept back and written later.
constexpr int kCheckBusyTimeoutMs = 10;

using State = ProgressStore::State;

// Brings the file up to this build's version. A file already there is only read, so another
// program holding the write lock does not hold up the start.
bool upToDate(const QSqlDatabase& db, QSqlError* error) {
  return ProgressSchema::version(db, error) == ProgressSchema::kVersion || ProgressSchema::upgrade(db, error);
}

}  // namespace

OpenHistory HistoryOpener::open(const QString& path) {
  HistoryOpener opener(path);
  opener.openAt();
  return std::move(static_cast<OpenHistory&>(opener));
}

void HistoryOpener::openAt() {
  QString reason;
  if (!HistoryFile::prepareFolder(QFileInfo(path).absolutePath(), &reason)) {
    openInFolderNotWritable(reason);
    return;
  }
  if (QFileInfo::exists(path) && !QFileInfo(path).isFile()) {
    openOverNotAFile();
    return;
  }
  QSqlError error;
  QString label;  // why the file is moved aside, when it is
  const QStringList companions = HistoryFile::companionsPresent(path);
  if (QFileInfo::exists(path)) {
    // Looked at read-only first: nothing is written to a file before it is known to be ours, and a
    // newer version's file is never opened for writing.
    auto probe = std::make_unique<HistoryConnection>(path, HistoryConnection::Mode::ReadOnly);
    // The version and the tables are read in one read transaction, from one state of the file:
    // another copy starting at the same time may be laying it out step by step, and a version read
    // before its step with tables read after it would take our own file for another program's.
    const bool reading = probe->isOpen() && SqlSteps::exec(probe->db(), QStringLiteral("BEGIN"), nullptr);
    const auto endReading = [&] {
      if (reading) SqlSteps::exec(probe->db(), QStringLiteral("COMMIT"), nullptr);
    };
    const int version = probe->isOpen() ? ProgressSchema::version(probe->db(), &error) : -1;
    if (!probe->isOpen()) error = probe->error();
    if (version >= 0) {
      const LayoutCheck::Verdict verdict = LayoutCheck::judge(probe->db(), version, &error);
      if (verdict == LayoutCheck::Verdict::NotOurs) {
        label = kNotOurs;
      } else if (version > ProgressSchema::kVersion) {
        endReading();
        openNewer(std::move(probe));
        return;
      } else if (verdict == LayoutCheck::Verdict::Ours && !pagesReadable(probe->db(), &error) && SqlSteps::isDamage(error)) {
        label = kDamaged;
      }
    }
    endReading();
    if (SqlSteps::isDamage(error)) label = kDamaged;
  }
  if (!label.isEmpty()) HistoryFile::removeCompanionsMadeByReading(path, companions);
  // A file found damaged only once opened for writing is moved aside as well.
  if (!label.isEmpty() || (!openWritable(&error) && SqlSteps::isDamage(error))) {
    close();
    if (label.isEmpty()) label = kDamaged;
    const QSqlError found = error;
    const QString movedTo = HistoryFile::moveAside(path, label, QDate::currentDate(), &reason);
    if (!movedTo.isEmpty() && openWritable(&error)) {
      tellMovedAside(label, movedTo, found);
      return;
    }
    if (movedTo.isEmpty())
      error = QSqlError(QStringLiteral("it is %1 and could not be moved aside (%2)")
                            .arg(label == kDamaged ? QStringLiteral("damaged") : QStringLiteral("another program's file"), reason),
                        QString(), QSqlError::UnknownError);
  }
  if (state == State::Writable) return;
  close();
  // A damaged file or another program's that could not be moved aside is neither shown nor tried again.
  const bool shown = label.isEmpty() && openShownOnly();
  worthRetrying = label.isEmpty();
  problem = QStringLiteral("the file %1 cannot be %2: %3")
                .arg(QDir::toNativeSeparators(path), shown ? QStringLiteral("written") : QStringLiteral("opened"),
                     SqlSteps::inPlainWords(error, path));
  UserNotices::report(QStringLiteral("progress-open"),
                      QStringLiteral("Progress cannot be saved for now: %1. The file is left as it is%2. Checks of this "
                                     "run are kept in memory and shown until Vantelo closes; Vantelo tries the file again "
                                     "at each check. To keep them in any case, export them from the Progress menu.")
                          .arg(problem, shown ? QStringLiteral(" and the history in it is shown") : QString()),
                      error.text());
}

void HistoryOpener::tellMovedAside(const QString& label, const QString& movedTo, const QSqlError& found) {
  const QString shown = QDir::toNativeSeparators(path);
  const QString aside = QDir::toNativeSeparators(movedTo);
  if (label == kDamaged) {
    UserNotices::report(QStringLiteral("progress-damaged"),
                        QStringLiteral("The progress file %1 was damaged. It has been moved aside as %2 (nothing was "
                                       "deleted) and a new history has been started. You may keep or delete the moved "
                                       "file: Vantelo no longer reads it.").arg(shown, aside),
                        found.text());
  } else {
    UserNotices::report(QStringLiteral("progress-foreign"),
                        QStringLiteral("The file %1 is not a Vantelo progress file: it holds another program's data. It "
                                       "has been moved aside unchanged as %2 and a new history has been started. If "
                                       "another program needs that file, move it back where that program expects it.")
                            .arg(shown, aside));
  }
}

void HistoryOpener::openOverNotAFile() {
  const QString shown = QDir::toNativeSeparators(path);
  const bool folder = QFileInfo(path).isDir();
  problem = QStringLiteral("%1 is %2, not a progress file").arg(shown, folder ? QStringLiteral("a folder") : QStringLiteral("a device or a pipe"));
  UserNotices::report(QStringLiteral("progress-not-a-file"),
                      QStringLiteral("Progress will not be kept: %1. It is left as it is. Checks of this run are shown "
                                     "until Vantelo closes; export them from the Progress menu to keep them. To keep "
                                     "progress, move %2 elsewhere and restart Vantelo.")
                          .arg(problem, folder ? QStringLiteral("that folder") : QStringLiteral("it")));
}

void HistoryOpener::openInFolderNotWritable(const QString& reason) {
  const QString folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
  openShownOnly();  // a history already there is still shown
  worthRetrying = true;
  problem = QStringLiteral("the folder %1 cannot be written (%2)").arg(folder, reason);
  UserNotices::report(QStringLiteral("progress-folder"),
                      QStringLiteral("Progress cannot be saved for now: the folder %1 cannot be written (%2). Checks of "
                                     "this run are kept in memory and shown until Vantelo closes; Vantelo tries the "
                                     "folder again at each check. Make the folder writable to keep them.")
                          .arg(folder, reason),
                      reason);
}

void HistoryOpener::openNewer(std::unique_ptr<HistoryConnection> readOnly) {
  connection = std::move(readOnly);
  state = State::ReadOnly;
  const QString shown = QDir::toNativeSeparators(path);
  problem = QStringLiteral("the file %1 was written by a newer version of Vantelo").arg(shown);
  UserNotices::report(QStringLiteral("progress-newer"),
                      QStringLiteral("The progress file %1 was written by a newer version of Vantelo. It is shown but "
                                     "not changed, so the checks of this run will not be kept. Use the newer Vantelo to "
                                     "keep them.").arg(shown));
}

bool HistoryOpener::openShownOnly() {
  if (!QFileInfo(path).isFile()) return false;
  // An ordinary reader first; where it cannot make the shared memory a file in write-ahead logging
  // needs (its folder cannot be written), the file is read as one no one changes.
  for (const auto mode : {HistoryConnection::Mode::ReadOnly, HistoryConnection::Mode::Unchanging}) {
    connection = std::make_unique<HistoryConnection>(path, mode);
    QSqlError error;
    const int version = connection->isOpen() ? ProgressSchema::version(connection->db(), &error) : -1;
    if (version >= 0 && SqlSteps::value(connection->db(), QStringLiteral("SELECT count(*) FROM checks"), &error).isValid()) {
      state = State::ReadOnly;
      rowPlaceKept = version >= 3;
      return true;
    }
    close();
  }
  return false;
}

bool HistoryOpener::openWritable(QSqlError* error) {
  connection = std::make_unique<HistoryConnection>(path, HistoryConnection::Mode::ReadWrite);
  if (!connection->isOpen()) {
    *error = connection->error();
    return false;
  }
  const QSqlDatabase& db = connection->db();
  // WAL: readers do not block the writer, and a commit costs no sync (synchronous NORMAL) yet
  // survives the process being killed.
  // The log is folded into the file after each check, off this thread: folding syncs the disk,
  // which could hold the window for tens of milliseconds.
  const QVariant mode = SqlSteps::value(db, QStringLiteral("PRAGMA journal_mode = WAL"), error);
  if (!mode.isValid() || !SqlSteps::exec(db, QStringLiteral("PRAGMA synchronous = NORMAL"), error) ||
      !SqlSteps::exec(db, QStringLiteral("PRAGMA wal_autocheckpoint = 0"), error) ||
      !upToDate(db, error) || !pagesReadable(db, error))
    return false;
  // Opening may wait for another copy's upgrade step; from here on nothing waits for long.
  if (!SqlSteps::exec(db, QStringLiteral("PRAGMA busy_timeout = %1").arg(kCheckBusyTimeoutMs), error)) return false;
  writer = std::make_unique<CheckWriter>(db);
  if (!writer->prepare()) {
    *error = writer->lastError();
    return false;
  }
  checkpointer = std::make_unique<WalCheckpointer>(path);
  state = State::Writable;
  return true;
}
