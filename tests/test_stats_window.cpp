// The statistics window: its layout and settings, its life from opening to closing, the options that
// repaint the graphs, the help tags, and its connection to the main window's Stats button and checks.
#include "WindowHandlers.h"
#include "Answers.h"
#include "HelperChecks.h"
#include "MainWindowControls.h"
#include "StatsWindowControls.h"
#include "WindowFixture.h"
#include "app/StatisticsLink.h"
#include "controls/AutoButton.h"
#include "controls/PictureCanvas.h"
#include "controls/ShapeWidget.h"
#include "engine/GraphGeometry.h"
#include "platform/HeldKeys.h"
#include "resources/Pictures.h"
#include "stats/GraphCanvas.h"
#include "stats/GraphWindow.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <memory>

namespace {

// Expected pixel colours for the grabbed graph images, compared directly against QImage::pixel
// values in the repaint, series and empty-series tests.
const QRgb kBackground = qRgb(0xF6, 0xF6, 0xF6);
const QRgb kGrid = qRgb(0xD3, 0xD5, 0xC7);
const QRgb kShadow = qRgb(0xC3, 0xC7, 0xC7);

// A statistics window over its own series, gone at the end of the test.
struct StatsFixture {
  // The tests record into this series after the window exists and expect the graphs to change, so
  // the window has to keep reading this object rather than a snapshot of it.
  ResultsSeries results;
  GraphWindow* w = nullptr;
  StatsFixture() {
    // instance returns any window still alive (see oneWindowAtMostAndClosingDestroysIt), so the
    // leftover one is deleted first to get a fresh window with its initial options and read-out
    // state.
    delete GraphWindow::existing();
    w = GraphWindow::instance(results);
  }
  // The destructor body runs before the members are destroyed, so the window goes while the series
  // it reads is still alive.
  ~StatsFixture() { delete GraphWindow::existing(); }
  // grab renders the canvas on demand, so this works without the window being shown and shows the
  // series as it is at the moment of the call.
  QImage graph(int k) const { return graphCanvas(w, k)->grab().toImage(); }
};

// Closing deletes the window once the event loop runs.
bool waitForDeletion() { return QTest::qWaitFor([] { return GraphWindow::existing() == nullptr; }, 2000); }

// The options as a newly opened window shows them: grid 20, colour, shadow and mouse numbers on.
void verifyInitialOptions(GraphWindow* w) {
  // Index 1 is the grid-20 radio: the layout rows put 10 at index 0, 33.3 at 2, 50 at 3 and Off at
  // 4.
  QVERIFY(radioGridSize(w, 1)->isChecked());
  QVERIFY(!control<QCheckBox>(w, "CheckTicks")->isChecked());
  QVERIFY(control<QCheckBox>(w, "CheckColor")->isChecked());
  QVERIFY(control<QCheckBox>(w, "CheckShadow")->isChecked());
  QVERIFY(!control<QCheckBox>(w, "CheckStraight")->isChecked());
  QVERIFY(control<QCheckBox>(w, "CheckMouse")->isChecked());
}

// Counts the paints of a widget.
struct PaintCounter : QObject {
  int paints = 0;
  // Returning false lets the paint event reach the canvas as usual; the filter only counts it.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// A main window in Test mode wired to the statistics window as the application wires it.
struct LinkedFixture : WindowFixture {
  // Deleting a leftover statistics window before connecting means the link starts with none open,
  // so StatsOpen and existing() begin false and null.
  LinkedFixture() {
    delete GraphWindow::existing();
    StatisticsLink::connect(w);
    w->selectRadio(control<QRadioButton>(w, "RadioTest"));
    pressNew();
  }
  void check() { control<QPushButton>(w, "ButtonCheck")->click(); }
  // Keys are marked held only while the Stats handler runs, so it sees chords such as 1+D or 2+C,
  // and they are released again so later presses in the same test start with no keys held.
  void pressStats(std::initializer_list<int> held = {}) {
    for (int key : held) HeldKeys::instance().setHeldForTests(key, true);
    WindowHandlers::run(w, "PushStats_Action");
    for (int key : held) HeldKeys::instance().setHeldForTests(key, false);
  }
  GraphWindow* stats() const { return GraphWindow::existing(); }
  // The entry number the read-out shows for a slot of the scores graph, or "" when it is hidden.
  QString numberAt(int slot) {
    GraphWindow* s = stats();
    // Exiting first makes the read-out forget the slot it follows; without it a move into the slot
    // shown last would leave the read-out hidden and this would return "".
    s->GraphCanvas_MouseExit(0);
    // slotX gives an x inside the requested slot of graph 0; y 60 is inside the canvas height of
    // 120.
    s->GraphCanvas_MouseMove(0, GraphGeometry::slotX(slot), 60);
    auto* number = control<QLabel>(s, "Staticnumber");
    // isVisibleTo asks relative to the statistics window, so the answer does not depend on whether
    // that window is on screen.
    return number->isVisibleTo(s) ? number->text() : QString();
  }
};

}  // namespace

class StatsWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void opensWithItsDesignedControls_data();
  void opensWithItsDesignedControls();
  void opensWithItsDesignedSettings();
  void oneWindowAtMostAndClosingDestroysIt();
  void reopeningRestoresTheInitialOptions();
  void optionsRepaintTheGraphs_data();
  void optionsRepaintTheGraphs();
  void graphsReadTheSeriesAtEveryPaint();
  void demonstrationSeries_data();
  void demonstrationSeries();
  void helpTagsFollowTheMouseTips();
  void questionButtonAsksForTheStatsPage();
  void returnPressesClose();

