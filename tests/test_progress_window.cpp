// The Progress window as a learner sees it: the days the graphs show for each span, what an empty
// history and a read-only one say, the lists of confusions with their order, texts and trends, and
// the keyboard and screen-reader access.
#include "MainWindowControls.h"
#include "ProgressDays.h"
#include "app/Menu.h"
#include "controls/PictureCanvas.h"
#include "controls/SharedMenuBar.h"
#include "progress/DayGraph.h"
#include "progress/ProgressWindow.h"

#include <QAccessible>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QtTest>

// QTest::addColumn and QFETCH need these two types registered as metatypes, because the data
// tables carry whole histories and lists of days.
Q_DECLARE_METATYPE(ProgressData)
Q_DECLARE_METATYPE(std::vector<DayTotals>)

using namespace ProgressDays;

namespace {

// Object names of the three graphs. Each span test expects all three of them to draw the same days
// on the same axis.
const QStringList kGraphs = {"ScoreGraph", "TimeGraph", "ChecksGraph"};

// Checks on these days, with answers on them.
ProgressData history() {
  ProgressData data;
  // Day 90 lies just outside the last-90-days span, whose first day is 89 days back, so it shows
  // only under All time. Day 400 is the oldest day and so sets where the All time axis starts.
  data.days = {day(400, 2, 100), day(90, 1, 40), day(89, 3, 240, 1, 70), day(10, 1, 50), day(0, 2, 200, 2, 100)};
  // +m6 as +M6: 12 of 20 lately against 1 of 10 before (z 2.61), and 90 of 90 a year before (z -3.63).
  data.answers = {interval(400, 8, 9, 90), interval(89, 8, 9, 1), interval(89, 8, 8, 9),
                  interval(0, 8, 9, 12),   interval(0, 8, 8, 8),   interval(0, -7, -5, 4), interval(0, -7, -7, 4),
                  interval(10, 10, 11, 1), note(0, 6, 7, 2),       note(0, 6, 6, 8),       note(400, 1, 0, 5)};
  return data;
}

// Reads one column of every top-level row, in list order. The role lets a test read what a screen
// reader gets instead of what is drawn.
QStringList column(QTreeWidget* list, int c, int role = Qt::DisplayRole) {
  QStringList texts;
  for (int i = 0; i < list->topLevelItemCount(); ++i) texts << list->topLevelItem(i)->data(c, role).toString();
  return texts;
}

// The days a graph draws, as days before today.
QList<int> daysShown(const DayGraph* graph) {
  QList<int> days;
  // daysTo is positive for a day in the past, so today gives 0 and older days count up.
  for (const ProgressSummary::DayRow& row : graph->rows()) days << int(row.day.daysTo(kToday));
  return days;
}

QString accessibleName(QWidget* control) {
  // The name the accessibility layer reports for the control, which is what the screen-reader
  // checks compare.
  return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
}

// Closing is expected to leave existing() null, and that need not happen within the key press
// itself. So this polls for up to 2000 ms and reports whether it did.
bool waitForClosed() { return QTest::qWaitFor([] { return ProgressWindow::existing() == nullptr; }, 2000); }

}  // namespace

class ProgressWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { Menu::provideToWindows(); }
  void init();
  // A close test may already have destroyed the window, leaving existing() null; deleting null
  // does nothing.
  void cleanup() { delete ProgressWindow::existing(); }
  void daysShownForTheSpan_data();
  void daysShownForTheSpan();
  void emptyHistorySaysSo_data();
  void emptyHistorySaysSo();
  void readOnlyNoteUnderTheTitle();
  void focusAimUnderTheListsMovesNothing();
  void confusionsMostFrequentFirst_data();
  void confusionsMostFrequentFirst();
  void keyboardReachesEveryControl();
  void everyControlIsNamed();
  void rulesSayWhatEachNumberCounts_data();
  void rulesSayWhatEachNumberCounts();
  void escapeAndCtrlWClose_data();
  void escapeAndCtrlWClose();

 private:
  // Set afresh by init for each test, pointing at a window loaded with history().
  ProgressWindow* w_ = nullptr;
};

