// The learner's history in the application: the record of each check the main window makes, the
// checks reaching the file, and the Progress menu's commands (Export, Forget). Every store lives in
// a temporary folder.
#include "Answers.h"
#include "HelperChecks.h"
#include "MainWindowControls.h"
#include "SampleChecks.h"
#include "WindowFixture.h"
#include "app/App.h"
#include "app/ProgressLink.h"
#include "app/StartupScreen.h"
#include "app/WindowLinks.h"
#include "controls/InstrumentList.h"
#include "engine/Vocabulary.h"
#include "mainwindow/IntBox.h"
#include "mainwindow/IntMenu.h"
#include "mainwindow/NoteBox.h"
#include "mainwindow/NoteMenu.h"
#include "mainwindow/ShFlButton.h"
#include "progress/DayGraph.h"
#include "progress/ProgressWindow.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <ctime>
#include <memory>

Q_DECLARE_METATYPE(CheckRecord)
Q_DECLARE_METATYPE(std::vector<CheckRecord>)

namespace {

int pitchClass(int note) { return ((note % 12) + 12) % 12; }

// The checks a second store on the same file finds there.
int checksInFile(const QString& path) {
  const ProgressData data = ProgressStore(path).read();
  int checks = 0;
  for (const DayTotals& day : data.days) checks += day.checks;
  return checks;
}

// The `checkOfRow`th check of a row C4 +m6 (Ab4) made today, its interval answered as `given` and the
// note named from it; scored `score` and timed to 100 % in `seconds` where given.
CheckRecord minorSixth(int checkOfRow, int given, double score, std::optional<int> seconds = std::nullopt) {
  CheckRecord check;
  check.checkedUtc = QDateTime::currentDateTimeUtc();
  check.localDay = QDate::currentDate();
  check.tickedSizes[8 - 1] = true;
  check.intervals = 1;
  check.firstNote = 60;
  check.rowIntervals = {8};
  check.intervalAnswers = {given};
  check.intervalRight = {given == 8};
  check.noteAnswers = {0, given % 12};
  check.noteRight = {false, true};
  check.score = score;
  check.secondsTo100 = seconds;
  check.checkOfRow = checkOfRow;
  return check;
}

// A check of a one-interval row, as the main window would record it.
CheckRecord sampleCheck(double score) {
  CheckRecord check;
  check.checkedUtc = QDateTime(QDate(2026, 12, 12), QTime(10, 0), Qt::UTC);
  check.localDay = QDate(2026, 12, 12);
  check.tickedSizes.fill(true);
  check.intervals = 1;
  check.range = 12;
  check.tempo = 60;
  check.firstNote = 60;
  check.rowIntervals = {7};
  check.intervalAnswers = {7};
  check.intervalRight = {true};
  check.noteAnswers = {0, 7};
  check.noteRight = {false, score == 100};
  check.score = score;
  return check;
}

// Answers the next modal message box as soon as it opens: notes what it says and presses the button
// of that caption ("Escape" presses the key). Gives up after a bound, so a box that never comes
// fails the test instead of hanging it.
class BoxAnswerer : public QObject {
 public:
  explicit BoxAnswerer(QString press) : press_(std::move(press)) {
    connect(&poll_, &QTimer::timeout, this, &BoxAnswerer::look);
    poll_.start(10);
    since_.start();
  }
  bool seen = false;
  QString text, informativeText, defaultButton;
  QStringList buttons;