  void statsButtonOpensTheWindowAndMarksItOpen();
  void statsButtonBringsTheMinimisedWindowBack();
  void oneAndDLoadTheDemonstrationAndTheNextCheckFollows();
  void twoAndCEmptyTheSeries();
  void aNewCheckRepaintsTheOpenWindow();
  void practiceModeClosesTheWindow();
  void mouseTipsSwitchReachesTheOpenWindowOnly();
  void mainWindowGoingTakesTheStatisticsWindowWithIt();
};

void StatsWindowTest::opensWithItsDesignedControls_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("rect");
  QTest::addColumn<QString>("caption");
  // Each row gives a control's name, its designed rectangle and, for labels and push buttons, its
  // caption; the StaticGridSize indices do not follow left-to-right order, for example Shadow (8)
  // sits left of Straight (7).
  QTest::newRow("GraphCanvas(0)") << "GraphCanvas(0)" << QRect(43, 14, 630, 120) << QString();
  QTest::newRow("GraphCanvas(3)") << "GraphCanvas(3)" << QRect(43, 422, 630, 120) << QString();
  QTest::newRow("panel") << "RoundRectangle1" << QRect(42, 557, 634, 52) << QString();
  QTest::newRow("grid frame") << "GroupBox5" << QRect(49, 563, 194, 41) << QString();
  QTest::newRow("grid caption") << "StaticGridSize(3)" << QRect(58, 555, 35, 47) << "Grid\nSize:";
  QTest::newRow("radio 10") << "RadioGridSize(0)" << QRect(88, 566, 20, 20) << QString();
  QTest::newRow("radio Off") << "RadioGridSize(4)" << QRect(216, 566, 20, 20) << QString();
  QTest::newRow("label 33.3") << "StaticGridSize(2)" << QRect(148, 584, 25, 20) << "33.3";
  QTest::newRow("label Off") << "StaticGridSize(10)" << QRect(216, 584, 17, 20) << "Off";
  QTest::newRow("CheckTicks") << "CheckTicks" << QRect(269, 566, 20, 20) << QString();
  QTest::newRow("Ticks") << "StaticGridSize(5)" << QRect(262, 584, 35, 20) << "Ticks";
  QTest::newRow("Color") << "StaticGridSize(6)" << QRect(318, 584, 35, 20) << "Color";
  QTest::newRow("Straight") << "StaticGridSize(7)" << QRect(424, 584, 49, 20) << "Straight";
  QTest::newRow("Shadow") << "StaticGridSize(8)" << QRect(368, 584, 49, 20) << "Shadow";
  QTest::newRow("Mouse #s") << "StaticGridSize(9)" << QRect(480, 584, 49, 20) << "Mouse #s";
  QTest::newRow("CheckMouse") << "CheckMouse" << QRect(493, 566, 20, 20) << QString();
  QTest::newRow("question button") << "AutoButton1" << QRect(543, 567, 32, 32) << QString();
  QTest::newRow("Close") << "ResetButton" << QRect(589, 573, 76, 20) << "Close";
}