void ProgressWindowTest::init() {
  // Dropping any window left over first means instance() has to give a new one, so no span choice
  // or size carries over between tests.
  delete ProgressWindow::existing();
  w_ = ProgressWindow::instance();
  w_->setData(history(), kToday);
}

void ProgressWindowTest::daysShownForTheSpan_data() {
  QTest::addColumn<QString>("choice");
  QTest::addColumn<QList<int>>("days");
  QTest::addColumn<int>("axisStart");
  QTest::addColumn<QString>("dates");
  // The axis starts 89 days back, not 90, because today is the 90th day of the span. The entry 90
  // days back is therefore left out.
  QTest::newRow("last 90 days") << "SpanLast90Days" << QList<int>{89, 10, 0} << 89
                                << "Sep 15, 2026 to Dec 13, 2026";
  // All time draws every stored day, and its axis starts at the oldest one.
  QTest::newRow("all time") << "SpanAllTime" << QList<int>{400, 90, 89, 10, 0} << 400
                            << "Nov 8, 2025 to Dec 13, 2026";
}

void ProgressWindowTest::daysShownForTheSpan() {
  QFETCH(QString, choice);
  QFETCH(QList<int>, days);
  QFETCH(int, axisStart);
  QFETCH(QString, dates);
  control<QRadioButton>(w_, "SpanAllTime")->click();  // from the other span, whichever is chosen
  control<QRadioButton>(w_, choice)->click();
  for (const QString& name : kGraphs) {
    const DayGraph* graph = control<DayGraph>(w_, name);
    QCOMPARE(daysShown(graph), days);
    QCOMPARE(graph->axis().first(), kToday.addDays(-axisStart));
    QCOMPARE(graph->axis().last(), kToday);
  }
  QCOMPARE(control<QLabel>(w_, "SpanDates")->text(), dates);
  QVERIFY(control<QLabel>(w_, "EmptyText")->isHidden());
  // The mean time of a day is over its timed checks alone; a day without one has none.
  const std::vector<ProgressSummary::DayRow>& rows = control<DayGraph>(w_, "TimeGraph")->rows();
  // Today's entry ends with 2 and 100, giving 100 / 2 = 50 seconds. The entry ten days back was
  // built without those two arguments, so it has no mean.
  QCOMPARE(rows.back().meanSecondsTo100, std::optional<double>(50));
  QVERIFY(!rows[rows.size() - 2].meanSecondsTo100.has_value());
}

void ProgressWindowTest::emptyHistorySaysSo_data() {
  QTest::addColumn<ProgressData>("data");
  QTest::addColumn<QString>("choice");
  QTest::addColumn<QString>("text");  // empty: the text is hidden
  QTest::addColumn<QString>("none");  // what the lists say when empty
  const QString noChecks = "No checks yet. Checks made in Test mode appear here, by day.";
  const QString noneLately = "No checks in the last 90 days. Choose \"All time\" to see the earlier ones.";
  ProgressData old;
  old.days = {day(200, 1, 100)};
  QTest::newRow("nothing stored") << ProgressData{} << "SpanLast90Days" << noChecks << "No answers in this span.";
  QTest::newRow("nothing stored, all time") << ProgressData{} << "SpanAllTime" << noChecks << "No answers in this span.";
  // An old day with nothing in the span points the learner to All time. The "No checks yet" text
  // appears only when nothing is stored at all.
  QTest::newRow("nothing lately") << old << "SpanLast90Days" << noneLately << "No answers in this span.";
  // With checks in the span but no answers, the text hides. The list then says that no interval
  // was confused, rather than that there are no answers.
  QTest::newRow("old checks, all time") << old << "SpanAllTime" << QString() << "No interval confused in this span.";
}

