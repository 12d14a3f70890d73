// One check as a CSV line: the names the answer row uses, in the check's spelling, and the quoting
// a spreadsheet expects.
#include "SampleChecks.h"
#include "engine/CheckCsv.h"
#include "engine/Vocabulary.h"

#include <QTimeZone>
#include <QtTest>

Q_DECLARE_METATYPE(CheckRecord)

namespace {

// C4 +M3 -m2 +P5, answered +M3 (right), +m2 (wrong), "----"; notes E (right), D (wrong), "--".
CheckRecord sample(bool sharps, std::optional<int> seconds) {
  CheckRecord check = SampleChecks::answered(QDate(2026, 12, 13), 37.5, seconds);
  check.sharps = sharps;
  return check;
}

}  // namespace

class CheckCsvTest : public QObject {
  Q_OBJECT
 private slots:
  void fields_data();
  void fields();
  void everyFieldHasAColumn();
  void namesTheFirstNoteAndInstrument_data();
  void namesTheFirstNoteAndInstrument();
  void listsLineUpWithTheRow_data();
  void listsLineUpWithTheRow();
  void roundsTheScore_data();
  void roundsTheScore();
  void line_data();
  void line();
};

void CheckCsvTest::fields_data() {
  QTest::addColumn<bool>("sharps");
  QTest::addColumn<QString>("column");
  QTest::addColumn<QString>("expected");
  for (bool sharps : {false, true}) {
    const char* spelling = sharps ? "sharps" : "flats";
    const auto row = [&](const char* column, const QString& expected) {
      QTest::addRow("%s, %s", spelling, column) << sharps << QString(column) << expected;
    };
    row("checked (UTC)", "2026-12-13T14:30:05");
    row("day", "2026-12-13");
    row("interval sizes", "m2 m3 M3 P5");
    row("spelling", spelling);
    row("start on C", "yes");
    row("first note (middle C = C4)", "C4");
    row("first note (MIDI)", "60");
    row("instrument", "Violin");
    row("instrument (program)", "41");
    row("row", "+M3 -m2 +P5");
    row("notes", sharps ? "C E D# A#" : "C E Eb Bb");
    row("interval answers", "+M3 +m2 ----");
    row("interval marks", "right wrong wrong");
    // The first note is given: neither its answer nor its mark is the learner's.
    row("note answers", "given E D --");
    row("note marks", "given right wrong wrong");
    row("score %", "37.5");
    row("seconds to 100 %", "");
  }
}

void CheckCsvTest::fields() {
  QFETCH(bool, sharps);
  QFETCH(QString, column);
  QFETCH(QString, expected);
  const qsizetype at = CheckCsv::header().indexOf(column);
  QVERIFY2(at >= 0, qPrintable(column));
  QCOMPARE(CheckCsv::fields(sample(sharps, std::nullopt)).at(at), expected);
}

void CheckCsvTest::everyFieldHasAColumn() {
  const QStringList header = CheckCsv::header();
  const QStringList timed = CheckCsv::fields(sample(true, 42));
  QCOMPARE(timed.size(), header.size());
  QCOMPARE(timed.at(header.indexOf("seconds to 100 %")), QString("42"));
  const QStringList settings = {"intervals", "range", "tempo", "repeats", "instrument (program)"};
  const QStringList values = {"3", "14", "96", "2", "41"};
  for (qsizetype i = 0; i < settings.size(); ++i) QCOMPARE(timed.at(header.indexOf(settings[i])), values[i]);
}

void CheckCsvTest::namesTheFirstNoteAndInstrument_data() {
  QTest::addColumn<int>("firstNote");
  QTest::addColumn<bool>("sharps");
  QTest::addColumn<int>("program");
  QTest::addColumn<QString>("noteName");
  QTest::addColumn<QString>("instrumentName");
  QTest::newRow("middle C, first program") << 60 << false << 1 << "C4" << "Acoustic Grand Piano";
  QTest::newRow("B below middle C") << 59 << true << 41 << "B3" << "Violin";
  QTest::newRow("a black key in sharps") << 61 << true << 74 << "C#4" << "Flute";
  QTest::newRow("a black key in flats") << 70 << false << 57 << "Bb4" << "Trumpet";
  QTest::newRow("lowest note, last program") << 0 << false << 128 << "C-1" << "Gunshot";
  QTest::newRow("highest note") << 127 << true << 13 << "G9" << "Marimba";
  QTest::newRow("no such program: no name") << 64 << false << 0 << "E4" << "";
}