void StatsWindowTest::opensWithItsDesignedControls() {
  QFETCH(QString, name);
  QFETCH(QRect, rect);
  QFETCH(QString, caption);
  StatsFixture f;
  GraphWindow* w = f.w;
  QWidget* widget = control<QWidget>(w, name);
  // Every listed control must be a direct child of the "content" canvas, whose rectangle fills the
  // whole window.
  QCOMPARE(widget->parentWidget(), control<PictureCanvas>(w, "content"));
  // Labels are checked by position and height only, because their width may grow past the designed
  // width to fit the font's size hint.
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    // A caption keeps its place and widens when the font needs more room than designed.
    QCOMPARE(label->text(), caption);
    QCOMPARE(label->pos(), rect.topLeft());
    QCOMPARE(label->height(), rect.height());
    QVERIFY(label->width() >= std::max(rect.width(), label->sizeHint().width()));
  } else {
    QCOMPARE(widget->geometry(), rect);
  }
  // A push button's text is checked as well; for the Close row the caption is "Close", for the
  // others it is empty.
  if (auto* button = qobject_cast<QPushButton*>(widget)) QCOMPARE(button->text(), caption);
}

void StatsWindowTest::opensWithItsDesignedSettings() {
  StatsFixture f;
  GraphWindow* w = f.w;
  // Title, size and flags are read after the window is shown and exposed, so they are those of the
  // real top-level window.
  w->bringUp();
  QVERIFY(QTest::qWaitForWindowExposed(w));
  QCOMPARE(w->windowTitle(), QString("Stats"));
  QCOMPARE(w->size(), QSize(690, 620));
  auto* content = control<PictureCanvas>(w, "content");
  QCOMPARE(content->size(), QSize(690, 620));
  QCOMPARE(w->minimumSize(), QSize(681, 240));
  // Only the requested hints are checked; statsButtonBringsTheMinimisedWindowBack still minimises
  // the window.
  QVERIFY(!(w->windowFlags() & Qt::WindowMinimizeButtonHint));
  QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
  QCOMPARE(content->backdrop(), Pictures::Graphs2c());
  CHECKED(verifyInitialOptions(w));
  // Close is the default button, which is why Return on another control closes the window in
  // returnPressesClose.
  QVERIFY(control<QPushButton>(w, "ResetButton")->isDefault());
  auto* question = control<AutoButton>(w, "AutoButton1");
  QCOMPARE(question->backdrop(), Pictures::QuestGrey());
  // temp holds the picture used for the button's selected look, next to its normal backdrop.
  QCOMPARE(question->temp, Pictures::QuestGreySEL());
  // The four lines are 32 pixels apart: x = 112, 144, 176 and 208, all at row 568.
  for (int i = 0; i < 4; ++i)  // white, down to row 598
    QCOMPARE(control<ShapeWidget>(w, QString("Line%1").arg(i + 1))->pos(), QPoint(112 + 32 * i, 568));
  // The five read-out controls are hidden until a mouse move over a graph shows them.
  for (const char* part : {"Canvas1", "StaticText1", "Staticnumber", "Oval1", "Line5"})
    QVERIFY(!control<QWidget>(w, part)->isVisibleTo(w));
  // Without mouse tips no control carries a help tag.
  for (QWidget* child : w->findChildren<QWidget*>()) QCOMPARE(child->toolTip(), QString());
}

