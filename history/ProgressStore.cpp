#include "history/ProgressStore.h"

#include "engine/CheckCsv.h"
#include "history/CheckColumns.h"
#include "history/CheckWriter.h"
#include "history/HistoryConnection.h"
#include "history/HistoryFile.h"
#include "history/ProgressSchema.h"
#include "history/SqlSteps.h"
#include "history/WalCheckpointer.h"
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

QString why(const QSqlError& error) {
  if (SqlSteps::isFull(error)) return QStringLiteral("the disk is full");
  const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
  return text.isEmpty() ? QStringLiteral("unknown error") : text;
}

void addToDay(std::vector<DayTotals>& days, const CheckRecord& check) {
  auto at = std::lower_bound(days.begin(), days.end(), check.localDay,
                             [](const DayTotals& d, const QDate& day) { return d.day < day; });
  if (at == days.end() || at->day != check.localDay) at = days.insert(at, DayTotals{check.localDay});
  ++at->checks;
  if (check.firstCheck()) {
    ++at->firstChecks;
    at->scoreSum += check.score;
  }
  if (check.secondsTo100) {
    ++at->timedChecks;
    at->secondsSum += *check.secondsTo100;
    at->rechecksTo100 += check.checkOfRow - 1;
  }
}

}  // namespace

struct ProgressStore::Impl {
  QString path;
  State state = State::Unavailable;
  QString problem;
  // The writer's queries go before the connection they run on.
  std::unique_ptr<HistoryConnection> connection;
  std::unique_ptr<CheckWriter> writer;
  std::unique_ptr<WalCheckpointer> checkpointer;  // gone before the last connection folds the log
  std::vector<CheckRecord> pending;
  // A file shown read-only may be laid out as an earlier version, without each check's place in its row.
  bool rowPlaceKept = true;

  void open();
  void openInFolderNotWritable(const QString& reason);
  void openNewer(std::unique_ptr<HistoryConnection> readOnly);
  bool openWritable(QSqlError* error);
  void close() {
    checkpointer.reset();
    writer.reset();
    connection.reset();
  }
  bool writePending(QSqlError* error);
  // SQLite's count of commits by other connections; -1 without a file or on failure.
  qint64 dataVersion() const;
  qint64 versionRead = -1;  // dataVersion() as of the last read()
};

void ProgressStore::Impl::open() {
  QString reason;
  if (!HistoryFile::prepareFolder(QFileInfo(path).absolutePath(), &reason)) {
    openInFolderNotWritable(reason);
    return;
  }
  QSqlError error;
  bool damaged = false;
  if (QFileInfo::exists(path)) {
    // Looked at read-only first: a newer version's file is never opened for writing.
    auto probe = std::make_unique<HistoryConnection>(path, HistoryConnection::Mode::ReadOnly);
    const int version = probe->isOpen() ? ProgressSchema::version(probe->db(), &error) : -1;
    if (!probe->isOpen()) error = probe->error();
    if (version > ProgressSchema::kVersion) {
      openNewer(std::move(probe));
      return;
    }
    damaged = SqlSteps::isDamage(error) || (version >= 0 && !pagesReadable(probe->db(), &error) && SqlSteps::isDamage(error));
  }
  // A file found damaged only once opened for writing is moved aside as well.
  if (damaged || (!openWritable(&error) && SqlSteps::isDamage(error))) {
    close();
    const QSqlError damage = error;
    const QString movedTo = HistoryFile::moveAside(path, QDate::currentDate(), &reason);
    if (!movedTo.isEmpty() && openWritable(&error)) {
      UserNotices::report(QStringLiteral("progress-damaged"),
                          QStringLiteral("The progress file %1 was damaged. It has been moved aside as %2 (nothing was "
                                         "deleted) and a new history has been started.")
                              .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(movedTo)),
                          why(damage));
      return;
    }
    if (movedTo.isEmpty()) error = QSqlError(QStringLiteral("it is damaged and could not be moved aside: %1").arg(reason));
  }
  if (state == State::Writable) return;
  close();
  problem = QStringLiteral("the file %1 cannot be opened (%2)").arg(QDir::toNativeSeparators(path), why(error));
  UserNotices::report(QStringLiteral("progress-open"),
                      QStringLiteral("Progress will not be kept: %1. Checks of this run are shown until Vantelo "
                                     "closes.").arg(problem),
                      error.text());
}