 private:
  static QString caption(const QAbstractButton* button) { return button->text().remove(QLatin1Char('&')); }
  void look() {
    if (since_.hasExpired(5000)) return poll_.stop();
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    poll_.stop();
    seen = true;
    text = box->text();
    informativeText = box->informativeText();
    for (QAbstractButton* button : box->buttons()) buttons << caption(button);
    if (box->defaultButton()) defaultButton = caption(box->defaultButton());
    if (press_ == QLatin1String("Escape")) {
      QTest::keyClick(box, Qt::Key_Escape);
      return;
    }
    for (QAbstractButton* button : box->buttons())
      if (caption(button) == press_) return button->click();
    box->reject();  // no such button: the test sees it in `buttons`
  }
  QString press_;
  QTimer poll_;
  QElapsedTimer since_;
};

// A store in a temporary folder, opened by the application's link.
struct StoreFixture {
  QTemporaryDir dir;
  QString path = dir.filePath(QStringLiteral("data/vantelo/progress.sqlite"));
  ProgressLink& link = ProgressLink::instance();
  StoreFixture() { link.open(path); }
  ~StoreFixture() {
    delete ProgressWindow::existing();
    link.close();
  }
  bool keepsFile() { return link.store().state() == ProgressStore::State::Writable; }
};

// A main window linked as the application links it, whose clock the test sets.
struct LinkedWindow : WindowFixture {
  QDateTime now = QDateTime(QDate(2026, 12, 13), QTime(9, 30));  // local time
  LinkedWindow() {
    WindowLinks::link(w);
    w->setClock([this] { return now; });
  }
  void choose(const char* mode) { w->selectRadio(control<QRadioButton>(w, mode)); }
  void check() { control<QPushButton>(w, "ButtonCheck")->click(); }
};

}  // namespace

class ProgressLinkTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void recordCarriesTheCheckAsMade_data();
  void recordCarriesTheCheckAsMade();
  void recordKnowsTheRowsFirstCheck_data();
  void recordKnowsTheRowsFirstCheck();
  void progressCountsWhatWasHeard_data();
  void progressCountsWhatWasHeard();
  void onlyChecksInTestModeReachTheFile_data();
  void onlyChecksInTestModeReachTheFile();
  void checksBeforeTheStoreOpensGoIntoIt();
  void storeOpensOnceTheMainWindowIsUp();
  void anOpenProgressWindowShowsANewCheck();
  void anOpenProgressWindowCountsInACheckAsTheFileHoldsIt_data();
  void anOpenProgressWindowCountsInACheckAsTheFileHoldsIt();
  void noteSaysWhyTheHistoryCannotGrow();
  void forgetAsksFirst_data();
  void forgetAsksFirst();
  void exportWritesTheChosenFile_data();
  void exportWritesTheChosenFile();
  void quittingWithChecksNotSavedOffersAnExport_data();
  void quittingWithChecksNotSavedOffersAnExport();
};

void ProgressLinkTest::initTestCase() {
  // Twelve hours east of UTC: the learner's day of a morning check is a day after its UTC date.
  qputenv("TZ", "XST-12");
  ::tzset();
  QVERIFY(QDateTime(QDate(2026, 12, 13), QTime(9, 30)).toUTC().date() == QDate(2026, 12, 12));
}

void ProgressLinkTest::recordCarriesTheCheckAsMade_data() {
  QTest::addColumn<int>("tempoSlider");
  QTest::addColumn<int>("bpm");
  QTest::addColumn<int>("repeats");
  QTest::addColumn<int>("range");
  QTest::addColumn<int>("program");
  QTest::addColumn<bool>("sharps");
  QTest::addColumn<bool>("startOnC");
  QTest::addColumn<bool>("allRight");
  QTest::addColumn<int>("secondsTo100");  // -1: not reached
  QTest::newRow("answers of every kind, flats") << 2100 << 60 << 3 << 12 << 41 << false << false << false << -1;
  QTest::newRow("all right, sharps, on C") << 2600 << 120 << 0 << 24 << 1 << true << true << true << 75;
}