void StatsWindowTest::oneWindowAtMostAndClosingDestroysIt() {
  ResultsSeries results;
  delete GraphWindow::existing();
  std::unique_ptr<QSignalSpy> opened, closed;
  // The callback receives a newly made window before instance returns, so the spies are attached
  // in time to catch the opened signal sent during creation.
  GraphWindow* w = GraphWindow::instance(results, [&](GraphWindow* made) {
    opened = std::make_unique<QSignalSpy>(made, &GraphWindow::opened);
    closed = std::make_unique<QSignalSpy>(made, &GraphWindow::closed);
  });
  QVERIFY(opened && closed);
  QCOMPARE(opened->count(), 1);
  bool madeAgain = false;
  // A second call returns the same window and does not run its callback, so at most one window
  // exists at a time.
  QCOMPARE(GraphWindow::instance(results, [&](GraphWindow*) { madeAgain = true; }), w);
  QVERIFY(!madeAgain);
  QCOMPARE(GraphWindow::existing(), w);
  w->bringUp();
  QVERIFY(w->isVisible());
  // Clicking Close sends closed at once, while deletion happens later through the event loop; the
  // second count check shows that the deletion sends no further closed signal.
  control<QPushButton>(w, "ResetButton")->click();
  QCOMPARE(closed->count(), 1);
  QVERIFY(waitForDeletion());
  QCOMPARE(closed->count(), 1);

  // A window destroyed without being closed still reports that it is gone.
  bool closedToo = false;
  // This window is never closed, only deleted, and closed must still fire so listeners learn that
  // it is gone.
  GraphWindow::instance(results, [&](GraphWindow* made) {
    QObject::connect(made, &GraphWindow::closed, [&] { closedToo = true; });
  });
  delete GraphWindow::existing();
  QVERIFY(closedToo);
}

void StatsWindowTest::reopeningRestoresTheInitialOptions() {
  ResultsSeries results;
  results.record(1, 2, 0, 0);
  delete GraphWindow::existing();
  GraphWindow* w = GraphWindow::instance(results);
  // A move over graph 1 changes the read-out state, so reopening can show that this state is not
  // carried into the new window.
  w->GraphCanvas_MouseMove(1, 50, 50);
  radioGridSize(w, 4)->setChecked(true);
  for (const char* name : {"CheckTicks", "CheckColor", "CheckShadow", "CheckStraight", "CheckMouse"}) {
    auto* box = control<QCheckBox>(w, name);
    // Every option is flipped away from its initial value, so each one must be restored for
    // verifyInitialOptions to pass.
    box->setChecked(!box->isChecked());
  }
  w->close();
  QVERIFY(waitForDeletion());
  w = GraphWindow::instance(results);
  CHECKED(verifyInitialOptions(w));
  // The read-out starts afresh too: a new window takes slot 0 of the top graph as the one shown last,
  // so the first move there shows nothing.
  w->GraphCanvas_MouseMove(0, GraphGeometry::slotX(0), 50);
  QVERIFY(!control<QLabel>(w, "Staticnumber")->isVisibleTo(w));
  // Closing and reopening the window leaves the series untouched: it still holds the one entry
  // recorded above.
  QCOMPARE(results.Counter1(), 1);  // the results stay as they were
  // No fixture owns this window, so the test deletes it itself.
  delete w;
}

