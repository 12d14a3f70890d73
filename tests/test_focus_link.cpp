// Focus on my mistakes in the application: the Progress menu's item turns it and is remembered, New
// draws through it only while it is on, Test checks (through the history) and Practice answers (in
// memory) steer it, and the Progress window says what it aims at while it is on.
#include "WindowFixture.h"
#include "app/FocusLink.h"
#include "app/Menu.h"
#include "app/ProgressLink.h"
#include "controls/PictureCanvas.h"
#include "controls/SharedMenuBar.h"
#include "engine/FocusAim.h"
#include "engine/FocusWeights.h"
#include "progress/ProgressWindow.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cstdlib>
#include <random>

namespace {

const QDateTime kNow(QDate(2026, 12, 13), QTime(9, 30));
const std::array<int, 6> kTicked = {3, 4, 5, 7, 8, 9};

ToneRow::Sizes ticked() {
  ToneRow::Sizes sizes{};
  for (int size : kTicked) sizes[std::size_t(size - 1)] = true;
  return sizes;
}

// A first check made today of a one-interval row up from middle C, answered as `given`.
CheckRecord oneInterval(int interval, int given, int minute) {
  CheckRecord check;
  check.checkedUtc = kNow.toUTC().addSecs(60 * minute);
  check.localDay = kNow.date();
  check.tickedSizes = ticked();
  check.intervals = 1;
  check.range = 12;
  check.firstNote = 60;
  check.rowIntervals = {interval};
  check.intervalAnswers = {given};
  check.intervalRight = {given == interval};
  check.noteAnswers = {0, (60 + given) % 12};
  check.noteRight = {false, given == interval};
  check.score = given == interval ? 100 : 0;
  return check;
}

// Enough answers for Focus to steer, every ticked size going up in turn; each +m6 heard as a +M6.
std::vector<CheckRecord> oneConfusion() {
  std::vector<CheckRecord> checks;
  for (int i = 0; i < 2 * FocusWeights::kMinimumAnswers; ++i) {
    const int size = kTicked[std::size_t(i) % kTicked.size()];
    checks.push_back(oneInterval(size, size == 8 ? 9 : size, i));
  }
  return checks;
}

// The share of +-m6 and +-M6 among the intervals of `rows` rows of four drawn from one seed, by Focus
// when `focus` is given, else by the usual draw.
double confusedPairShare(FocusLink* focus) {
  ToneRow row;
  std::mt19937 random(7);
  row.setRandomSource([&] { return std::uniform_real_distribution<double>(0, 1)(random); });
  int pair = 0;
  int all = 0;
  for (int r = 0; r < 300; ++r) {
    if (!focus || !focus->drawRow(row, ticked(), 4, 12, false)) row.generate(ticked(), 4, 12, false);
    for (int i = 1; i <= 4; ++i, ++all)
      if (std::abs(row.NOffset[std::size_t(i)]) == 8 || std::abs(row.NOffset[std::size_t(i)]) == 9) ++pair;
  }
  return double(pair) / all;
}

QMenu* progressMenu(QWidget* window) { return SharedMenuBar::item(window, u"ProgressMenu")->menu(); }

}  // namespace

class FocusLinkTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void init();
  void cleanup();
  void menuItemTurnsFocusAndIsRemembered();
  void menuItemIsInEveryWindowsProgressMenu();
  void offLeavesTheDrawToTheCaller();
  void aConfusionComesMoreOftenWithFocusOn_data();
  void aConfusionComesMoreOftenWithFocusOn();
  void progressWindowSaysWhatFocusAimsAt_data();
  void progressWindowSaysWhatFocusAimsAt();
  void newInTheMainWindowDrawsThroughFocus();

 private:
  QTemporaryDir config_;
  std::unique_ptr<QTemporaryDir> history_;
  QString path() const { return history_->filePath(QStringLiteral("vantelo/progress.sqlite")); }
  ProgressLink& link() { return ProgressLink::instance(); }
};

void FocusLinkTest::initTestCase() {
  // Before any QSettings: the choice is kept in a folder of the test's own.
  QVERIFY(config_.isValid());
  qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
  Menu::provideToWindows();
  link().clock = [] { return kNow; };
}

