// The history file: every check kept across runs with all its fields, summed per day with its
// answer counts, a file of an earlier version brought up to date, exported as CSV, forgotten.
#include "SampleChecks.h"
#include "StoredBeforeRowChecks.h"
#include "engine/AnswerTally.h"
#include "engine/CheckCsv.h"
#include "engine/FocusWeights.h"
#include "history/ProgressStore.h"
#include "platform/NoticeBoard.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <optional>

namespace {

const QDate kMonday(2026, 12, 7);
const QDate kTuesday(2026, 12, 8);

std::vector<AnswerCount> sorted(std::vector<AnswerCount> counts) {
  std::sort(counts.begin(), counts.end(), [](const AnswerCount& a, const AnswerCount& b) {
    return std::tuple(a.day, int(a.kind), a.asked, a.given) < std::tuple(b.day, int(b.kind), b.asked, b.given);
  });
  return counts;
}

std::vector<AnswerCount> countsOf(const std::vector<CheckRecord>& checks) {
  std::vector<AnswerCount> counts;
  for (const CheckRecord& check : checks) AnswerTally::merge(counts, AnswerTally::countAnswers(check));
  return sorted(counts);
}

// `check` as the `checkOfRow`th check of its row.
CheckRecord placed(CheckRecord check, int checkOfRow) {
  check.checkOfRow = checkOfRow;
  return check;
}

// Three checks over two days, one of them timed to 100 %.
std::vector<CheckRecord> twoDays() {
  return {SampleChecks::answered(kMonday, 25), SampleChecks::allRight(kMonday, 62, -9, 48),
          SampleChecks::answered(kTuesday, 50)};
}

QStringList linesOf(const QString& file) {
  QFile in(file);
  if (!in.open(QIODevice::ReadOnly)) return {};
  QStringList lines = QString::fromUtf8(in.readAll()).split(QStringLiteral("\r\n"));
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

// Runs `sql` on the file through a connection of the test's own; the value of the last statement.
QVariant onFile(const QString& path, const QStringList& sql) {
  QVariant last;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "test-raw");
    db.setDatabaseName(path);
    if (!db.open()) last = QStringLiteral("error: %1").arg(db.lastError().text());
    for (qsizetype i = 0; db.isOpen() && i < sql.size(); ++i) {
      QSqlQuery query(db);
      if (!query.exec(sql[i])) {
        last = QStringLiteral("error: %1").arg(query.lastError().text());
        break;
      }
      last = query.next() ? query.value(0) : QVariant();
    }
  }
  QSqlDatabase::removeDatabase("test-raw");
  return last;
}

}  // namespace

Q_DECLARE_METATYPE(std::vector<CheckRecord>)
Q_DECLARE_METATYPE(std::vector<DayTotals>)
Q_DECLARE_METATYPE(CheckRecord)

class ProgressStoreTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void keepsEveryFieldAcrossRuns();
  void readsSumsPerDayAndAnswerCounts();
  void scoresAndConfusionsCountFirstChecks_data();
  void scoresAndConfusionsCountFirstChecks();
  void aCheckCountedInMemoryReadsAsTheFile_data();
  void aCheckCountedInMemoryReadsAsTheFile();
  void bringsAnEarlierFileUpToDate_data();
  void bringsAnEarlierFileUpToDate();
  void upgradeFindsEachStoredChecksPlaceInItsRow();
  void readsTheRecentFirstChecksInOrder_data();
  void readsTheRecentFirstChecksInOrder();
  void exportsEveryCheckAsCsv();
  void aFailedExportLeavesNoFile();
  void forgetDeletesEveryCheck();

 private:
  QString path() const { return dir_->filePath("vantelo/progress.sqlite"); }
  std::unique_ptr<QTemporaryDir> dir_;
  std::optional<NoticeBoard> notices_;  // what the store told the user: a board of each case's own
};

void ProgressStoreTest::init() {
  notices_.emplace();
  dir_ = std::make_unique<QTemporaryDir>();
  QVERIFY(dir_->isValid());
}