void StatsWindowTest::optionsRepaintTheGraphs_data() {
  QTest::addColumn<QString>("option");
  QTest::addColumn<QPoint>("pixel");
  QTest::addColumn<QRgb>("before");
  QTest::addColumn<QRgb>("after");
  // Scores of 100 and 50: the bar of 100 at column 29, the curve to 50, and the empty rest.
  QTest::newRow("grid 10") << "RadioGridSize(0)" << QPoint(500, 100) << kBackground << kGrid;
  QTest::newRow("grid 33.3") << "RadioGridSize(2)" << QPoint(500, 76) << kBackground << kGrid;
  QTest::newRow("grid 50") << "RadioGridSize(3)" << QPoint(500, 60) << kBackground << kGrid;
  QTest::newRow("grid off") << "RadioGridSize(4)" << QPoint(500, 90) << kGrid << kBackground;
  // Ticks, Straight and the first two radios start off, so clicking turns them on; Color and
  // Shadow start on, so the click turns them off and black or plain background appears.
  QTest::newRow("ticks") << "CheckTicks" << QPoint(28, 7) << kBackground << qRgb(0, 0, 0);
  QTest::newRow("colour") << "CheckColor" << QPoint(29, 60) << qRgb(127, 100, 0) << qRgb(0, 0, 0);
  QTest::newRow("shadow") << "CheckShadow" << QPoint(32, 60) << kShadow << kBackground;
  QTest::newRow("straight") << "CheckStraight" << QPoint(34, 21) << kBackground << qRgb(0, 0, 0);
}

void StatsWindowTest::optionsRepaintTheGraphs() {
  QFETCH(QString, option);
  QFETCH(QPoint, pixel);
  QFETCH(QRgb, before);
  QFETCH(QRgb, after);
  StatsFixture f;
  f.results.record(1, 1, 0, 0);
  f.results.record(1, 2, 0, 0);
  GraphWindow* w = f.w;
  // Colour is switched off first, so the straight line is drawn in black, which is the after
  // value.
  if (option == "CheckStraight") control<QCheckBox>(w, "CheckColor")->setChecked(false);
  f.w->bringUp();
  QVERIFY(QTest::qWaitForWindowExposed(w));
  PaintCounter counter;
  // The paint count is taken on graph 3 because grabbing graph 0 paints that canvas itself; a
  // paint of another canvas shows the option reached every graph.
  graphCanvas(w, 3)->installEventFilter(&counter);
  QCOMPARE(f.graph(0).pixel(pixel), before);
  // Reset after the exposure and the first grab, so only paints caused by the click are counted.
  counter.paints = 0;

  // A click toggles a check box or selects a radio button, as the user would.
  control<QAbstractButton>(w, option)->click();
  QTRY_VERIFY_WITH_TIMEOUT(counter.paints > 0, 2000);  // every graph is repainted
  QCOMPARE(f.graph(0).pixel(pixel), after);
}

void StatsWindowTest::graphsReadTheSeriesAtEveryPaint() {
  StatsFixture f;
  // Only grab is used and the window is never shown, so every change here must show up through
  // painting alone.
  QCOMPARE(f.graph(0).pixel(100, 110), kBackground);  // no entry: no baseline
  f.results.record(1, 1, 0, 0);
  QCOMPARE(f.graph(0).pixel(100, 110), qRgb(0, 0, 0));
  QCOMPARE(f.graph(0).pixel(29, 10), qRgb(0, 200, 0));
  // EmptyGraph clears the series the window reads, as Counter1 shows, and the baseline pixel goes
  // back to background.
  f.w->EmptyGraph();
  QCOMPARE(f.results.Counter1(), 0);
  QCOMPARE(f.graph(0).pixel(100, 110), kBackground);
}