void FocusLinkTest::init() {
  history_ = std::make_unique<QTemporaryDir>();
  link().open(path());
}

void FocusLinkTest::cleanup() {
  delete ProgressWindow::existing();
  link().focus().setOn(false);
  link().focus().forgetPractice();
  link().close();
}

void FocusLinkTest::menuItemTurnsFocusAndIsRemembered() {
  WindowFixture main;
  QAction* item = SharedMenuBar::item(main.w, u"FocusOnMistakes");
  QVERIFY(item);
  QVERIFY(item->isCheckable());
  QVERIFY(!item->isChecked());  // off unless chosen
  QVERIFY(!link().focus().isOn());

  // Alt+P opens the menu, F chooses the item.
  for (const bool on : {true, false}) {
    QMenu* menu = progressMenu(main.w);
    menu->popup(main.w->mapToGlobal(QPoint(0, 0)));
    QTRY_VERIFY_WITH_TIMEOUT(menu->isVisible(), 2000);
    QTest::keyClick(menu, Qt::Key_F);
    QTRY_VERIFY_WITH_TIMEOUT(!menu->isVisible(), 2000);
    QCOMPARE(item->isChecked(), on);
    QCOMPARE(link().focus().isOn(), on);
    // The next run starts with the choice as it was left.
    QCOMPARE(QSettings().value(QLatin1String(FocusLink::kSettingsKey)).toBool(), on);
    QCOMPARE(FocusLink().isOn(), on);
  }
  // Turned elsewhere, the tick follows.
  link().focus().setOn(true);
  QVERIFY(item->isChecked());
}

void FocusLinkTest::menuItemIsInEveryWindowsProgressMenu() {
  WindowFixture main;
  link().showProgress();
  ProgressWindow* progress = ProgressWindow::existing();
  QVERIFY(progress);
  for (QWidget* window : {static_cast<QWidget*>(main.w), static_cast<QWidget*>(progress)}) {
    QAction* item = SharedMenuBar::item(window, u"FocusOnMistakes");
    QCOMPARE(item, Menu::instance().FocusOnMistakes);
    QCOMPARE(item->text(), QString("&Focus on my mistakes"));
    QVERIFY(progressMenu(window)->actions().contains(item));
    // F chooses this item alone in its menu.
    for (const QAction* other : progressMenu(window)->actions())
      QCOMPARE(QKeySequence::mnemonic(other->text()) == QKeySequence(Qt::ALT | Qt::Key_F), other == item);
  }
}

void FocusLinkTest::offLeavesTheDrawToTheCaller() {
  for (const CheckRecord& check : oneConfusion()) link().record(check);
  ToneRow row;
  std::mt19937 random(3);
  row.setRandomSource([&] { return std::uniform_real_distribution<double>(0, 1)(random); });
  row.generate(ticked(), 4, 12, false);
  const std::array<int, 13> before = row.NOffset;
  QVERIFY(!link().focus().drawRow(row, ticked(), 4, 12, false));
  QCOMPARE(row.NOffset, before);
  QVERIFY(link().focus().aimLines().isEmpty());
}

void FocusLinkTest::aConfusionComesMoreOftenWithFocusOn_data() {
  QTest::addColumn<bool>("practice");  // the answers given in Practice mode rather than Test mode
  QTest::newRow("Test checks, read back from the history") << false;
  QTest::newRow("Practice answers, kept in memory") << true;
}

// A learner who keeps hearing +m6 as +M6 gets both more often than the usual draw gives them, and the
// usual draw again once Focus is off.
void FocusLinkTest::aConfusionComesMoreOftenWithFocusOn() {
  QFETCH(bool, practice);
  FocusLink& focus = link().focus();
  focus.setOn(true);
  for (const CheckRecord& check : oneConfusion()) practice ? focus.addPracticeAnswer(check) : link().record(check);
  QCOMPARE(link().store().recentFirstChecks(kNow.date()).size(), practice ? 0u : oneConfusion().size());
  link().open(path());  // a new run's history; this run's Practice answers stay
  const double usual = confusedPairShare(nullptr);
  QVERIFY2(usual > 0.25 && usual < 0.42, qPrintable(QString::number(usual)));  // two of six sizes
  const double focused = confusedPairShare(&focus);
  QVERIFY2(focused > 1.4 * usual, qPrintable(QStringLiteral("%1 against %2").arg(focused).arg(usual)));

  focus.setOn(false);
  QCOMPARE(confusedPairShare(&focus), usual);
}