void ProgressWindowTest::emptyHistorySaysSo() {
  QFETCH(ProgressData, data);
  QFETCH(QString, choice);
  QFETCH(QString, text);
  QFETCH(QString, none);
  // The span is chosen before setData, so this also checks that the choice holds when new data
  // arrives.
  control<QRadioButton>(w_, choice)->click();
  w_->setData(data, kToday);
  // The window is shown so that isVisible reflects the label's own state.
  w_->show();
  const auto* empty = control<QLabel>(w_, "EmptyText");
  QCOMPARE(empty->isVisible(), !text.isEmpty());
  if (!text.isEmpty()) QCOMPARE(empty->text(), text);
  auto* intervals = control<QTreeWidget>(w_, "IntervalConfusions");
  QCOMPARE(column(intervals, 0), QStringList{none});
  // The line that says so is not a confusion to select.
  QVERIFY(!(intervals->topLevelItem(0)->flags() & Qt::ItemIsSelectable));
}

void ProgressWindowTest::readOnlyNoteUnderTheTitle() {
  w_->show();
  const auto* note = control<QLabel>(w_, "ReadOnlyNote");
  QVERIFY(!note->isVisible());
  // The height and positions without a note are kept, to compare against once a reason is passed
  // to setData.
  const int plainHeight = w_->height();
  const int plainPanelTop = control<QRadioButton>(w_, "SpanLast90Days")->y();
  const QString why = "This history was written by a newer version of Vantelo. New checks are kept for this session only.";
  w_->setData(history(), kToday, why);
  QVERIFY(note->isVisible());
  QCOMPARE(note->text(), why);
  // Above everything else, which moves down; nothing is cut off at the bottom.
  const int moved = control<QRadioButton>(w_, "SpanLast90Days")->y() - plainPanelTop;
  QVERIFY(moved >= note->height());
  QVERIFY(note->geometry().bottom() < control<QPushButton>(w_, "CloseButton")->y());
  // The window grows by exactly the distance the controls moved, so the bottom controls keep their
  // room.
  QCOMPARE(w_->height(), plainHeight + moved);
  auto* notes = control<QTreeWidget>(w_, "NoteConfusions");
  QVERIFY(notes->geometry().bottom() < w_->content()->height());
  // setData without a reason clears the note and gives back the plain height.
  w_->setData(history(), kToday);
  QVERIFY(!note->isVisible());
  QCOMPARE(w_->height(), plainHeight);
}