void StatsWindowTest::demonstrationSeries_data() {
  QTest::addColumn<int>("slot");
  QTest::addColumn<double>("score");
  QTest::addColumn<double>("time");
  QTest::addColumn<double>("averageScore");
  QTest::addColumn<double>("averageTime");
  // Expected score, time, average score and average time for series indices 100 to 129, the last
  // thirty of the 130 demonstration entries.
  const double table[30][4] = {
      {100, -240, 100, -240},           {100, 300, 100, 30},
      {0, 800, 66.6666667, 30},         {100, 360, 70, 140},
      {50, 800, 58, 140},               {0, 800, 41.66666667, 140},
      {100, 180, 50, 150},              {100, 120, 56.25, 144},
      {0, 800, 50, 144},                {0, 800, 45, 144},
      {25, 800, 43.18181818, 144},      {33, 800, 42.33333333, 144},
      {75, 800, 44.84615385, 144},      {60, 800, 45.92857143, 144},
      {50, 800, 46.2, 144},             {30, 800, 45.1875, 144},
      {100, -240, 48.41176471, 80},     {100, 325, 51.27777778, 115},
      {100, -240, 53.84210526, 70.625}, {50, 800, 53.65, 70.625},
      {0, 800, 51.0952381, 70.625},     {25, 800, 49.90909091, 70.625},
      {0, 800, 47.73913043, 70.625},    {100, -240, 49.91666667, 36.11111111},
      {0, 800, 47.92, 36.11111111},     {100, 590, 49.92307692, 91.5},
      {100, -240, 51.77777778, 61.36363636}, {100, 300, 53.5, 81.25},
      {100, 400, 55.10344828, 105.7692308},  {100, 300, 56.6, 162.5},
  };
  // Rows are named by series index, so a failure names the entry rather than the table row.
  for (int i = 0; i < 30; ++i)
    QTest::addRow("slot %d", 100 + i) << 100 + i << table[i][0] << table[i][1] << table[i][2] << table[i][3];
}

void StatsWindowTest::demonstrationSeries() {
  QFETCH(int, slot);
  QFETCH(double, score);
  QFETCH(double, time);
  QFETCH(double, averageScore);
  QFETCH(double, averageTime);
  StatsFixture f;
  // Three entries recorded first let the test check that FillGraph keeps them while bringing the
  // series to 130 entries.
  for (int i = 0; i < 3; ++i) f.results.record(1, 3, 0, 0);
  f.w->FillGraph();
  QCOMPARE(f.results.Counter1(), 130);
  QCOMPARE(f.results.Scores()[slot], score);
  QCOMPARE(f.results.TimeTo100s()[slot], time);
  QCOMPARE(f.results.AverageScores()[slot], averageScore);
  QCOMPARE(f.results.Average100s()[slot], averageTime);
  QCOMPARE(f.results.Scores()[1], 100.0 / 3);  // earlier slots are left alone
}

void StatsWindowTest::helpTagsFollowTheMouseTips() {
  StatsFixture f;
  GraphWindow* w = f.w;
  // A check box and its caption label carry the same tag, so hovering either one shows the tip.
  const QList<QPair<QStringList, QString>> tags{
      {{"GroupBox5"}, "Sets the spacing (units) of grid lines. "},
      {{"AutoButton1"}, "Displays Z.O.R.V. instructions."},
      {{"CheckTicks", "StaticGridSize(5)"}, "Draws dots at the intersection of each entry."},
      {{"CheckColor", "StaticGridSize(6)"}, "Use black or colors (green/excellent, red/poor)."},
      {{"CheckShadow", "StaticGridSize(8)"}, "Draws a \"drop shadow\" behind the graph line."},
      {{"CheckStraight", "StaticGridSize(7)"}, "Draws straight or curved lines."},
      {{"CheckMouse", "StaticGridSize(9)"},
       "When selected, moving the mouse over a graph entry will display its exact value"},
      {{"ResetButton"}, "Closes this Stats Window"},
  };
  // After switching tips on, the count of widgets with a non-empty tip must equal the number
  // tagged here, so no other child carries a tip.
  w->setMouseTips(true);
  int tagged = 0;
  for (const auto& [controls, text] : tags)
    for (const QString& name : controls) {
      QCOMPARE(control<QWidget>(w, name)->toolTip(), text);
      ++tagged;
    }
  int carrying = 0;
  for (QWidget* child : w->findChildren<QWidget*>()) carrying += child->toolTip().isEmpty() ? 0 : 1;
  QCOMPARE(carrying, tagged);
  // Switching off clears every tag again rather than leaving the old text behind.
  w->setMouseTips(false);
  for (QWidget* child : w->findChildren<QWidget*>()) QCOMPARE(child->toolTip(), QString());
}