void FocusLinkTest::progressWindowSaysWhatFocusAimsAt_data() {
  QTest::addColumn<bool>("answered");  // the confusion answered first
  QTest::addColumn<QString>("firstLine");
  QTest::newRow("no history yet")
      << false << "Focus draws the rows as usual until 30 intervals have been answered in the last 30 days: 0 so far.";
  QTest::newRow("one confusion") << true << "More +m6 and +M6: confused 10 of 10 times in the last 30 days.";
}

// On: the lines under the lists, named for screen readers, and kept up to date as checks come in; off:
// the window exactly as without Focus.
void FocusLinkTest::progressWindowSaysWhatFocusAimsAt() {
  QFETCH(bool, answered);
  QFETCH(QString, firstLine);
  if (answered)
    for (const CheckRecord& check : oneConfusion()) link().record(check);
  link().showProgress();
  ProgressWindow* window = ProgressWindow::existing();
  QVERIFY(window);
  auto* aim = window->findChild<QLabel*>(QStringLiteral("FocusAim"));
  QVERIFY(aim);
  QVERIFY(aim->isHidden());
  const QSize offSize = window->content()->size();

  link().focus().setOn(true);
  QVERIFY(aim->isVisible());
  QVERIFY(window->findChild<QLabel*>(QStringLiteral("FocusHeading"))->isVisible());
  const QStringList lines = aim->text().split('\n');
  QCOMPARE(lines.front(), firstLine);
  QCOMPARE(aim->accessibleDescription(), lines.join(' '));
  QVERIFY(!aim->accessibleName().isEmpty());
  QVERIFY(window->content()->height() > offSize.height());
  QVERIFY(aim->geometry().bottom() < window->content()->height());
  QVERIFY(aim->heightForWidth(aim->width()) <= aim->height());  // no line cut off

  // A check just made counts at once: without a history, one answer more; with one, the mistake due
  // back in the next rows.
  const QString before = aim->text();
  link().record(oneInterval(7, 6, 90));
  QVERIFY(aim->text() != before);
  const QStringList after = aim->text().split('\n');
  const auto due = std::find_if(after.begin(), after.end(), [](const QString& line) { return line.startsWith("Back within"); });
  QCOMPARE(due != after.end(), answered);
  if (answered) QVERIFY2(due->contains(QStringLiteral("+P5")), qPrintable(*due));

  link().focus().setOn(false);
  QVERIFY(aim->isHidden());
  QCOMPARE(window->content()->size(), offSize);
}

// New in the main window draws through Focus while it is on, and exactly as usual while it is off:
// each row set beside the usual draw from the same random numbers.
void FocusLinkTest::newInTheMainWindowDrawsThroughFocus() {
  for (const CheckRecord& check : oneConfusion()) link().record(check);
  for (const bool on : {true, false}) {
    link().focus().setOn(on);
    WindowFixture main(5);
    link().connect(main.w);
    main.tickOnly({3, 4, 5, 7, 8, 9});  // kTicked
    std::mt19937 random(5);
    main.w->setRandomSource([&] { return std::uniform_real_distribution<double>(0, 1)(random); });
    ToneRow expected;
    std::mt19937 same(5);
    expected.setRandomSource([&] { return std::uniform_real_distribution<double>(0, 1)(same); });
    const ExerciseSession& session = main.w->session();
    int asUsual = 0;
    for (int r = 0; r < 20; ++r) {
      main.pressNew();
      expected.generate(ticked(), session.NumInts(), session.Range(), session.startOnC());
      asUsual += session.row().NOffset == expected.NOffset;
      expected = session.row();  // the next row follows on from this one, as the window's does
      expected.setRandomSource([&] { return std::uniform_real_distribution<double>(0, 1)(same); });
      same = random;
    }
    // Focus steers every row here, so its rows are not the usual draw's from the same numbers.
    if (on)
      QVERIFY2(asUsual < 20, "New did not draw through Focus");
    else
      QCOMPARE(asUsual, 20);
  }
}

QTEST_MAIN(FocusLinkTest)
#include "test_focus_link.moc"
