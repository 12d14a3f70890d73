// The exported history as a spreadsheet reads it: the file goes through a real spreadsheet's CSV
// import and comes back as the cells show, and every cell must read as the text that was written
// (no sign taken for a formula, no name for a date or a number written otherwise).
#include "SampleChecks.h"
#include "engine/CheckCsv.h"
#include "history/ProgressStore.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int kChecks = 128;

// Check i of kChecks: every instrument and every first note once, and between them every interval
// of the row, every item of the answer pop-ups in both spellings, timed and untimed.
CheckRecord variedCheck(int i) {
  CheckRecord check = SampleChecks::answered(QDate(2026, 11, 1).addDays(i % 40), (i % 22) * 100.0 / 21,
                                             i % 4 == 0 ? std::optional<int>(i * 7) : std::nullopt);
  check.checkedUtc = check.checkedUtc.addSecs(i * 61);
  for (std::size_t size = 0; size < 12; ++size)
    check.tickedSizes[size] = (((i + 1) >> (size % 7)) & 1) || int(size) == i % 12;  // one at least
  check.instrument = i + 1;
  check.firstNote = i;
  check.sharps = i % 2 == 1;
  check.startOnC = i % 3 == 0;
  check.intervals = 10;
  check.rowIntervals.clear();
  check.intervalAnswers.clear();
  check.intervalRight.clear();
  check.noteAnswers = {i % 12};
  check.noteRight = {false};
  const QStringList& items = Vocabulary::intervalMenuItems();
  for (int k = 0; k < check.intervals; ++k) {
    const int step = (i * 10 + k) % 24;  // -12 … -1, +1 … +12
    check.rowIntervals.push_back(step < 12 ? step - 12 : step - 11);
    check.intervalAnswers.push_back(Vocabulary::convertBackInterval(items[(i * 10 + k) % items.size()]));
    check.intervalRight.push_back((i + k) % 3 == 0);
    check.noteAnswers.push_back((i * 11 + k) % 13 - 1);  // kNoNote, C … B
    check.noteRight.push_back((i + k) % 2 == 0);
  }
  return check;
}

// The fields of a CSV text: quoted or not, quotes doubled inside, lines ended by LF or CR LF.
QList<QStringList> parseCsv(const QString& text) {
  QList<QStringList> rows;
  QStringList row;
  QString field;
  bool quoted = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (quoted) {
      if (c != '"') field += c;
      else if (i + 1 < text.size() && text[i + 1] == '"') field += text[++i];
      else quoted = false;
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      row << field;
      field.clear();
    } else if (c == '\n') {
      if (field.endsWith('\r')) field.chop(1);
      rows << (row << field);
      row.clear();
      field.clear();
    } else {
      field += c;
    }
  }
  if (!field.isEmpty() || !row.isEmpty()) rows << (row << field);
  return rows;
}

}  // namespace

class CsvInSpreadsheetTest : public QObject {
  Q_OBJECT
 private slots:
  void everyCellReadsAsWritten_data();
  void everyCellReadsAsWritten();
};

// Each reader turns the CSV into a CSV of the cells as it shows them: {in}, {out} and {dir} are the
// exported file, the file read back and a folder of the reader's own.
void CsvInSpreadsheetTest::everyCellReadsAsWritten_data() {
  QTest::addColumn<QString>("program");
  QTest::addColumn<QStringList>("arguments");
  // The test command installs Gnumeric (scripts/install-deps.sh --tests).
  QTest::newRow("Gnumeric") << "ssconvert"
                            << QStringList{"--export-type=Gnumeric_stf:stf_assistant", "--export-options=format=preserve",
                                           "{in}", "{out}"};
  // LibreOffice is heavier: tried where it is installed.
  QTest::newRow("LibreOffice Calc") << "soffice"
                                    << QStringList{"-env:UserInstallation=file://{dir}", "--headless", "--convert-to",
                                                   "csv:Text - txt - csv (StarCalc):44,34,76", "--outdir", "{dir}", "{in}"};
}

void CsvInSpreadsheetTest::everyCellReadsAsWritten() {
  QFETCH(QString, program);
  QFETCH(QStringList, arguments);
  const QString path = QStandardPaths::findExecutable(program);
  if (path.isEmpty()) QSKIP(qPrintable(program + " is not installed: no spreadsheet to read the CSV with"));

  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  std::vector<QStringList> written = {CheckCsv::header()};
  {
    ProgressStore store(dir.filePath("progress.sqlite"));
    for (int i = 0; i < kChecks; ++i) {
      QVERIFY(store.add(variedCheck(i)));
      written.push_back(CheckCsv::fields(variedCheck(i)));
    }
    QString error;
    QVERIFY2(store.exportCsv(dir.filePath("history.csv"), &error), qPrintable(error));
  }

  const QString readerDir = dir.filePath("reader");
  const QString out = readerDir + "/history.csv";
  QVERIFY(QDir().mkpath(readerDir));
  for (QString& argument : arguments)
    argument.replace("{in}", dir.filePath("history.csv")).replace("{out}", out).replace("{dir}", readerDir);
  QProcess reader;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("HOME", readerDir);  // the reader's settings go there, not to the user's
  environment.insert("LC_ALL", "C.UTF-8");
  reader.setProcessEnvironment(environment);
  reader.setProcessChannelMode(QProcess::MergedChannels);
  reader.start(path, arguments);
  QVERIFY2(reader.waitForFinished(180'000), qPrintable(reader.errorString()));
  QVERIFY2(reader.exitCode() == 0, reader.readAll().constData());
  QFile file(out);
  QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(out + ": " + QString::fromLocal8Bit(reader.readAll())));
  const QList<QStringList> read = parseCsv(QString::fromUtf8(file.readAll()));

  QCOMPARE(read.size(), qsizetype(written.size()));
  const QStringList header = CheckCsv::header();
  for (std::size_t row = 0; row < written.size(); ++row) {
    QCOMPARE(read[row].size(), written[row].size());
    for (qsizetype column = 0; column < header.size(); ++column)
      QVERIFY2(read[row][column] == written[row][column],
               qPrintable(QString("row %1, \"%2\": wrote \"%3\", the spreadsheet shows \"%4\"")
                              .arg(row).arg(header[column], written[row][column], read[row][column])));
  }
}

QTEST_GUILESS_MAIN(CsvInSpreadsheetTest)
#include "test_csv_in_spreadsheet.moc"