void ProgressStoreTest::keepsEveryFieldAcrossRuns() {
  std::vector<CheckRecord> checks = twoDays();
  checks[2].sharps = true;
  checks[2].startOnC = false;
  {
    ProgressStore store(path());
    QCOMPARE(store.state(), ProgressStore::State::Writable);
    for (const CheckRecord& check : checks) QVERIFY(store.add(check));
    QCOMPARE(store.pendingCount(), 0);
  }
  // Exported from the file by a new store, every field of each check reads as it went in.
  ProgressStore store(path());
  const QString csv = dir_->filePath("history.csv");
  QString error;
  QVERIFY2(store.exportCsv(csv, &error), qPrintable(error));
  QStringList expected = {CheckCsv::line(CheckCsv::header()).chopped(2)};
  for (const CheckRecord& check : checks) expected << CheckCsv::line(CheckCsv::fields(check)).chopped(2);
  QCOMPARE(linesOf(csv), expected);
  QVERIFY(notices_->all().isEmpty());
}

void ProgressStoreTest::readsSumsPerDayAndAnswerCounts() {
  const std::vector<CheckRecord> checks = twoDays();
  {
    ProgressStore store(path());
    for (const CheckRecord& check : checks) QVERIFY(store.add(check));
  }
  ProgressStore store(path());
  const ProgressData data = store.read();
  QCOMPARE(data.days, (std::vector<DayTotals>{{kMonday, 2, 125, 1, 48, 2, 0}, {kTuesday, 1, 50, 0, 0, 1, 0}}));
  QCOMPARE(sorted(data.answers), countsOf(checks));
}

void ProgressStoreTest::scoresAndConfusionsCountFirstChecks_data() {
  QTest::addColumn<bool>("keptBack");  // the file is from a newer version: every check stays in memory
  QTest::addColumn<std::vector<CheckRecord>>("checks");
  QTest::addColumn<std::vector<DayTotals>>("days");
  QTest::addColumn<std::vector<int>>("counted");  // the checks whose answers count
  using SampleChecks::allRight;
  using SampleChecks::answered;
  for (const bool keptBack : {false, true}) {
    const auto row = [&](const char* name) -> QTestData& {
      return QTest::newRow(qPrintable(QString::fromLatin1(name) + (keptBack ? " (kept back)" : " (in the file)")))
             << keptBack;
    };
    row("a row heard, then mended twice to 100 %")
        << std::vector<CheckRecord>{answered(kMonday, 25), placed(answered(kMonday, 50), 2),
                                    placed(answered(kMonday, 100, 60), 3)}
        << std::vector<DayTotals>{{kMonday, 3, 25, 1, 60, 1, 2}} << std::vector<int>{0};
    row("rows right at once")
        << std::vector<CheckRecord>{allRight(kMonday, 62, -9, 48), allRight(kMonday, 60, 4, 20)}
        << std::vector<DayTotals>{{kMonday, 2, 200, 2, 68, 2, 0}} << std::vector<int>{0, 1};
    row("a row never mended to 100 %")
        << std::vector<CheckRecord>{answered(kMonday, 25), placed(answered(kMonday, 50), 2)}
        << std::vector<DayTotals>{{kMonday, 2, 25, 0, 0, 1, 0}} << std::vector<int>{0};
    row("a re-check the next day")
        << std::vector<CheckRecord>{answered(kMonday, 25), placed(answered(kTuesday, 100, 90), 2)}
        << std::vector<DayTotals>{{kMonday, 1, 25, 0, 0, 1, 0}, {kTuesday, 1, 0, 1, 90, 0, 1}} << std::vector<int>{0};
  }
}

// The same sums whether the checks come from the file or from memory.
void ProgressStoreTest::scoresAndConfusionsCountFirstChecks() {
  QFETCH(bool, keptBack);
  QFETCH(std::vector<CheckRecord>, checks);
  QFETCH(std::vector<DayTotals>, days);
  QFETCH(std::vector<int>, counted);
  if (keptBack) {
    { ProgressStore made(path()); }
    QVERIFY(!onFile(path(), {"PRAGMA user_version = 9"}).toString().startsWith("error"));
  }
  ProgressData data;
  {
    ProgressStore store(path());
    for (const CheckRecord& check : checks) QCOMPARE(store.add(check), !keptBack);
    if (keptBack) data = store.read();
  }
  if (!keptBack) data = ProgressStore(path()).read();
  QCOMPARE(data.days, days);
  std::vector<CheckRecord> heard;
  for (int i : counted) heard.push_back(checks[std::size_t(i)]);
  QCOMPARE(sorted(data.answers), countsOf(heard));
}