// What Focus on my mistakes aims at goes under the lists, the window growing by it; every other control
// stays where it was, and without it the window is as before.
void ProgressWindowTest::focusAimUnderTheListsMovesNothing() {
  w_->show();
  auto* aim = control<QLabel>(w_, "FocusAim");
  auto* heading = control<QLabel>(w_, "FocusHeading");
  QVERIFY(!aim->isVisible() && !heading->isVisible());
  // Collects the geometry of each visible direct child of the content, keyed by object name. The
  // aim and heading are hidden when the plain map is taken, so only the other controls are
  // compared.
  const auto places = [this] {
    QMap<QString, QRect> at;
    for (QWidget* child : w_->content()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (!child->isHidden()) at.insert(child->objectName(), child->geometry());
    return at;
  };
  const QMap<QString, QRect> plain = places();
  const int plainHeight = w_->height();
  const QStringList lines = {"More +m6 and +M6: confused 12 of 40 times in the last 30 days.",
                             "Back within the next 4 rows, as answered wrong lately: +m6."};
  w_->setFocusAim(lines);
  QVERIFY(aim->isVisible() && heading->isVisible());
  // Each given line becomes one line of the label, while a screen reader gets the lines joined by
  // spaces.
  QCOMPARE(aim->text().split('\n'), lines);
  QCOMPARE(aim->accessibleDescription(), lines.join(' '));
  QMap<QString, QRect> withAim = places();
  for (const QString& name : plain.keys()) QCOMPARE(withAim.value(name), plain.value(name));
  const int listsBottom = control<QLabel>(w_, "NotesRule")->geometry().bottom();
  QVERIFY(heading->y() > listsBottom);
  QVERIFY(aim->y() > heading->geometry().bottom());
  // The height the wrapped text needs at this width fits in the label, so no line is cut off.
  QVERIFY(aim->heightForWidth(aim->width()) <= aim->height());
  QVERIFY(aim->geometry().bottom() < w_->content()->height());
  QVERIFY(w_->height() > plainHeight);

  // An empty list hides the aim again.
  w_->setFocusAim({});
  QVERIFY(!aim->isVisible());
  QCOMPARE(places(), plain);
  QCOMPARE(w_->height(), plainHeight);
}

void ProgressWindowTest::confusionsMostFrequentFirst_data() {
  QTest::addColumn<QString>("choice");
  QTest::addColumn<QStringList>("intervals");
  QTest::addColumn<QStringList>("trends");
  QTest::addColumn<QStringList>("notes");
  // These figures sum the last argument of history()'s entries coded 8 within 89 days. The 1 and
  // 12 where the two codes differ make 13, out of 1 + 9 + 12 + 8 = 30. All time adds 90 of 90,
  // giving 103 of 120.
  QTest::newRow("last 90 days") << "SpanLast90Days"
                                << QStringList{"+m6 answered as +M6: 13 of 30", "-P5 answered as -P4: 4 of 8",
                                               "+m7 answered as +M7: 1 of 1"}
                                << QStringList{"\u25B2 more often", "new", "new"}
                                << QStringList{"F#/Gb answered as G: 2 of 10"};
  // All time adds the note entry from 400 days back, 5 of 5, which goes above 2 of 10. The two
  // other interval pairs have answers only on days 0 and 10, so they stay new in both spans.
  QTest::newRow("all time") << "SpanAllTime"
                            << QStringList{"+m6 answered as +M6: 103 of 120", "-P5 answered as -P4: 4 of 8",
                                           "+m7 answered as +M7: 1 of 1"}
                            << QStringList{"\u25BC less often", "new", "new"}
                            << QStringList{"C#/Db answered as C: 5 of 5", "F#/Gb answered as G: 2 of 10"};
}

void ProgressWindowTest::confusionsMostFrequentFirst() {
  QFETCH(QString, choice);
  QFETCH(QStringList, intervals);
  QFETCH(QStringList, trends);
  QFETCH(QStringList, notes);
  control<QRadioButton>(w_, choice)->click();
  auto* intervalList = control<QTreeWidget>(w_, "IntervalConfusions");
  // Rows fall by how many times they were confused: 13, then 4, then 1. Share does not decide the
  // order, so 1 of 1 comes last although it is 100 %.
  QCOMPARE(column(intervalList, 0), intervals);
  QCOMPARE(column(intervalList, 1), trends);
  QCOMPARE(column(control<QTreeWidget>(w_, "NoteConfusions"), 0), notes);
  // A screen reader hears the codes in words.
  QCOMPARE(column(intervalList, 0, Qt::AccessibleTextRole).at(intervals.indexOf("+m7 answered as +M7: 1 of 1")),
           QStringLiteral("up minor seventh answered as up major seventh: 1 of 1"));
}

void ProgressWindowTest::keyboardReachesEveryControl() {
  w_->show();
  w_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(w_));
  auto* last90 = control<QRadioButton>(w_, "SpanLast90Days");
  last90->setFocus(Qt::TabFocusReason);
  // Radio buttons of one group share a single tab stop, so All time is not in the chain. The last
  // name repeats the first, to show that Tab wraps around.
  const QStringList order = {"SpanLast90Days", "IntervalConfusions", "NoteConfusions", "CloseButton", "SpanLast90Days"};
  QStringList reached = {QApplication::focusWidget()->objectName()};
  for (int i = 1; i < order.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    reached << QApplication::focusWidget()->objectName();
  }
  QCOMPARE(reached, order);
  // The arrow keys choose the span, and the graphs follow.
  QTest::keyClick(last90, Qt::Key_Right);
  QVERIFY(control<QRadioButton>(w_, "SpanAllTime")->isChecked());
  QCOMPARE(daysShown(control<DayGraph>(w_, "ChecksGraph")).first(), 400);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
  QVERIFY(last90->isChecked());
  QCOMPARE(daysShown(control<DayGraph>(w_, "ChecksGraph")).first(), 89);
  QTest::keyClick(last90, Qt::Key_Right);
  // In a list, the arrow keys move through the confusions.
  auto* intervals = control<QTreeWidget>(w_, "IntervalConfusions");
  intervals->setFocus(Qt::TabFocusReason);
  // Down lands on the second row, so the first row was current when the list took focus.
  QTest::keyClick(intervals, Qt::Key_Down);
  QCOMPARE(intervals->currentItem(), intervals->topLevelItem(1));
}

