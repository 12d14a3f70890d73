#include "history/ProgressStore.h"

#include "engine/CheckCsv.h"
#include "history/CheckColumns.h"
#include "history/CheckWriter.h"
#include "history/HistoryConnection.h"
#include "history/HistoryFile.h"
#include "history/LayoutCheck.h"
#include "history/ProgressSchema.h"
#include "history/SqlSteps.h"
#include "platform/UserNotices.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlQuery>
#include <QStandardPaths>

#include <algorithm>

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

void addToDay(std::vector<DayTotals>& days, const CheckRecord& check) {
  auto at = std::lower_bound(days.begin(), days.end(), check.localDay,
                             [](const DayTotals& d, const QDate& day) { return d.day < day; });
  if (at == days.end() || at->day != check.localDay) at = days.insert(at, DayTotals{check.localDay});
  ++at->checks;
  at->scoreSum += check.score;
  if (check.secondsTo100) {
    ++at->timedChecks;
    at->secondsSum += *check.secondsTo100;
  }
}

// The names a file moved aside gets: "progress.sqlite.damaged-2026-12-13".
const QString kDamaged = QStringLiteral("damaged");
const QString kNotOurs = QStringLiteral("not-vantelo");

// How long a check waits for another connection's write lock. A check in the window must not wait
// for another program: within a frame, long enough for another copy's check to be written, and a
// check that still finds the file busy is kept back and written later.
constexpr int kCheckBusyTimeoutMs = 10;
// A lock held at one try may be another copy's check; held at the next, the user hears of it.
constexpr int kBusyTriesBeforeTelling = 2;

}  // namespace

struct ProgressStore::Impl {
  QString path;
  State state = State::Unavailable;
  QString problem;
  // The writer's queries go before the connection they run on.
  std::unique_ptr<HistoryConnection> connection;
  std::unique_ptr<CheckWriter> writer;
  std::vector<CheckRecord> pending;
  int busyTries = 0;  // writes in a row that found the file busy

  void open();
  void openInFolderNotWritable(const QString& reason);
  void openOverNotAFile();
  void tellMovedAside(const QString& label, const QString& movedTo, const QSqlError& found);
  void openNewer(std::unique_ptr<HistoryConnection> readOnly);
  bool openWritable(QSqlError* error);
  void close() {
    writer.reset();
    connection.reset();
  }
  bool writePending(QSqlError* error);
};

void ProgressStore::Impl::open() {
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
    const int version = probe->isOpen() ? ProgressSchema::version(probe->db(), &error) : -1;
    if (!probe->isOpen()) error = probe->error();
    if (version > ProgressSchema::kVersion) {
      openNewer(std::move(probe));
      return;
    }
    if (version >= 0) {
      const LayoutCheck::Verdict verdict = LayoutCheck::judge(probe->db(), version, &error);
      if (verdict == LayoutCheck::Verdict::NotOurs) label = kNotOurs;
      else if (verdict == LayoutCheck::Verdict::Ours && !pagesReadable(probe->db(), &error) && SqlSteps::isDamage(error))
        label = kDamaged;
    }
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
                            .arg(label == kDamaged ? QStringLiteral("damaged") : QStringLiteral("another program's file"), reason));
  }
  if (state == State::Writable) return;
  close();
  problem = QStringLiteral("the file %1 cannot be opened: %2").arg(QDir::toNativeSeparators(path), SqlSteps::inPlainWords(error));
  UserNotices::report(QStringLiteral("progress-open"),
                      QStringLiteral("Progress will not be kept: %1. The file is left as it is. Checks of this run are "
                                     "shown until Vantelo closes; export them from the Progress menu to keep them, and "
                                     "restart Vantelo once the file can be used.").arg(problem),
                      error.text());
}

