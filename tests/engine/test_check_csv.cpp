// One check as a CSV line: the names the answer row uses, in the check's spelling, and the quoting
// a spreadsheet expects.
#include "SampleChecks.h"
#include "engine/CheckCsv.h"
#include "engine/Vocabulary.h"

#include <QTimeZone>
#include <QtTest>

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
    row("checked (UTC)", "2026-12-13T14:30:05Z");
    row("day", "2026-12-13");
    row("interval sizes", "m2 m3 M3 P5");
    row("spelling", spelling);
    row("start on C", "yes");
    row("first note (MIDI)", "60");
    row("row", "+M3 -m2 +P5");
    row("notes", sharps ? "C E D# A#" : "C E Eb Bb");
    row("interval answers", "+M3 +m2 ----");
    row("interval marks", "right wrong wrong");
    // The first note is given: neither its answer nor its mark is the learner's.
    row("note answers", "E D --");
    row("note marks", "right wrong wrong");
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
  const QStringList settings = {"intervals", "range", "tempo", "repeats", "instrument"};
  const QStringList values = {"3", "14", "96", "2", "41"};
  for (qsizetype i = 0; i < settings.size(); ++i) QCOMPARE(timed.at(header.indexOf(settings[i])), values[i]);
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