// A row answered in a known way: one interval right, one the wrong way round, one left at "----",
// one right; the notes right, wrong, left at "--" and right.
void ProgressLinkTest::recordCarriesTheCheckAsMade() {
  QFETCH(int, tempoSlider);
  QFETCH(int, bpm);
  QFETCH(int, repeats);
  QFETCH(int, range);
  QFETCH(int, program);
  QFETCH(bool, sharps);
  QFETCH(bool, startOnC);
  QFETCH(bool, allRight);
  QFETCH(int, secondsTo100);
  StoreFixture store;
  LinkedWindow f;
  Window1* w = f.w;
  f.tickOnly({3, 5, 7});
  control<QSlider>(w, "SliderTempo")->setValue(tempoSlider);
  control<QSlider>(w, "SliderRepeat")->setValue(repeats);
  control<QSlider>(w, "SliderRange")->setValue(range);
  control<InstrumentList>(w, "ListBox1")->setCurrentRow(program - 1);
  control<ShFlButton>(w, "ShFlButton1")->choose(sharps ? ShFlButton::Half::Sharps : ShFlButton::Half::Flats);
  control<QCheckBox>(w, "BoxIntStartC")->setChecked(startOnC);
  f.choose("RadioTest");
  f.pressNew();
  QCOMPARE(w->session().NumInts(), 4);
  const ToneRow& row = w->session().row();
  if (allRight) {
    Answers::allRight(w);
  } else {
    Answers::rightInterval(w, 0);
    intMenu(w, 1)->choose(Vocabulary::intervalMenuIndex(-row.NOffset[2]));
    Answers::rightInterval(w, 3);
    Answers::rightNote(w, 1);
    noteMenu(w, 2)->choose(Vocabulary::noteMenuIndex(row.ActualNote[3] + 1));
    Answers::rightNote(w, 4);
  }
  f.now = f.now.addMSecs(75900);
  QSignalSpy recorded(w, &Window1::checkRecorded);
  f.check();
  QCOMPARE(recorded.size(), 1);
  const auto check = recorded.front().front().value<CheckRecord>();

  QCOMPARE(check.checkedUtc, f.now.toUTC());
  QCOMPARE(check.checkedUtc.timeSpec(), Qt::UTC);
  QCOMPARE(check.localDay, QDate(2026, 12, 13));
  ToneRow::Sizes ticked{};
  ticked[2] = ticked[4] = ticked[6] = true;
  QVERIFY(check.tickedSizes == ticked);
  QCOMPARE(check.intervals, 4);
  QCOMPARE(check.range, range);
  QCOMPARE(check.tempo, bpm);
  QCOMPARE(check.repeats, repeats);
  QCOMPARE(check.instrument, program);
  QCOMPARE(check.sharps, sharps);
  QCOMPARE(check.startOnC, startOnC);
  QCOMPARE(check.firstNote, row.ActualNote[1]);
  if (startOnC) QCOMPARE(check.firstNote, 60);
  QCOMPARE(check.rowIntervals, std::vector<int>({row.NOffset[1], row.NOffset[2], row.NOffset[3], row.NOffset[4]}));
  for (int c = 0; c <= 4; ++c) QCOMPARE(check.rowNote(c), row.ActualNote[c + 1]);

  std::vector<int> intervalAnswers = {row.NOffset[1], -row.NOffset[2], Vocabulary::kNoInterval, row.NOffset[4]};
  std::vector<int> noteAnswers = {pitchClass(row.ActualNote[1]), pitchClass(row.ActualNote[2]),
                                  pitchClass(row.ActualNote[3] + 1), CheckRecord::kNoNote, pitchClass(row.ActualNote[5])};
  if (allRight) {
    intervalAnswers = std::vector<int>(row.NOffset.begin() + 1, row.NOffset.begin() + 5);
    for (int c = 0; c <= 4; ++c) noteAnswers[std::size_t(c)] = pitchClass(row.ActualNote[c + 1]);
  }
  QCOMPARE(check.intervalAnswers, intervalAnswers);
  QCOMPARE(check.noteAnswers, noteAnswers);
  // The marks as the answer row shows them; the first note is given and carries none.
  std::vector<bool> intervalMarks, noteMarks = {false};
  for (int k = 0; k < 4; ++k) intervalMarks.push_back(intBox(w, k)->isChecked());
  for (int c = 1; c <= 4; ++c) noteMarks.push_back(noteBox(w, c)->isChecked());
  QCOMPARE(check.intervalRight, intervalMarks);
  QCOMPARE(check.noteRight, noteMarks);
  if (!allRight) QCOMPARE(check.intervalRight, std::vector<bool>({true, false, false, true}));
  QCOMPARE(check.score, 100.0 * Answers::ticks(w) / 8);
  QCOMPARE(check.score, w->session().results().Scores()[0]);
  QCOMPARE(check.secondsTo100.value_or(-1), secondsTo100);
}