void ProgressStore::Impl::tellMovedAside(const QString& label, const QString& movedTo, const QSqlError& found) {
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

void ProgressStore::Impl::openOverNotAFile() {
  const QString shown = QDir::toNativeSeparators(path);
  const bool folder = QFileInfo(path).isDir();
  problem = QStringLiteral("%1 is %2, not a progress file").arg(shown, folder ? QStringLiteral("a folder") : QStringLiteral("a device or a pipe"));
  UserNotices::report(QStringLiteral("progress-not-a-file"),
                      QStringLiteral("Progress will not be kept: %1. It is left as it is. Checks of this run are shown "
                                     "until Vantelo closes; export them from the Progress menu to keep them. To keep "
                                     "progress, move %2 elsewhere and restart Vantelo.")
                          .arg(problem, folder ? QStringLiteral("that folder") : QStringLiteral("it")));
}

void ProgressStore::Impl::openInFolderNotWritable(const QString& reason) {
  const QString folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
  // A history already there is still shown.
  if (QFileInfo::exists(path)) {
    connection = std::make_unique<HistoryConnection>(path, HistoryConnection::Mode::ReadOnly);
    QSqlError error;
    if (connection->isOpen() && ProgressSchema::version(connection->db(), &error) >= 0) {
      state = State::ReadOnly;
    } else {
      close();
    }
  }
  problem = QStringLiteral("the folder %1 cannot be written (%2)").arg(folder, reason);
  UserNotices::report(QStringLiteral("progress-folder"),
                      QStringLiteral("Progress will not be kept: the folder %1 cannot be written (%2). Checks of this "
                                     "run are shown until Vantelo closes. Make the folder writable to keep them.")
                          .arg(folder, reason),
                      reason);
}

void ProgressStore::Impl::openNewer(std::unique_ptr<HistoryConnection> readOnly) {
  connection = std::move(readOnly);
  state = State::ReadOnly;
  const QString shown = QDir::toNativeSeparators(path);
  problem = QStringLiteral("the file %1 was written by a newer version of Vantelo").arg(shown);
  UserNotices::report(QStringLiteral("progress-newer"),
                      QStringLiteral("The progress file %1 was written by a newer version of Vantelo. It is shown but "
                                     "not changed, so the checks of this run will not be kept. Use the newer Vantelo to "
                                     "keep them.").arg(shown));
}

bool ProgressStore::Impl::openWritable(QSqlError* error) {
  connection = std::make_unique<HistoryConnection>(path, HistoryConnection::Mode::ReadWrite);
  if (!connection->isOpen()) {
    *error = connection->error();
    return false;
  }
  const QSqlDatabase& db = connection->db();
  // WAL: readers do not block the writer, and a commit costs no sync (synchronous NORMAL) yet
  // survives the process being killed.
  // The log is folded into the file when the store closes, not by a check: folding syncs the disk,
  // which could hold the window for tens of milliseconds.
  const QVariant mode = SqlSteps::value(db, QStringLiteral("PRAGMA journal_mode = WAL"), error);
  if (!mode.isValid() || !SqlSteps::exec(db, QStringLiteral("PRAGMA synchronous = NORMAL"), error) ||
      !SqlSteps::exec(db, QStringLiteral("PRAGMA wal_autocheckpoint = 0"), error) ||
      !ProgressSchema::upgrade(db, error) || !pagesReadable(db, error))
    return false;
  // Opening may wait for another copy's upgrade step; from here on nothing waits for long.
  if (!SqlSteps::exec(db, QStringLiteral("PRAGMA busy_timeout = %1").arg(kCheckBusyTimeoutMs), error)) return false;
  writer = std::make_unique<CheckWriter>(db);
  if (!writer->prepare()) {
    *error = writer->lastError();
    return false;
  }
  state = State::Writable;
  return true;
}

bool ProgressStore::Impl::writePending(QSqlError* error) {
  const QSqlDatabase& db = connection->db();
  if (!SqlSteps::exec(db, QStringLiteral("BEGIN IMMEDIATE"), error)) return false;
  for (const CheckRecord& check : pending) {
    if (!writer->write(check)) {
      *error = writer->lastError();
      SqlSteps::exec(db, QStringLiteral("ROLLBACK"), nullptr);
      return false;
    }
  }
  if (!SqlSteps::exec(db, QStringLiteral("COMMIT"), error)) {
    SqlSteps::exec(db, QStringLiteral("ROLLBACK"), nullptr);
    return false;
  }
  pending.clear();
  return true;
}

QString ProgressStore::defaultPath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/vantelo/progress.sqlite");
}

ProgressStore::ProgressStore(const QString& path) : impl_(std::make_unique<Impl>()) {
  impl_->path = path;
  impl_->open();
}

ProgressStore::~ProgressStore() { impl_->close(); }

ProgressStore::State ProgressStore::state() const { return impl_->state; }
QString ProgressStore::problem() const { return impl_->problem; }
QString ProgressStore::path() const { return impl_->path; }
int ProgressStore::pendingCount() const { return int(impl_->pending.size()); }

bool ProgressStore::add(const CheckRecord& check) {
  impl_->pending.push_back(check);
  return writePending();
}

bool ProgressStore::writePending() {
  if (impl_->state != State::Writable) return false;
  if (impl_->pending.empty()) return true;
  QSqlError error;
  if (impl_->writePending(&error)) {
    impl_->problem.clear();
    impl_->busyTries = 0;
    return true;
  }
  impl_->problem = SqlSteps::inPlainWords(error);
  const QString shown = QDir::toNativeSeparators(impl_->path);
  if (SqlSteps::isBusy(error)) {
    if (++impl_->busyTries < kBusyTriesBeforeTelling) return false;
    UserNotices::report(QStringLiteral("progress-busy"),
                        QStringLiteral("Another program is writing to the progress file %1, so new checks are kept back "
                                       "for now. They are kept in memory and saved on their own as soon as the file is "
                                       "free. If this lasts, close the other program (or the other copy of Vantelo).")
                            .arg(shown),
                        error.text());
    return false;
  }
  UserNotices::report(QStringLiteral("progress-write"),
                      QStringLiteral("A check could not be saved in %1: %2. It is kept in memory and saved with the next "
                                     "check once writing works again. Until then, export the history from the Progress "
                                     "menu to keep it.").arg(shown, impl_->problem),
                      error.text());
  return false;
}

