#include "history/ProgressStore.h"

#include "engine/CheckCsv.h"
#include "engine/FocusWeights.h"
#include "history/CheckColumns.h"
#include "history/HistoryConnection.h"
#include "history/HistoryFile.h"
#include "history/HistoryOpener.h"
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

// A lock held at one try may be another copy's check; held at the next, the user hears of it.
constexpr int kBusyTriesBeforeTelling = 2;

// Told once each time checks begin to be kept back, until a write works again.
const QString kBusyNotice = QStringLiteral("progress-busy");
const QString kWriteNotice = QStringLiteral("progress-write");

// An answer count's day, kind, asked and given answer packed into one number: each answer in a field
// of kAnswerField values, raised by kAnswerBias so that a falling interval (a negative number) stays
// within its field.
constexpr int kAnswerField = 64;
constexpr int kAnswerBias = kAnswerField / 2;

// The SQL that packs a row of answer_counts, its day given as the expression `day`.
QString packedAnswerCount(const QString& day) {
  return QStringLiteral("((%1 * 2 + (kind = 'note')) * %2 + asked + %3) * %2 + given + %3")
      .arg(day, QString::number(kAnswerField), QString::number(kAnswerBias));
}

AnswerCount unpackedAnswerCount(qint64 key, int count) {
  const int given = int(key % kAnswerField) - kAnswerBias;
  key /= kAnswerField;
  const int asked = int(key % kAnswerField) - kAnswerBias;
  key /= kAnswerField;
  const auto kind = key % 2 ? AnswerCount::Kind::Note : AnswerCount::Kind::Interval;
  return AnswerCount{QDate::fromJulianDay(key / 2), kind, asked, given, count};
}

}  // namespace

// The open file, the checks not yet in it and the path they belong to.
struct ProgressStore::Impl : OpenHistory {
  QString path;
  std::vector<CheckRecord> pending;
  int busyTries = 0;  // writes in a row that found the file busy

  bool writePending(QSqlError* error);
  // Opens the file again where opening could not write it; keeps the new connection only if it can.
  void reopen();
  // SQLite's count of commits by other connections; -1 without a file or on failure.
  qint64 dataVersion() const;
  qint64 versionRead = -1;  // dataVersion() as of the last read()
};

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

void ProgressStore::Impl::reopen() {
  OpenHistory again = HistoryOpener::open(path);
  if (again.state != State::Writable) return;
  close();
  static_cast<OpenHistory&>(*this) = std::move(again);
}

QString ProgressStore::defaultPath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/vantelo/progress.sqlite");
}

bool ProgressStore::needsBringingUpToDate(const QString& path) {
  if (!QFileInfo(path).isFile()) return false;
  const HistoryConnection probe(path, HistoryConnection::Mode::ReadOnly);
  const int version = probe.isOpen() ? ProgressSchema::version(probe.db(), nullptr) : -1;
  // Version 0 is a file without our tables: making them is quick.
  return version > 0 && version < ProgressSchema::kVersion;
}

ProgressStore::ProgressStore(const QString& path) : impl_(std::make_unique<Impl>()) {
  impl_->path = path;
  static_cast<OpenHistory&>(*impl_) = HistoryOpener::open(path);
}

ProgressStore::~ProgressStore() { impl_->close(); }

ProgressStore::State ProgressStore::state() const { return impl_->state; }
QString ProgressStore::problem() const { return impl_->problem; }
QString ProgressStore::path() const { return impl_->path; }
bool ProgressStore::triesAgain() const { return impl_->state != State::Writable && impl_->worthRetrying; }
int ProgressStore::pendingCount() const { return int(impl_->pending.size()); }

bool ProgressStore::add(const CheckRecord& check) {
  impl_->pending.push_back(check);
  return writePending();
}

bool ProgressStore::writePending() {
  if (impl_->state != State::Writable && impl_->worthRetrying) impl_->reopen();
  if (impl_->state != State::Writable) return false;
  if (impl_->pending.empty()) return true;
  QSqlError error;
  if (impl_->writePending(&error)) {
    impl_->checkpointer->request();
    impl_->problem.clear();
    impl_->busyTries = 0;
    // Writing works again: the next time checks are kept back is a new problem, told anew.
    UserNotices::forget(kBusyNotice);
    UserNotices::forget(kWriteNotice);
    return true;
  }
  impl_->problem = SqlSteps::inPlainWords(error, impl_->path);
  const QString shown = QDir::toNativeSeparators(impl_->path);
  if (SqlSteps::isBusy(error)) {
    if (++impl_->busyTries < kBusyTriesBeforeTelling) return false;
    UserNotices::report(kBusyNotice,
                        QStringLiteral("Another program is writing to the progress file %1, so new checks are kept back "
                                       "for now. They are kept in memory and saved on their own as soon as the file is "
                                       "free. If this lasts, close the other program (or the other copy of Vantelo).")
                            .arg(shown),
                        error.text());
    return false;
  }
  UserNotices::report(kWriteNotice,
                      QStringLiteral("A check could not be saved in %1: %2. It is kept in memory and saved with the next "
                                     "check once writing works again. Until then, export the history from the Progress "
                                     "menu to keep it.").arg(shown, impl_->problem),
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
    const QString packed = packedAnswerCount(julianDay.arg("day"));
    if (counts.exec(QStringLiteral("SELECT %1, count FROM answer_counts").arg(packed))) {
      while (counts.next())
        data.answers.push_back(unpackedAnswerCount(counts.value(0).toLongLong(), counts.value(1).toInt()));
    }
  }
  for (const CheckRecord& check : impl_->pending) data.add(check);
  return data;
}