void ProgressLinkTest::recordKnowsTheRowsFirstCheck_data() {
  QTest::addColumn<QString>("steps");  // New, Check, Answer every answer right, Switch to Practice and back
  QTest::addColumn<QList<int>>("places");
  QTest::newRow("a row heard, mended, mended to 100 %") << "N C C A C" << QList<int>{1, 2, 3};
  QTest::newRow("each New starts a row") << "N C N C N A C" << QList<int>{1, 1, 1};
  QTest::newRow("after a check at 100 %, the next row") << "N A C N C C" << QList<int>{1, 1, 2};
  QTest::newRow("a switch to Practice and back keeps the row") << "N C S C" << QList<int>{1, 2};
  QTest::newRow("New twice before a check") << "N N C C" << QList<int>{1, 2};
}

// A row is the one New made: its first check in Test mode is the one heard, the later ones re-checks.
void ProgressLinkTest::recordKnowsTheRowsFirstCheck() {
  QFETCH(QString, steps);
  QFETCH(QList<int>, places);
  StoreFixture store;  // the checks go into a store of the test's own
  LinkedWindow f;
  f.choose("RadioTest");
  QSignalSpy recorded(f.w, &Window1::checkRecorded);
  for (const QString& step : steps.split(' ')) {
    if (step == "N") f.pressNew();
    if (step == "C") f.check();
    if (step == "A") Answers::allRight(f.w);
    if (step == "S") {
      f.choose("RadioPractice");
      f.choose("RadioTest");
    }
  }
  QList<int> made;
  for (const QList<QVariant>& signal : recorded) made << signal.front().value<CheckRecord>().checkOfRow;
  QCOMPARE(made, places);
}

void ProgressLinkTest::progressCountsWhatWasHeard_data() {
  QTest::addColumn<std::vector<CheckRecord>>("checks");
  QTest::addColumn<QString>("intervals");  // the first line of the intervals confused
  QTest::addColumn<QString>("notes");
  QTest::addColumn<QString>("score");
  QTest::addColumn<QString>("rechecks");
  // Five rows with +m6 heard as +M6 at first; three of them mended to 100 %.
  std::vector<CheckRecord> heardAsMajor;
  for (int row = 0; row < 5; ++row) {
    heardAsMajor.push_back(minorSixth(1, 9, 50));
    if (row < 3) heardAsMajor.push_back(minorSixth(2, 8, 100, 30));
  }
  QTest::newRow("+m6 heard as +M6 five times, three mended")
      << heardAsMajor << "+m6 answered as +M6: 5 of 5" << "G#/Ab answered as A: 5 of 5" << "50% over 5 first checks"
      << "Re-checks to 100%: 1.0 on average";
  // Seven checks: five rows scored as rows of eight answers would be (77.5 % on the mean), two of them
  // mended to 100 % (83.9 % with the re-checks).
  std::vector<CheckRecord> seven;
  for (double score : {62.5, 75.0, 75.0, 87.5, 87.5}) seven.push_back(minorSixth(1, 8, score));
  seven.push_back(minorSixth(2, 8, 100, 40));
  seven.push_back(minorSixth(2, 8, 100, 55));
  QTest::newRow("seven checks of five rows, two mended")
      << seven << "No interval confused in this span." << "No note confused in this span."
      << "78% over 5 first checks" << "Re-checks to 100%: 1.0 on average";
}