void ProgressWindowTest::everyControlIsNamed() {
  // The window carries the shared menu bar above its content.
  QVERIFY(SharedMenuBar::item(w_, u"FileMenu"));
  QCOMPARE(w_->windowTitle(), QStringLiteral("Progress"));
  QStringList unnamed;
  for (QWidget* child : w_->content()->findChildren<QWidget*>()) {
    // Anything that takes focus counts as a control, and so does every graph whatever its focus
    // policy. Children hidden within the window are skipped.
    const bool control = child->focusPolicy() != Qt::NoFocus || qobject_cast<DayGraph*>(child);
    if (control && child->isVisibleTo(w_) && accessibleName(child).isEmpty()) unnamed << child->objectName();
  }
  QCOMPARE(unnamed, QStringList());
  QCOMPARE(accessibleName(control<QTreeWidget>(w_, "IntervalConfusions")), QStringLiteral("Intervals confused"));
  QCOMPARE(accessibleName(control<DayGraph>(w_, "ScoreGraph")), QStringLiteral("Mean score by day"));
  // A graph tells its span's figure: over the last 90 days, 6 checks at 82 % on the mean, and the rule.
  const QString scoreDescription = control<DayGraph>(w_, "ScoreGraph")->accessibleDescription();
  // Over the last 90 days the three days carry 3 + 1 + 2 = 6 checks and 240 + 50 + 200 = 490. 490
  // / 6 ≈ 81.7, which rounds to 82.
  QVERIFY2(scoreDescription.startsWith(QStringLiteral("82% over 6 first checks. Re-checks to 100%: 0.0 on average. "
                                                      "Scores count each row's first check")),
           qPrintable(scoreDescription));
  QVERIFY(control<QTreeWidget>(w_, "NoteConfusions")->accessibleDescription().contains("the name you gave"));
}

void ProgressWindowTest::rulesSayWhatEachNumberCounts_data() {
  QTest::addColumn<std::vector<DayTotals>>("days");
  QTest::addColumn<QString>("scoreFigure");
  QTest::addColumn<QString>("rechecks");
  // In every row the score is the third value over the sixth, summed over the days: here 300 / 4 =
  // 75. The re-check figure is the last value over the fourth: 4 / 4 = 1.0.
  QTest::newRow("rows mended to 100 %: two with one re-check, one with two, one right at once")
      << std::vector<DayTotals>{{kToday, 8, 300, 4, 200, 4, 4}} << "75% over 4 first checks"
      << "Re-checks to 100%: 1.0 on average";
  QTest::newRow("one row of three mended with a re-check")
      << std::vector<DayTotals>{{kToday, 4, 150, 1, 50, 3, 1}} << "50% over 3 first checks"
      << "Re-checks to 100%: 1.0 on average";
  // The score is (200 + 50) / (2 + 1) ≈ 83, and the re-check figure (0 + 1) / (2 + 1) ≈ 0.33 is
  // shown as 0.3.
  QTest::newRow("two of three rows right at once, one with a re-check, on two days")
      << std::vector<DayTotals>{{kToday.addDays(-1), 2, 200, 2, 50, 2, 0}, {kToday, 2, 50, 1, 50, 1, 1}}
      << "83% over 3 first checks" << "Re-checks to 100%: 0.3 on average";
  // With a fourth value of 0 no row reached 100 %, and the re-checks figure is empty.
  QTest::newRow("no row reached 100 %") << std::vector<DayTotals>{{kToday, 3, 150, 0, 0, 2, 0}}
                                        << "75% over 2 first checks" << "";
}