void ProgressStore::Impl::openInFolderNotWritable(const QString& reason) {
  const QString folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
  // A history already there is still shown.
  if (QFileInfo::exists(path)) {
    connection = std::make_unique<HistoryConnection>(path, HistoryConnection::Mode::ReadOnly);
    QSqlError error;
    const int version = connection->isOpen() ? ProgressSchema::version(connection->db(), &error) : -1;
    if (version >= 0) {
      state = State::ReadOnly;
      rowPlaceKept = version >= 3;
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
  // The log is folded into the file after each check, off this thread: folding syncs the disk,
  // which could hold the window for tens of milliseconds.
  const QVariant mode = SqlSteps::value(db, QStringLiteral("PRAGMA journal_mode = WAL"), error);
  if (!mode.isValid() || !SqlSteps::exec(db, QStringLiteral("PRAGMA synchronous = NORMAL"), error) ||
      !SqlSteps::exec(db, QStringLiteral("PRAGMA wal_autocheckpoint = 0"), error) ||
      !ProgressSchema::upgrade(db, error) || !pagesReadable(db, error))
    return false;
  writer = std::make_unique<CheckWriter>(db);
  if (!writer->prepare()) {
    *error = writer->lastError();
    return false;
  }
  checkpointer = std::make_unique<WalCheckpointer>(path);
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
  if (impl_->state != State::Writable) return false;
  QSqlError error;
  if (impl_->writePending(&error)) {
    impl_->checkpointer->request();
    impl_->problem.clear();
    return true;
  }
  impl_->problem = why(error);
  UserNotices::report(QStringLiteral("progress-write"),
                      QStringLiteral("A check could not be saved in %1 (%2). It is kept until Vantelo closes and "
                                     "saved with the next check once writing works again.")
                          .arg(QDir::toNativeSeparators(impl_->path), impl_->problem),
                      error.text());
  return false;
}

ProgressData ProgressStore::read() const {
  ProgressData data;
  // Taken before the rows: a commit made while they are read shows as a change at the next look.
  impl_->versionRead = impl_->dataVersion();
  if (impl_->connection) {
    const QSqlDatabase& db = impl_->connection->db();
    // Days come as Julian day numbers and kinds as 0/1, so that no row is parsed from text here.
    const QString julianDay = QStringLiteral("CAST(julianday(%1) + 0.5 AS INTEGER)");
    QSqlQuery days(db);
    days.setForwardOnly(true);
    // Summed from the index on the day alone, which holds the place in the row, the score and the time.
    const QString checkOfRow = impl_->rowPlaceKept ? QStringLiteral("check_of_row") : QStringLiteral("1");
    if (days.exec(QStringLiteral("SELECT %1, count(*), total(CASE WHEN %2 = 1 THEN score END), count(seconds_to_100), "
                                 "total(seconds_to_100), total(%2 = 1), total(CASE WHEN seconds_to_100 IS NOT NULL "
                                 "THEN %2 - 1 END) FROM checks GROUP BY local_day ORDER BY local_day")
                      .arg(julianDay.arg("local_day"), checkOfRow))) {
      while (days.next())
        data.days.push_back(DayTotals{QDate::fromJulianDay(days.value(0).toLongLong()), days.value(1).toInt(),
                                      days.value(2).toDouble(), days.value(3).toInt(), days.value(4).toDouble(),
                                      days.value(5).toInt(), days.value(6).toInt()});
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
    if (check.firstCheck()) AnswerTally::merge(data.answers, AnswerTally::countAnswers(check));
  }
  return data;
}

bool ProgressStore::exportCsv(const QString& file, QString* error) const {
  QSaveFile out(file);
  const auto fail = [&](const QString& text) {
    if (error) *error = text;
    out.cancelWriting();
    return false;
  };
  if (!out.open(QIODevice::WriteOnly)) return fail(out.errorString());
  out.write(CheckCsv::line(CheckCsv::header()).toUtf8());
  if (impl_->connection) {
    QSqlQuery checks(impl_->connection->db());
    checks.setForwardOnly(true);
    if (!checks.exec(QStringLiteral("SELECT %1 FROM checks ORDER BY id").arg(CheckColumns::list(impl_->rowPlaceKept))))
      return fail(why(checks.lastError()));
    while (checks.next()) out.write(CheckCsv::line(CheckCsv::fields(CheckColumns::fromQuery(checks))).toUtf8());
    if (checks.lastError().isValid()) return fail(why(checks.lastError()));
  }
  for (const CheckRecord& check : impl_->pending) out.write(CheckCsv::line(CheckCsv::fields(check)).toUtf8());
  // Flushed here: a commit does not report the last buffered bytes failing to reach the disk.
  if (!out.flush() || out.error() != QFileDevice::NoError) return fail(out.errorString());
  if (!out.commit()) return fail(out.errorString());
  return true;
}

bool ProgressStore::forget(QString* error) {
  impl_->pending.clear();
  if (impl_->state == State::ReadOnly) {
    if (error) *error = QStringLiteral("The history cannot be changed: %1.").arg(impl_->problem);
    return false;
  }
  if (impl_->state != State::Writable) return true;
  const QSqlDatabase& db = impl_->connection->db();
  QSqlError failure;
  if (SqlSteps::exec(db, QStringLiteral("BEGIN IMMEDIATE"), &failure) &&
      SqlSteps::exec(db, QStringLiteral("DELETE FROM checks"), &failure) &&
      SqlSteps::exec(db, QStringLiteral("DELETE FROM answer_counts"), &failure) &&
      SqlSteps::exec(db, QStringLiteral("COMMIT"), &failure)) {
    impl_->checkpointer->request();  // the checks go from the file itself too
    return true;
  }
  SqlSteps::exec(db, QStringLiteral("ROLLBACK"), nullptr);
  if (error) *error = QStringLiteral("The history could not be deleted (%1).").arg(why(failure));
  return false;
}

qint64 ProgressStore::Impl::dataVersion() const {
  if (!connection) return -1;
  const QVariant version = SqlSteps::value(connection->db(), QStringLiteral("PRAGMA data_version"), nullptr);
  return version.isValid() ? version.toLongLong() : -1;
}

bool ProgressStore::changedElsewhere() const {
  const qint64 version = impl_->dataVersion();
  return version >= 0 && version != impl_->versionRead;
}