// From the main window's record to the Progress window: scores and confusions count what was heard.
void ProgressLinkTest::progressCountsWhatWasHeard() {
  QFETCH(std::vector<CheckRecord>, checks);
  QFETCH(QString, intervals);
  QFETCH(QString, notes);
  QFETCH(QString, score);
  QFETCH(QString, rechecks);
  StoreFixture store;
  if (!store.keepsFile()) QSKIP("The store keeps no file in a temporary folder here.");
  for (const CheckRecord& check : checks) store.link.record(check);
  QCOMPARE(store.link.store().pendingCount(), 0);  // read back from the file
  store.link.showProgress();
  ProgressWindow* window = ProgressWindow::existing();
  QVERIFY(window);
  QCOMPARE(control<QTreeWidget>(window, "IntervalConfusions")->topLevelItem(0)->text(0), intervals);
  QCOMPARE(control<QTreeWidget>(window, "NoteConfusions")->topLevelItem(0)->text(0), notes);
  const QString scoreDescription = control<QWidget>(window, "ScoreGraph")->accessibleDescription();
  QVERIFY2(scoreDescription.startsWith(score + '.'), qPrintable(scoreDescription));
  QCOMPARE(control<QLabel>(window, "RechecksFigure")->text(), rechecks);
}

void ProgressLinkTest::onlyChecksInTestModeReachTheFile_data() {
  QTest::addColumn<QString>("mode");
  QTest::addColumn<int>("kept");
  QTest::newRow("three checks in Test mode") << "RadioTest" << 3;
  QTest::newRow("Practice: answers marked, nothing checked") << "RadioPractice" << 0;
}

// Three rows answered (in part, fully, not at all) and checked, as a learner would; the file then
// holds every check.
void ProgressLinkTest::onlyChecksInTestModeReachTheFile() {
  QFETCH(QString, mode);
  QFETCH(int, kept);
  StoreFixture store;
  if (!store.keepsFile()) QSKIP("The store keeps no file in a temporary folder here.");
  LinkedWindow f;
  f.choose(qPrintable(mode));
  QSignalSpy recorded(f.w, &Window1::checkRecorded);
  f.pressNew();
  Answers::rightInterval(f.w, 0);
  f.check();
  f.pressNew();
  Answers::allRight(f.w);
  f.check();
  QCOMPARE(recorded.size(), kept ? 2 : 0);
  f.pressNew();
  f.check();  // nothing answered: 0 %
  QCOMPARE(recorded.size(), kept);
  store.link.close();  // a store that writes behind the window has written everything by now
  QCOMPARE(checksInFile(store.path), kept);
}

// The application opens the store a moment after the main window appears: a check made before
// then is not lost.
void ProgressLinkTest::checksBeforeTheStoreOpensGoIntoIt() {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("progress.sqlite"));
  ProgressLink& link = ProgressLink::instance();
  link.close();
  {
    LinkedWindow f;
    f.choose("RadioTest");
    f.pressNew();
    Answers::allRight(f.w);
    f.check();
  }
  QVERIFY(!link.isOpen());
  link.open(path);
  const bool keepsFile = link.store().state() == ProgressStore::State::Writable;
  const int pending = link.store().pendingCount();
  link.close();
  if (!keepsFile) QSKIP("The store keeps no file in a temporary folder here.");
  QCOMPARE(pending, 0);
  QCOMPARE(checksInFile(path), 1);
}

// The application opens its store in the user's data folder (for a test program, a folder of its
// own under the build tree) a moment after the main window is up: reading the file does not hold up
// the first window.
void ProgressLinkTest::storeOpensOnceTheMainWindowIsUp() {
  ProgressLink& link = ProgressLink::instance();
  link.close();
  QVERIFY2(ProgressStore::defaultPath().startsWith(QStringLiteral(VANTELO_TEST_DATA_HOME "/")),
           qPrintable(ProgressStore::defaultPath()));
  delete Window1::existing();
  QPointer<StartupScreen> splash = App::startUp(10, RecordingPlayer::factory());
  bool openAtHandOver = true;
  connect(splash.data(), &StartupScreen::handedOver, this, [&] { openAtHandOver = link.isOpen(); });
  QTRY_VERIFY_WITH_TIMEOUT(Window1::existing() && Window1::existing()->isVisible(), 10000);
  QTRY_VERIFY_WITH_TIMEOUT(link.isOpen(), 10000);
  QVERIFY(!openAtHandOver);
  QCOMPARE(link.store().path(), ProgressStore::defaultPath());
  delete Window1::existing();
  link.close();
}