// Under the scores and under each list a line says what its numbers count; beside the scores, how
// many re-checks the rows took to reach 100 %.
void ProgressWindowTest::rulesSayWhatEachNumberCounts() {
  QFETCH(std::vector<DayTotals>, days);
  QFETCH(QString, scoreFigure);
  QFETCH(QString, rechecks);
  // No answers are given, so only the score figures and the rule lines are under test.
  w_->setData(ProgressData{days, {}}, kToday);
  w_->show();
  QVERIFY(control<DayGraph>(w_, "ScoreGraph")->accessibleDescription().startsWith(scoreFigure + '.'));
  QCOMPARE(control<QLabel>(w_, "RechecksFigure")->text(), rechecks);
  // Each entry names a rule label, the control it must sit under and a phrase its text must hold.
  // A rule appears twice so that two phrases are checked separately.
  const struct {
    const char* rule;
    const char* above;
    const char* says;
  } lines[] = {{"ScoreRule", "ScoreGraph", "first check"},
               {"ScoreRule", "ScoreGraph", "follows from your previous note and interval"},
               {"IntervalsRule", "IntervalConfusions", "interval played against the interval you gave"},
               {"IntervalsRule", "IntervalConfusions", "first checks"},
               {"NotesRule", "NoteConfusions", "note that sounded against the name you gave"},
               {"NotesRule", "NoteConfusions", "first checks"}};
  for (const auto& line : lines) {
    const auto* rule = control<QLabel>(w_, line.rule);
    const QWidget* above = control<QWidget>(w_, line.above);
    QVERIFY2(rule->isVisible() && rule->text().contains(QLatin1String(line.says)), line.rule);
    // Just under what it explains, as wide, and wholly shown.
    QVERIFY2(rule->y() >= above->geometry().bottom() && rule->y() - above->geometry().bottom() <= 8, line.rule);
    QVERIFY2(rule->x() >= above->x() && rule->geometry().right() <= above->geometry().right(), line.rule);
    QVERIFY2(rule->heightForWidth(rule->width()) <= rule->height(), line.rule);
    QVERIFY2(rule->geometry().bottom() < w_->content()->height(), line.rule);
  }
  const auto* figure = control<QLabel>(w_, "RechecksFigure");
  QVERIFY(!figure->geometry().intersects(control<QLabel>(w_, "ScoreRule")->geometry()));
  // The figure's text fits the label's width in its own font. An empty figure has an advance of 0.
  QVERIFY(figure->fontMetrics().horizontalAdvance(rechecks) <= figure->width());
}

void ProgressWindowTest::escapeAndCtrlWClose_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<QString>("focus");
  QTest::newRow("Escape in a list") << int(Qt::Key_Escape) << int(Qt::NoModifier) << "NoteConfusions";
  QTest::newRow("Ctrl+W on the span") << int(Qt::Key_W) << int(Qt::ControlModifier) << "SpanLast90Days";
  // Return on the span presses the window's default button, which is expected to close the window
  // as well.
  QTest::newRow("Return: the default button") << int(Qt::Key_Return) << int(Qt::NoModifier) << "SpanLast90Days";
}

void ProgressWindowTest::escapeAndCtrlWClose() {
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(QString, focus);
  w_->show();
  w_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(w_));
  QWidget* focused = control(w_, focus);
  // Focus is set inside the window so that the key reaches the focused control, as a user's key
  // press would.
  focused->setFocus(Qt::TabFocusReason);
  QTest::keyClick(focused, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
  QVERIFY(waitForClosed());
}

QTEST_MAIN(ProgressWindowTest)
#include "test_progress_window.moc"