ProgressData ProgressStore::read() const {
  ProgressData data;
  if (impl_->connection) {
    const QSqlDatabase& db = impl_->connection->db();
    // Days come as Julian day numbers and kinds as 0/1, so that no row is parsed from text here.
    const QString julianDay = QStringLiteral("CAST(julianday(%1) + 0.5 AS INTEGER)");
    QSqlQuery days(db);
    days.setForwardOnly(true);
    // Summed from the index on the day alone, which holds the score and the time.
    if (days.exec(QStringLiteral("SELECT %1, count(*), total(score), count(seconds_to_100), total(seconds_to_100) "
                                 "FROM checks GROUP BY local_day ORDER BY local_day").arg(julianDay.arg("local_day")))) {
      while (days.next())
        data.days.push_back(DayTotals{QDate::fromJulianDay(days.value(0).toLongLong()), days.value(1).toInt(),
                                      days.value(2).toDouble(), days.value(3).toInt(), days.value(4).toDouble()});
    }
    // Tens of thousands of rows: each comes as two numbers, the day, kind, asked and given packed into
    // one, since every value a row carries costs more than SQLite's work to make it.
    QSqlQuery counts(db);
    counts.setForwardOnly(true);
    if (counts.exec(QStringLiteral("SELECT ((%1 * 2 + (kind = 'note')) * 64 + asked + 32) * 64 + given + 32, count "
                                   "FROM answer_counts").arg(julianDay.arg("day")))) {
      while (counts.next()) {
        const qint64 key = counts.value(0).toLongLong();
        const int given = int(key % 64) - 32;
        const int asked = int(key / 64 % 64) - 32;
        const auto kind = (key / 64 / 64) % 2 ? AnswerCount::Kind::Note : AnswerCount::Kind::Interval;
        data.answers.push_back(AnswerCount{QDate::fromJulianDay(key / 64 / 64 / 2), kind, asked, given, counts.value(1).toInt()});
      }
    }
  }
  for (const CheckRecord& check : impl_->pending) {
    addToDay(data.days, check);
    AnswerTally::merge(data.answers, AnswerTally::countAnswers(check));
  }
  return data;
}

bool ProgressStore::exportCsv(const QString& file, QString* error) const {
  const QString refused = HistoryFile::notAFileToWrite(file);
  if (!refused.isEmpty()) {
    if (error) *error = refused;
    return false;
  }
  QSaveFile out(file);
  const auto fail = [&](const QString& why) {
    if (error) *error = QStringLiteral("Nothing was written: %1. Your history is unchanged; choose another place.").arg(why);
    out.cancelWriting();
    return false;
  };
  if (!out.open(QIODevice::WriteOnly)) return fail(out.errorString());
  out.write(CheckCsv::line(CheckCsv::header()).toUtf8());
  if (impl_->connection) {
    QSqlQuery checks(impl_->connection->db());
    checks.setForwardOnly(true);
    if (!checks.exec(QStringLiteral("SELECT %1 FROM checks ORDER BY id").arg(CheckColumns::list())))
      return fail(SqlSteps::inPlainWords(checks.lastError()));
    while (checks.next()) out.write(CheckCsv::line(CheckCsv::fields(CheckColumns::fromQuery(checks))).toUtf8());
    if (checks.lastError().isValid()) return fail(SqlSteps::inPlainWords(checks.lastError()));
  }
  for (const CheckRecord& check : impl_->pending) out.write(CheckCsv::line(CheckCsv::fields(check)).toUtf8());
  if (out.error() != QFileDevice::NoError) return fail(out.errorString());
  if (!out.commit()) return fail(out.errorString());
  return true;
}

bool ProgressStore::forget(QString* error) {
  impl_->pending.clear();
  if (impl_->state == State::ReadOnly) {
    if (error) *error = QStringLiteral("Nothing was deleted: %1, so it is shown but not changed.").arg(impl_->problem);
    return false;
  }
  if (impl_->state != State::Writable) return true;
  const QSqlDatabase& db = impl_->connection->db();
  QSqlError failure;
  if (SqlSteps::exec(db, QStringLiteral("BEGIN IMMEDIATE"), &failure) &&
      SqlSteps::exec(db, QStringLiteral("DELETE FROM checks"), &failure) &&
      SqlSteps::exec(db, QStringLiteral("DELETE FROM answer_counts"), &failure) &&
      SqlSteps::exec(db, QStringLiteral("COMMIT"), &failure))
    return true;
  SqlSteps::exec(db, QStringLiteral("ROLLBACK"), nullptr);
  if (error)
    *error = QStringLiteral("Nothing was deleted: %1. Your history is as it was; try again later.").arg(SqlSteps::inPlainWords(failure));
  return false;
}