// A check made in the main window while the Progress window is open shows in it at once.
void ProgressLinkTest::anOpenProgressWindowShowsANewCheck() {
  StoreFixture store;
  LinkedWindow f;
  f.choose("RadioTest");
  store.link.showProgress();
  ProgressWindow* progress = ProgressWindow::existing();
  QVERIFY(progress);
  // All time: the day of the check, whatever the machine's date.
  control<QRadioButton>(progress, "SpanAllTime")->click();
  const auto* checks = control<DayGraph>(progress, "ChecksGraph");
  QVERIFY(checks->rows().empty());
  f.pressNew();
  Answers::allRight(f.w);
  f.check();
  QCOMPARE(checks->rows().size(), std::size_t(1));
  QCOMPARE(checks->rows().front().checks, 1);
  QCOMPARE(checks->rows().front().day, QDate(2026, 12, 13));
  QCOMPARE(ProgressWindow::existing(), progress);
}

void ProgressLinkTest::anOpenProgressWindowCountsInACheckAsTheFileHoldsIt_data() {
  QTest::addColumn<bool>("otherCopyWrites");  // another copy keeps a check while the window is open
  QTest::newRow("this copy's checks alone") << false;
  QTest::newRow("another copy's check in between") << true;
}

// A Check with the Progress window open counts the new check into what the window holds; what it
// then shows is what the file holds, another copy's check included, and this copy's own writes are
// never taken for another copy's.
void ProgressLinkTest::anOpenProgressWindowCountsInACheckAsTheFileHoldsIt() {
  QFETCH(bool, otherCopyWrites);
  StoreFixture store;
  const QDate today = QDate::currentDate();
  store.link.record(SampleChecks::answered(today.addDays(-1), 25));
  store.link.showProgress();
  ProgressWindow* progress = ProgressWindow::existing();
  QVERIFY(progress);
  if (otherCopyWrites) QVERIFY(ProgressStore(store.path).add(SampleChecks::allRight(today, 62, -9, 48)));
  store.link.record(SampleChecks::answered(today, 50));
  QVERIFY(!store.link.store().changedElsewhere());
  store.link.record(SampleChecks::allRight(today, 60, 4, 20));
  QVERIFY(!store.link.store().changedElsewhere());

  const ProgressData held = progress->data();
  const ProgressData file = ProgressStore(store.path).read();
  QCOMPARE(held.days, file.days);
  QCOMPARE(held.days.back().checks, otherCopyWrites ? 3 : 2);
  const auto inOrder = [](std::vector<AnswerCount> counts) {
    std::sort(counts.begin(), counts.end(), [](const AnswerCount& a, const AnswerCount& b) {
      return std::tuple(a.day, int(a.kind), a.asked, a.given) < std::tuple(b.day, int(b.kind), b.asked, b.given);
    });
    return counts;
  };
  QCOMPARE(inOrder(held.answers), inOrder(file.answers));
}