void CheckCsvTest::namesTheFirstNoteAndInstrument() {
  QFETCH(int, firstNote);
  QFETCH(bool, sharps);
  QFETCH(int, program);
  QFETCH(QString, noteName);
  QFETCH(QString, instrumentName);
  CheckRecord check = sample(sharps, std::nullopt);
  check.firstNote = firstNote;
  check.instrument = program;
  const QStringList header = CheckCsv::header();
  const QStringList fields = CheckCsv::fields(check);
  QCOMPARE(fields.at(header.indexOf("first note (middle C = C4)")), noteName);
  QCOMPARE(fields.at(header.indexOf("first note (MIDI)")), QString::number(firstNote));
  QCOMPARE(fields.at(header.indexOf("instrument")), instrumentName);
  QCOMPARE(fields.at(header.indexOf("instrument (program)")), QString::number(program));
}

void CheckCsvTest::listsLineUpWithTheRow_data() {
  QTest::addColumn<CheckRecord>("check");
  QTest::newRow("three intervals") << sample(false, std::nullopt);
  QTest::newRow("one interval") << SampleChecks::allRight(QDate(2026, 12, 13), 60, 7, 5);
  CheckRecord ten = SampleChecks::answered(QDate(2026, 12, 13));
  ten.intervals = 10;
  ten.rowIntervals = {1, -2, 3, -4, 5, -6, 7, -8, 9, -12};
  ten.intervalAnswers = std::vector<int>(10, Vocabulary::kNoInterval);
  ten.intervalRight = std::vector<bool>(10, false);
  ten.noteAnswers = std::vector<int>(11, CheckRecord::kNoNote);
  ten.noteRight = std::vector<bool>(11, false);
  QTest::newRow("ten intervals, nothing answered") << ten;
}

// Entry i of every note list is about note i of the row, entry i of every interval list about
// interval i.
void CheckCsvTest::listsLineUpWithTheRow() {
  QFETCH(CheckRecord, check);
  const QStringList header = CheckCsv::header();
  const QStringList fields = CheckCsv::fields(check);
  const auto entries = [&](const char* column) { return fields.at(header.indexOf(column)).split(' '); };
  const qsizetype intervals = qsizetype(check.rowIntervals.size());
  for (const char* column : {"row", "interval answers", "interval marks"}) QCOMPARE(entries(column).size(), intervals);
  for (const char* column : {"notes", "note answers", "note marks"}) QCOMPARE(entries(column).size(), intervals + 1);
  QCOMPARE(entries("note answers").first(), QString("given"));
  QCOMPARE(entries("note marks").first(), QString("given"));
}

void CheckCsvTest::roundsTheScore_data() {
  QTest::addColumn<double>("score");
  QTest::addColumn<QString>("expected");
  QTest::newRow("two thirds rounds up") << 200.0 / 3 << "66.7";
  QTest::newRow("a third rounds down") << 100.0 / 3 << "33.3";
  QTest::newRow("8 of 21") << 800.0 / 21 << "38.1";
  QTest::newRow("a half point kept") << 37.5 << "37.5";
  QTest::newRow("whole") << 100.0 << "100";
  QTest::newRow("nothing right") << 0.0 << "0";
}

void CheckCsvTest::roundsTheScore() {
  QFETCH(double, score);
  QFETCH(QString, expected);
  CheckRecord check = sample(false, std::nullopt);
  check.score = score;
  QCOMPARE(CheckCsv::fields(check).at(CheckCsv::header().indexOf("score %")), expected);
}

void CheckCsvTest::line_data() {
  QTest::addColumn<QStringList>("fields");
  QTest::addColumn<QString>("expected");
  QTest::newRow("plain") << QStringList{"+M3 -m2", "37.5", ""} << "+M3 -m2,37.5,\r\n";
  QTest::newRow("comma") << QStringList{"a,b", "c"} << "\"a,b\",c\r\n";
  QTest::newRow("quote doubled") << QStringList{"say \"C\"", "x"} << "\"say \"\"C\"\"\",x\r\n";
  QTest::newRow("line break") << QStringList{"one\ntwo", "x\r"} << "\"one\ntwo\",\"x\r\"\r\n";
  QTest::newRow("non-ASCII kept") << QStringList{"G\u266d"} << QString("G\u266d\r\n");
}

void CheckCsvTest::line() {
  QFETCH(QStringList, fields);
  QFETCH(QString, expected);
  QCOMPARE(CheckCsv::line(fields), expected);
}

QTEST_APPLESS_MAIN(CheckCsvTest)
#include "test_check_csv.moc"