void ProgressStoreTest::aCheckCountedInMemoryReadsAsTheFile_data() {
  QTest::addColumn<std::vector<CheckRecord>>("stored");
  QTest::addColumn<CheckRecord>("check");
  using SampleChecks::allRight;
  using SampleChecks::answered;
  const std::vector<CheckRecord> monday = {answered(kMonday, 25), allRight(kMonday, 62, -9, 48)};
  // The same row as answered(), with other confusions: +m3 for +M3, "+m2" kept, Db for Eb.
  CheckRecord otherConfusions = answered(kMonday, 25);
  otherConfusions.intervalAnswers = {3, 1, -2};
  otherConfusions.noteAnswers = {0, 3, 1, 10};
  QTest::newRow("the first check ever") << std::vector<CheckRecord>{} << answered(kMonday, 25);
  QTest::newRow("a first check joining its day's confusions") << monday << answered(kMonday, 50);
  QTest::newRow("a first check with confusions new that day") << monday << otherConfusions;
  QTest::newRow("a re-check") << monday << placed(answered(kMonday, 50), 2);
  QTest::newRow("a re-check reaching 100 %") << monday << placed(answered(kMonday, 100, 75), 3);
  QTest::newRow("a new day") << monday << answered(kTuesday, 50);
  QTest::newRow("a day before the others (a clock set back)") << monday << answered(kMonday.addDays(-3), 50);
  QTest::newRow("a row right at once on a new day") << monday << allRight(kTuesday, 60, 4, 20);
}

// What the open Progress window counts in for a new check is what reading the file again gives.
void ProgressStoreTest::aCheckCountedInMemoryReadsAsTheFile() {
  QFETCH(std::vector<CheckRecord>, stored);
  QFETCH(CheckRecord, check);
  ProgressStore store(path());
  for (const CheckRecord& earlier : stored) QVERIFY(store.add(earlier));
  ProgressData counted = store.read();
  counted.add(check);
  QVERIFY(store.add(check));
  const ProgressData read = ProgressStore(path()).read();
  QCOMPARE(counted.days, read.days);
  QCOMPARE(sorted(counted.answers), sorted(read.answers));
}

void ProgressStoreTest::bringsAnEarlierFileUpToDate_data() {
  QTest::addColumn<QStringList>("makeEarlier");
  QTest::addColumn<int>("checksLeft");
  QTest::newRow("version 1: checks without answer counts, nor their places in their rows")
      << QStringList{"DROP TABLE answer_counts", "DROP INDEX checks_by_day", "ALTER TABLE checks DROP COLUMN check_of_row",
                     "CREATE INDEX checks_by_day ON checks (local_day, score, seconds_to_100)", "PRAGMA user_version = 1"}
      << 3;
  QTest::newRow("version 0: an empty file") << QStringList{"PRAGMA journal_mode = DELETE", "DROP TABLE answer_counts",
                                                           "DROP TABLE checks", "PRAGMA user_version = 0", "VACUUM"}
                                            << 0;
}

void ProgressStoreTest::bringsAnEarlierFileUpToDate() {
  QFETCH(QStringList, makeEarlier);
  QFETCH(int, checksLeft);
  const std::vector<CheckRecord> checks = twoDays();
  {
    ProgressStore store(path());
    for (const CheckRecord& check : checks) QVERIFY(store.add(check));
  }
  QVERIFY(!onFile(path(), makeEarlier).toString().startsWith("error"));
  QCOMPARE(onFile(path(), {"PRAGMA user_version"}).toInt(), makeEarlier.contains("PRAGMA user_version = 1") ? 1 : 0);

  ProgressStore store(path());
  QCOMPARE(store.state(), ProgressStore::State::Writable);
  QVERIFY(store.add(checks[0]));
  std::vector<CheckRecord> kept(checks.begin(), checks.begin() + checksLeft);
  kept.push_back(checks[0]);
  QCOMPARE(sorted(store.read().answers), countsOf(kept));
  QCOMPARE(onFile(path(), {"PRAGMA user_version"}).toInt(), 3);
  QCOMPARE(onFile(path(), {"SELECT count(*) FROM checks"}).toInt(), checksLeft + 1);
}