void StatsWindowTest::questionButtonAsksForTheStatsPage() {
  StatsFixture f;
  QSignalSpy asked(f.w, &GraphWindow::instructionsRequested);
  f.w->bringUp();
  QVERIFY(QTest::qWaitForWindowExposed(f.w));
  // (16, 16) is the centre of the 32 by 32 button; the signal's argument, 6, is the page being
  // asked for.
  QTest::mouseClick(control<AutoButton>(f.w, "AutoButton1"), Qt::LeftButton, {}, QPoint(16, 16));
  QCOMPARE(asked.count(), 1);
  QCOMPARE(asked.at(0).at(0).toInt(), 6);
}

void StatsWindowTest::returnPressesClose() {
  StatsFixture f;
  f.w->bringUp();
  // The window has to be active for the key click to be delivered through the focused check box.
  QVERIFY(QTest::qWaitForWindowActive(f.w));
  auto* ticks = control<QCheckBox>(f.w, "CheckTicks");
  ticks->setFocus();
  // Return on a focused check box reaches the default Close button, which closes the window and
  // leads to its deletion.
  QTest::keyClick(ticks, Qt::Key_Return);
  QVERIFY(waitForDeletion());
}

void StatsWindowTest::statsButtonOpensTheWindowAndMarksItOpen() {
  LinkedFixture f;
  f.check();
  // A check alone does not open the window; only the Stats button does.
  QVERIFY(!f.w->StatsOpen());
  f.pressStats();
  QVERIFY(f.stats());
  QVERIFY(f.stats()->isVisible());
  QVERIFY(f.w->StatsOpen());
  // After one check, slot 0 of the scores graph reads out entry 1.
  QCOMPARE(f.numberAt(0), QString("1"));
  f.pressStats();  // a second press brings the same window up
  // StatsOpen goes false as soon as the window closes, before its deletion has run.
  f.stats()->close();
  QVERIFY(!f.w->StatsOpen());
  QVERIFY(waitForDeletion());
}

// The desktop offers a minimise button whatever the window asks for.
void StatsWindowTest::statsButtonBringsTheMinimisedWindowBack() {
  LinkedFixture f;
  f.check();
  f.pressStats();
  // QPointer turns null if the window is deleted, so the later comparison cannot touch a dangling
  // pointer.
  const QPointer<GraphWindow> stats = f.stats();
  QVERIFY(stats && QTest::qWaitForWindowExposed(stats));
  stats->setWindowState(Qt::WindowMinimized);
  QVERIFY(stats->isMinimized());
  f.pressStats();
  QCOMPARE(f.stats(), stats.data());
  QVERIFY(!stats->isMinimized());
  QVERIFY(stats->isVisible());
  // Activation reaches the application through the window system, so the check retries for up to
  // two seconds.
  QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), stats.data(), 2000);
}

void StatsWindowTest::oneAndDLoadTheDemonstrationAndTheNextCheckFollows() {
  LinkedFixture f;
  f.check();
  // With 1 and D held, the button loads the 130-entry demonstration series into the session, and
  // slots 0 and 29 show entries 101 and 130.
  f.pressStats({Qt::Key_1, Qt::Key_D});
  QCOMPARE(f.w->session().results().Counter1(), 130);
  QCOMPARE(f.numberAt(0), QString("101"));
  QCOMPARE(f.numberAt(29), QString("130"));
  f.pressNew();
  Answers::allRight(f.w);
  f.check();
  // The next check appends entry 131 at index 130, and slot 29 now reads it out, so the graphs
  // show the latest thirty entries.
  QCOMPARE(f.w->session().results().Counter1(), 131);
  QCOMPARE(f.w->session().results().Scores()[130], 100.0);
  QCOMPARE(f.numberAt(29), QString("131"));
}