std::vector<CheckRecord> ProgressStore::recentFirstChecks(const QDate& today) const {
  const QDate firstDay = today.addDays(1 - FocusWeights::kWindowDays);
  std::vector<CheckRecord> checks;
  if (impl_->connection) {
    QSqlQuery recent(impl_->connection->db());
    recent.setForwardOnly(true);
    // Newest first, so that the limit keeps the latest rows; a layout without each check's place
    // in its row reads every check as its row's first.
    const QString firstOnly = impl_->rowPlaceKept ? QStringLiteral("check_of_row = 1 AND ") : QString();
    if (recent.prepare(QStringLiteral("SELECT %1 FROM checks WHERE %2local_day >= ? ORDER BY id DESC LIMIT %3")
                           .arg(CheckColumns::list(impl_->rowPlaceKept), firstOnly)
                           .arg(FocusWeights::kWindowRows))) {
      recent.addBindValue(firstDay.toString(Qt::ISODate));
      if (recent.exec())
        while (recent.next()) checks.push_back(CheckColumns::fromQuery(recent));
    }
    std::reverse(checks.begin(), checks.end());
  }
  for (const CheckRecord& check : impl_->pending)
    if (check.firstCheck() && check.localDay >= firstDay) checks.push_back(check);
  if (checks.size() > std::size_t(FocusWeights::kWindowRows))
    checks.erase(checks.begin(), checks.end() - FocusWeights::kWindowRows);
  return checks;
}

bool ProgressStore::exportCsv(const QString& file, QString* error, Checks which) const {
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
  // Qt's own words for a write that found no room say nothing of the disk.
  const auto writeProblem = [&] { return HistoryFile::noRoomAt(file) ? QStringLiteral("the disk is full") : out.errorString(); };
  if (!out.open(QIODevice::WriteOnly)) return fail(writeProblem());
  out.write(CheckCsv::line(CheckCsv::header()).toUtf8());
  if (impl_->connection && which == Checks::All) {
    QSqlQuery checks(impl_->connection->db());
    checks.setForwardOnly(true);
    if (!checks.exec(QStringLiteral("SELECT %1 FROM checks ORDER BY id").arg(CheckColumns::list(impl_->rowPlaceKept))))
      return fail(SqlSteps::inPlainWords(checks.lastError()));
    while (checks.next()) out.write(CheckCsv::line(CheckCsv::fields(CheckColumns::fromQuery(checks))).toUtf8());
    if (checks.lastError().isValid()) return fail(SqlSteps::inPlainWords(checks.lastError()));
  }
  for (const CheckRecord& check : impl_->pending) out.write(CheckCsv::line(CheckCsv::fields(check)).toUtf8());
  // Flushed here: a commit does not report the last buffered bytes failing to reach the disk.
  if (!out.flush() || out.error() != QFileDevice::NoError) return fail(writeProblem());
  if (!out.commit()) return fail(writeProblem());
  return true;
}

bool ProgressStore::forget(QString* error) {
  // The checks kept back go with the file's, and stay when nothing could be deleted, as the message says.
  if (impl_->state == State::ReadOnly) {
    if (error) *error = QStringLiteral("Nothing was deleted: %1, so it is shown but not changed.").arg(impl_->problem);
    return false;
  }
  if (impl_->state != State::Writable) {
    impl_->pending.clear();
    return true;
  }
  const QSqlDatabase& db = impl_->connection->db();
  QSqlError failure;
  if (SqlSteps::exec(db, QStringLiteral("BEGIN IMMEDIATE"), &failure) &&
      SqlSteps::exec(db, QStringLiteral("DELETE FROM checks"), &failure) &&
      SqlSteps::exec(db, QStringLiteral("DELETE FROM answer_counts"), &failure) &&
      SqlSteps::exec(db, QStringLiteral("COMMIT"), &failure)) {
    impl_->pending.clear();
    impl_->checkpointer->request();  // the checks go from the file itself too
    return true;
  }
  SqlSteps::exec(db, QStringLiteral("ROLLBACK"), nullptr);
  if (error)
    *error = QStringLiteral("Nothing was deleted: %1. Your history is as it was; try again later.").arg(SqlSteps::inPlainWords(failure));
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