// A file the build of version 2 wrote: each check finds its place in its row from the order the checks
// were stored in, the answer counts are counted again from first checks, and the checks are otherwise
// as they were.
void ProgressStoreTest::upgradeFindsEachStoredChecksPlaceInItsRow() {
  QVERIFY(QDir().mkpath(QFileInfo(path()).path()));
  QVERIFY(QFile::copy(QFINDTESTDATA("data/progress-version2.sqlite"), path()));
  QVERIFY(QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner));
  QCOMPARE(onFile(path(), {"PRAGMA user_version"}).toInt(), 2);
  std::vector<CheckRecord> all;
  std::vector<CheckRecord> expected;
  std::vector<CheckRecord> heard;
  QStringList places;
  for (const StoredBeforeRowChecks::Stored& stored : StoredBeforeRowChecks::checks()) {
    all.push_back(stored.check);
    expected.push_back(placed(stored.check, stored.checkOfRow));
    if (stored.checkOfRow == 1) heard.push_back(stored.check);
    places << QString::number(stored.checkOfRow);
  }
  // That layout counted every check's answers.
  int answers = 0;
  for (const AnswerCount& count : countsOf(all)) answers += count.count;
  QCOMPARE(onFile(path(), {"SELECT sum(count) FROM answer_counts"}).toInt(), answers);

  ProgressStore store(path());
  QCOMPARE(store.state(), ProgressStore::State::Writable);
  QVERIFY(notices_->all().isEmpty());
  QCOMPARE(onFile(path(), {"PRAGMA user_version"}).toInt(), 3);
  QCOMPARE(onFile(path(), {"SELECT group_concat(check_of_row, ' ') FROM (SELECT check_of_row FROM checks ORDER BY id)"})
               .toString(),
           places.join(' '));
  QCOMPARE(places.join(' '), QString("1 2 1 1 2 3 1 1"));

  const ProgressData data = store.read();
  QCOMPARE(sorted(data.answers), countsOf(heard));
  // Monday: rows A (heard, mended to 100 %), B (right at once), C (heard, checked again); Tuesday:
  // C once more, then B twice as two rows, each right at once.
  QCOMPARE(data.days, (std::vector<DayTotals>{{QDate(2026, 11, 30), 5, 25 + 100 + 37.5, 2, 41 + 20, 3, 1},
                                              {QDate(2026, 12, 1), 3, 200, 2, 15 + 12, 2, 0}}));
  const QString csv = dir_->filePath("history.csv");
  QVERIFY(store.exportCsv(csv, nullptr));
  QStringList lines = {CheckCsv::line(CheckCsv::header()).chopped(2)};
  for (const CheckRecord& check : expected) lines << CheckCsv::line(CheckCsv::fields(check)).chopped(2);
  QCOMPARE(linesOf(csv), lines);
}

void ProgressStoreTest::readsTheRecentFirstChecksInOrder_data() {
  enum Where { File, NewerFile, NoFile };
  QTest::addColumn<int>("where");  // where the checks of this run go: the file, memory beside a newer
                                   // version's file, memory with no file at all
  QTest::addColumn<std::vector<CheckRecord>>("stored");  // in the file before this run
  QTest::addColumn<std::vector<CheckRecord>>("added");   // this run's
  QTest::addColumn<std::vector<int>>("read");            // of stored then added, in order
  using SampleChecks::answered;
  const QDate today = kTuesday;
  const QDate firstDay = today.addDays(-29);
  const auto scored = [](QDate day, int score) { return answered(day, score); };
  QTest::newRow("first checks only, oldest first")
      << int(File) << std::vector<CheckRecord>{scored(kMonday, 10), placed(scored(kMonday, 20), 2), scored(today, 30)}
      << std::vector<CheckRecord>{scored(today, 40), placed(scored(today, 50), 2)} << std::vector<int>{0, 2, 3};
  QTest::newRow("from the window's first day on")
      << int(File) << std::vector<CheckRecord>{scored(firstDay.addDays(-1), 10), scored(firstDay, 20)}
      << std::vector<CheckRecord>{scored(today, 30)} << std::vector<int>{1, 2};
  std::vector<CheckRecord> many;
  std::vector<int> latest;
  for (int i = 0; i < FocusWeights::kWindowRows + 5; ++i) many.push_back(scored(today, i));
  for (int i = 5; i < FocusWeights::kWindowRows + 5; ++i) latest.push_back(i);
  QTest::newRow("the latest rows of a long day") << int(File) << many << std::vector<CheckRecord>{} << latest;
  // The last row added is the latest: the rows of the file before it make way.
  std::vector<int> withKeptBack(latest.begin() + 1, latest.end());
  withKeptBack.push_back(FocusWeights::kWindowRows + 5);
  QTest::newRow("a kept-back check counts as the latest") << int(NewerFile) << many
                                                          << std::vector<CheckRecord>{scored(today, 200)} << withKeptBack;
  QTest::newRow("a newer version's file with checks kept back")
      << int(NewerFile) << std::vector<CheckRecord>{scored(kMonday, 10), placed(scored(kMonday, 20), 2)}
      << std::vector<CheckRecord>{scored(firstDay.addDays(-1), 25), scored(today, 30), placed(scored(today, 40), 2)}
      << std::vector<int>{0, 3};
  QTest::newRow("no file: this run's checks")
      << int(NoFile) << std::vector<CheckRecord>{}
      << std::vector<CheckRecord>{scored(today, 30), placed(scored(today, 40), 2), scored(today, 50)}
      << std::vector<int>{0, 2};
}