void StatsWindowTest::twoAndCEmptyTheSeries() {
  LinkedFixture f;
  f.check();
  f.check();
  f.pressStats();
  QCOMPARE(f.numberAt(1), QString("2"));
  // With 2 and C held, the series is emptied; slot 0 then has no entry to read out and the graph
  // loses its baseline.
  f.pressStats({Qt::Key_2, Qt::Key_C});  // the window is open already
  QCOMPARE(f.w->session().results().Counter1(), 0);
  QCOMPARE(f.numberAt(0), QString());
  QCOMPARE(graphCanvas(f.stats(), 0)->grab().toImage().pixel(100, 110), kBackground);
  // After one new check only slot 0 holds an entry, so slot 1 reads back as "".
  f.check();
  QCOMPARE(f.numberAt(0), QString("1"));
  QCOMPARE(f.numberAt(1), QString());
}

void StatsWindowTest::aNewCheckRepaintsTheOpenWindow() {
  LinkedFixture f;
  f.check();
  f.pressStats();
  QVERIFY(QTest::qWaitForWindowExposed(f.stats()));
  PaintCounter counter;
  graphCanvas(f.stats(), 1)->installEventFilter(&counter);
  // Pending paints from opening are flushed before the count is reset, so only the repaint caused
  // by the new check is counted.
  QCoreApplication::processEvents();
  counter.paints = 0;
  f.check();
  QTRY_VERIFY_WITH_TIMEOUT(counter.paints > 0, 2000);
}

void StatsWindowTest::practiceModeClosesTheWindow() {
  LinkedFixture f;
  f.check();
  f.pressStats();
  QVERIFY(f.w->StatsOpen());
  // Selecting Practice mode clears StatsOpen at once, and the window is then deleted.
  f.w->selectRadio(control<QRadioButton>(f.w, "RadioPractice"));
  QVERIFY(!f.w->StatsOpen());
  QVERIFY(waitForDeletion());
}

void StatsWindowTest::mouseTipsSwitchReachesTheOpenWindowOnly() {
  LinkedFixture f;
  f.check();
  // Tips are switched on before the window opens, so it starts with its tags in place.
  control<QCheckBox>(f.w, "BoxMouse")->setChecked(true);
  f.pressStats();
  QCOMPARE(control<QPushButton>(f.stats(), "ResetButton")->toolTip(), QString("Closes this Stats Window"));
  // While the window is open, each change of the main window's BoxMouse box reaches it at once,
  // both off and on.
  control<QCheckBox>(f.w, "BoxMouse")->setChecked(false);
  QCOMPARE(control<QPushButton>(f.stats(), "ResetButton")->toolTip(), QString());
  control<QCheckBox>(f.w, "BoxMouse")->setChecked(true);
  QCOMPARE(control<QCheckBox>(f.stats(), "CheckTicks")->toolTip(), QString("Draws dots at the intersection of each entry."));
  f.stats()->close();
  QVERIFY(waitForDeletion());
  // A change made while no window exists takes effect when the next window opens: this one starts
  // without tags.
  control<QCheckBox>(f.w, "BoxMouse")->setChecked(false);
  f.pressStats();
  QCOMPARE(control<QPushButton>(f.stats(), "ResetButton")->toolTip(), QString());
}

void StatsWindowTest::mainWindowGoingTakesTheStatisticsWindowWithIt() {
  // The fixture is created on the heap so it can be deleted in the middle of the test.
  auto* f = new LinkedFixture;
  f->check();
  f->pressStats();
  QPointer<GraphWindow> stats = f->stats();
  delete f;
  // A null QPointer shows the statistics window was destroyed together with the main window.
  QVERIFY(stats.isNull());
}

QTEST_MAIN(StatsWindowTest)
#include "test_stats_window.moc"