// The Progress window says why the history cannot grow, and says nothing while it can.
void ProgressLinkTest::noteSaysWhyTheHistoryCannotGrow() {
  StoreFixture store;
  const bool writable = store.keepsFile();
  QCOMPARE(store.link.readOnlyNote().isEmpty(), writable);

  // A file where the data folder should be: no store can be made there.
  QFile blocker(store.dir.filePath(QStringLiteral("blocked")));
  QVERIFY(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  store.link.open(store.dir.filePath(QStringLiteral("blocked/vantelo/progress.sqlite")));
  QVERIFY(store.link.store().state() != ProgressStore::State::Writable);
  // The folder may be made writable: the file is tried again, and the note says so.
  const QString note = store.link.readOnlyNote();
  QVERIFY2(note.contains("Not a directory") && note.contains("tries it at each check"), qPrintable(note));
  if (!writable) QSKIP("The store keeps no file in a temporary folder here.");
}

void ProgressLinkTest::forgetAsksFirst_data() {
  QTest::addColumn<QString>("press");
  QTest::addColumn<int>("left");
  QTest::newRow("Cancel keeps everything") << "Cancel" << 3;
  QTest::newRow("Escape keeps everything") << "Escape" << 3;
  QTest::newRow("Forget History empties") << "Forget History" << 0;
}

void ProgressLinkTest::forgetAsksFirst() {
  QFETCH(QString, press);
  QFETCH(int, left);
  StoreFixture store;
  if (!store.keepsFile()) QSKIP("The store keeps no file in a temporary folder here.");
  for (double score : {50.0, 75.0, 100.0}) store.link.record(sampleCheck(score));
  store.link.close();
  QCOMPARE(checksInFile(store.path), 3);
  store.link.open(store.path);
  store.link.showProgress();
  QVERIFY(ProgressWindow::existing());

  BoxAnswerer answer(press);
  store.link.forgetHistory();
  QVERIFY(answer.seen);
  QCOMPARE(answer.buttons.size(), 2);
  QVERIFY(answer.buttons.contains("Forget History"));
  QVERIFY(answer.buttons.contains("Cancel"));
  QCOMPARE(answer.defaultButton, QString("Cancel"));
  QVERIFY2(answer.informativeText.contains("cannot be undone"), qPrintable(answer.informativeText));
  QCOMPARE(store.link.store().read().days.empty(), left == 0);
  QVERIFY(ProgressWindow::existing());
  store.link.close();
  QCOMPARE(checksInFile(store.path), left);
}

void ProgressLinkTest::exportWritesTheChosenFile_data() {
  QTest::addColumn<QString>("chosen");  // relative to the temporary folder; empty: cancelled
  QTest::addColumn<bool>("written");
  QTest::addColumn<bool>("complaint");
  QTest::newRow("a file chosen") << "history.csv" << true << false;
  QTest::newRow("cancelled") << "" << false << false;
  QTest::newRow("into a folder that is not there") << "missing/history.csv" << false << true;
  QTest::newRow("over a folder") << "folder/" << false << true;
}

void ProgressLinkTest::exportWritesTheChosenFile() {
  QFETCH(QString, chosen);
  QFETCH(bool, written);
  QFETCH(bool, complaint);
  StoreFixture store;
  if (!store.keepsFile()) QSKIP("The store keeps no file in a temporary folder here.");
  for (double score : {50.0, 75.0, 100.0}) store.link.record(sampleCheck(score));
  const QString file = chosen.isEmpty() ? QString() : store.dir.filePath(chosen);
  QString suggested;
  const auto dialog = store.link.askExportPath;
  const auto restore = qScopeGuard([&] { store.link.askExportPath = dialog; });
  store.link.askExportPath = [&](QWidget*, const QString& offered) {
    suggested = offered;
    return file;
  };

  if (chosen.endsWith('/')) QVERIFY(QDir().mkpath(file));
  BoxAnswerer answer(QStringLiteral("OK"));
  store.link.exportHistory();
  // Today's name, in a folder that exists (the documents folder, or home where there is none).
  QCOMPARE(QFileInfo(suggested).fileName(), "vantelo-history-" + QDate::currentDate().toString(Qt::ISODate) + ".csv");
  QVERIFY2(QFileInfo(QFileInfo(suggested).path()).isDir(), qPrintable(suggested));
  QCOMPARE(answer.seen, complaint);
  if (complaint) QVERIFY2(answer.text.contains(file), qPrintable(answer.text));
  if (chosen.endsWith('/')) {
    QVERIFY2(answer.informativeText.contains("is a folder") && answer.informativeText.contains("Nothing was written"),
             qPrintable(answer.informativeText));
    QVERIFY(QFileInfo(file).isDir());
  }
  QFile csv(store.dir.filePath("history.csv"));
  QCOMPARE(csv.exists(), written);
  if (written) {
    QVERIFY(csv.open(QIODevice::ReadOnly));
    QVERIFY(csv.readAll().count('\n') >= 3);  // a line for each check
  }
}

void ProgressLinkTest::quittingWithChecksNotSavedOffersAnExport_data() {
  QTest::addColumn<bool>("roomBeforeQuit");  // the store's folder can be made before quitting
  QTest::addColumn<QStringList>("choices");   // each answer to the question at quit, in turn
  QTest::addColumn<QStringList>("exportTo");  // each path chosen to export to, relative; empty: cancelled
  QTest::addColumn<bool>("exported");
  QTest::newRow("saved at the last try: nothing asked") << true << QStringList{} << QStringList{} << false;
  QTest::newRow("quit without saving") << false << QStringList{"quit"} << QStringList{} << false;
  QTest::newRow("exported elsewhere") << false << QStringList{"export"} << QStringList{"kept.csv"} << true;
  QTest::newRow("export cancelled, asked again") << false << QStringList{"export", "quit"} << QStringList{""} << false;
  QTest::newRow("export failed, asked again with why")
      << false << QStringList{"export", "export"} << QStringList{"folder/", "kept.csv"} << true;
}

// Checks kept back when the application quits are tried once more; any still not saved are named,
// with the offer to export them, until they are exported or the user quits without them.
void ProgressLinkTest::quittingWithChecksNotSavedOffersAnExport() {
  QFETCH(bool, roomBeforeQuit);
  QFETCH(QStringList, choices);
  QFETCH(QStringList, exportTo);
  QFETCH(bool, exported);
  QTemporaryDir dir;
  // A file where the data folder should be: the store cannot be made until it goes.
  const QString blocker = dir.filePath("data");
  QFile file(blocker);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.close();
  QVERIFY(QDir().mkpath(dir.filePath("folder")));
  ProgressLink& link = ProgressLink::instance();
  const QString path = dir.filePath("data/vantelo/progress.sqlite");
  link.open(path);
  const auto closed = qScopeGuard([&] { link.close(); });
  for (double score : {50.0, 75.0}) link.record(sampleCheck(score));
  QCOMPARE(link.store().pendingCount(), 2);

  const auto asking = link.askAtQuit;
  const auto dialog = link.askExportPath;
  const auto restore = qScopeGuard([&] {
    link.askAtQuit = asking;
    link.askExportPath = dialog;
  });
  QStringList texts, details;
  link.askAtQuit = [&](QWidget*, const QString& text, const QString& detail) {
    texts << text;
    details << detail;
    return choices.value(texts.size() - 1) == "export" ? ProgressLink::QuitChoice::Export
                                                       : ProgressLink::QuitChoice::QuitWithoutSaving;
  };
  int exportsAsked = 0;
  link.askExportPath = [&](QWidget*, const QString&) {
    const QString chosen = exportTo.value(exportsAsked++);
    return chosen.isEmpty() ? QString() : dir.filePath(chosen);
  };
  if (roomBeforeQuit) QVERIFY(QFile::remove(blocker));
  link.settleBeforeQuit();

  QCOMPARE(texts.size(), choices.size());
  QCOMPARE(exportsAsked, int(exportTo.size()));
  for (const QString& text : texts) QVERIFY2(text.contains("2 checks of this run could not be saved"), qPrintable(text));
  if (exportTo.contains("folder/")) QVERIFY2(details.last().contains("export") && details.last().contains("is a folder"), qPrintable(details.last()));
  QCOMPARE(QFileInfo::exists(dir.filePath("kept.csv")), exported);
  if (exported) {
    QFile csv(dir.filePath("kept.csv"));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    QCOMPARE(csv.readAll().count('\n'), 3);  // the header and the two checks
  }
  if (roomBeforeQuit) {
    QCOMPARE(link.store().pendingCount(), 0);
    link.close();
    QCOMPARE(checksInFile(path), 2);
  }
}

QTEST_MAIN(ProgressLinkTest)
#include "test_progress_link.moc"