// What Focus on my mistakes learns from: the first check of each recent row, as it was made.
void ProgressStoreTest::readsTheRecentFirstChecksInOrder() {
  QFETCH(int, where);
  QFETCH(std::vector<CheckRecord>, stored);
  QFETCH(std::vector<CheckRecord>, added);
  QFETCH(std::vector<int>, read);
  QString at = path();
  {
    ProgressStore store(at);
    for (const CheckRecord& check : stored) QVERIFY(store.add(check));
  }
  if (where == 1) QVERIFY(!onFile(at, {"PRAGMA user_version = 9"}).toString().startsWith("error"));
  if (where == 2) {
    QFile blocker(dir_->filePath("blocker"));  // a file where the history's folder should be
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    at = dir_->filePath("blocker/vantelo/progress.sqlite");
  }
  ProgressStore store(at);
  QCOMPARE(store.state() == ProgressStore::State::Writable, where == 0);
  for (const CheckRecord& check : added) QCOMPARE(store.add(check), where == 0);

  std::vector<CheckRecord> all = stored;
  all.insert(all.end(), added.begin(), added.end());
  QStringList expected;
  for (int i : read) expected << CheckCsv::line(CheckCsv::fields(all[std::size_t(i)]));
  QStringList got;
  for (const CheckRecord& check : store.recentFirstChecks(kTuesday)) got << CheckCsv::line(CheckCsv::fields(check));
  QCOMPARE(got, expected);
}

void ProgressStoreTest::exportsEveryCheckAsCsv() {
  // A check kept back (the file is from a newer version) is exported with those in the file.
  {
    ProgressStore store(path());
    QVERIFY(store.add(twoDays()[0]));
  }
  QVERIFY(!onFile(path(), {"PRAGMA user_version = 9"}).toString().startsWith("error"));
  ProgressStore store(path());
  QVERIFY(!store.add(twoDays()[1]));
  const QString csv = dir_->filePath("out.csv");
  QVERIFY(store.exportCsv(csv, nullptr));
  const QStringList lines = linesOf(csv);
  QCOMPARE(lines.size(), 3);
  QCOMPARE(lines[1], CheckCsv::line(CheckCsv::fields(twoDays()[0])).chopped(2));
  QCOMPARE(lines[2], CheckCsv::line(CheckCsv::fields(twoDays()[1])).chopped(2));
}

void ProgressStoreTest::aFailedExportLeavesNoFile() {
  ProgressStore store(path());
  QVERIFY(store.add(twoDays()[0]));
  // A folder that is a regular file cannot take the export, whoever runs the test.
  QFile blocker(dir_->filePath("not-a-folder"));
  QVERIFY(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  QString error;
  QVERIFY(!store.exportCsv(dir_->filePath("not-a-folder/out.csv"), &error));
  QVERIFY(!error.isEmpty());
  QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList{"not-a-folder"});
}

void ProgressStoreTest::forgetDeletesEveryCheck() {
  {
    ProgressStore store(path());
    for (const CheckRecord& check : twoDays()) QVERIFY(store.add(check));
    QString error;
    QVERIFY2(store.forget(&error), qPrintable(error));
    QVERIFY(store.read().days.empty());
    QVERIFY(store.read().answers.empty());
    QVERIFY(store.add(twoDays()[2]));
  }
  ProgressStore store(path());
  const ProgressData data = store.read();
  QCOMPARE(data.days, (std::vector<DayTotals>{{kTuesday, 1, 50, 0, 0, 1, 0}}));
  QCOMPARE(sorted(data.answers), countsOf({twoDays()[2]}));
}

QTEST_GUILESS_MAIN(ProgressStoreTest)
#include "test_progress_store.moc"
