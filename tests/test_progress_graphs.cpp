// The Progress window's graphs as drawn: the figure each tells for the span, times rounded; no line
// across days without checks; and a check dated after today (a clock set ahead) in a column of its own.
#include "MainWindowControls.h"
#include "ProgressDays.h"
#include "app/Menu.h"
#include "progress/DayGraph.h"
#include "progress/ProgressWindow.h"

#include <QLabel>
#include <QScreen>
#include <QRadioButton>
#include <QtTest>

#include <algorithm>
#include <array>

Q_DECLARE_METATYPE(ProgressData)

using namespace ProgressDays;

namespace {

ProgressData daysOnly(std::vector<DayTotals> days) {
  ProgressData data;
  data.days = std::move(days);
  return data;
}

// Pixels of a graph's column at `day` in a colour of the line, its dots or the bars, between the
// top of the scale and the baseline: the frame, grid, labels and shadow are greys.
int colouredPixels(DayGraph* graph, QDate day) {
  const QImage image = graph->grab().toImage();
  const int x = qRound(graph->axis().x(day));
  int found = 0;
  for (int y = DayGraph::kTop; y < graph->height() - DayGraph::kBottomMargin; ++y) {
    const QColor c = image.pixelColor(x, y);
    if (std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 60) ++found;
  }
  return found;
}

}  // namespace

class ProgressGraphsTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { Menu::provideToWindows(); }
  void init();
  void cleanup() { delete ProgressWindow::existing(); }
  void figuresForTheSpan_data();
  void figuresForTheSpan();
  void noLineAcrossDaysWithoutChecks_data();
  void noLineAcrossDaysWithoutChecks();
  void aCheckDatedLaterGetsItsColumn();
  void aCheckRepaintsAllItChanged_data();
  void aCheckRepaintsAllItChanged();

 private:
  ProgressWindow* w_ = nullptr;
};

void ProgressGraphsTest::init() {
  delete ProgressWindow::existing();
  w_ = ProgressWindow::instance();
  control<QRadioButton>(w_, "SpanLast90Days")->click();
}

void ProgressGraphsTest::figuresForTheSpan_data() {
  QTest::addColumn<ProgressData>("data");
  QTest::addColumn<QStringList>("figures");  // score, time, checks
  QTest::newRow("1 of 6 checks reached 100 %")
      << daysOnly({day(0, 6, 500, 1, 48)})
      << QStringList{"83% over 6 first checks", "48 sec. over 1 check at 100%", "6 checks on 1 day"};
  QTest::newRow("timed checks over two days")
      << daysOnly({day(1, 3, 300, 2, 100), day(0, 6, 300, 1, 48)})
      << QStringList{"67% over 9 first checks", "49 sec. over 3 checks at 100%", "9 checks on 2 days"};
  QTest::newRow("none reached 100 %") << daysOnly({day(0, 2, 90)})
                                      << QStringList{"45% over 2 first checks", "no check reached 100%", "2 checks on 1 day"};
  // Rounded, not cut: 1.97 min., 60.25 min.
  QTest::newRow("118.46 s") << daysOnly({day(0, 2, 200, 2, 236.92)})
                            << QStringList{"100% over 2 first checks", "2.0 min. over 2 checks at 100%", "2 checks on 1 day"};
  QTest::newRow("60.25 min.") << daysOnly({day(0, 4, 400, 4, 4 * 3615)})
                              << QStringList{"100% over 4 first checks", "60 min. over 4 checks at 100%", "4 checks on 1 day"};
}

void ProgressGraphsTest::figuresForTheSpan() {
  QFETCH(ProgressData, data);
  QFETCH(QStringList, figures);
  w_->setData(data, kToday);
  // Each graph's description opens with its figure; the score graph's goes on with its rule.
  const char* const graphs[] = {"ScoreGraph", "TimeGraph", "ChecksGraph"};
  for (int i = 0; i < 3; ++i) {
    const QString told = control<DayGraph>(w_, graphs[i])->accessibleDescription();
    QVERIFY2(told.startsWith(figures[i]), qPrintable(told));
  }
}

void ProgressGraphsTest::noLineAcrossDaysWithoutChecks_data() {
  QTest::addColumn<ProgressData>("data");
  QTest::addColumn<bool>("allTime");
  QTest::addColumn<QList<int>>("drawn");     // days ago with the line (or a dot) in the score and time graphs
  QTest::addColumn<QList<int>>("empty");     // days ago where both graphs draw nothing
  QTest::addColumn<QList<int>>("noTime");    // days ago where the time graph alone draws nothing
  QTest::newRow("seven weeks without checks")
      << daysOnly({day(60, 2, 150, 1, 90), day(59, 2, 120, 1, 80), day(9, 1, 90, 1, 70), day(8, 2, 190, 2, 100)})
      << false << QList<int>{60, 59, 9, 8} << QList<int>{58, 50, 30, 10} << QList<int>{};
  QTest::newRow("all time, a year between")
      << daysOnly({day(400, 2, 150, 1, 90), day(399, 2, 120, 1, 80), day(1, 1, 90, 1, 70), day(0, 2, 190, 2, 100)})
      << true << QList<int>{400, 1, 0} << QList<int>{300, 200, 100} << QList<int>{};
  QTest::newRow("a day that reached no 100 %")
      << daysOnly({day(2, 2, 150, 1, 90), day(1, 2, 120), day(0, 2, 190, 2, 100)})
      << false << QList<int>{2, 0} << QList<int>{} << QList<int>{1};
}

void ProgressGraphsTest::noLineAcrossDaysWithoutChecks() {
  QFETCH(ProgressData, data);
  QFETCH(bool, allTime);
  QFETCH(QList<int>, drawn);
  QFETCH(QList<int>, empty);
  QFETCH(QList<int>, noTime);
  if (allTime) control<QRadioButton>(w_, "SpanAllTime")->click();
  w_->setData(data, kToday);
  auto* score = control<DayGraph>(w_, "ScoreGraph");
  auto* time = control<DayGraph>(w_, "TimeGraph");
  for (int ago : drawn) {
    QVERIFY2(colouredPixels(score, kToday.addDays(-ago)) > 0, qPrintable(QString::number(ago)));
    QVERIFY2(colouredPixels(time, kToday.addDays(-ago)) > 0, qPrintable(QString::number(ago)));
  }
  for (int ago : empty) {
    QCOMPARE(colouredPixels(score, kToday.addDays(-ago)), 0);
    QCOMPARE(colouredPixels(time, kToday.addDays(-ago)), 0);
  }
  for (int ago : noTime) {
    QVERIFY(colouredPixels(score, kToday.addDays(-ago)) > 0);
    QCOMPARE(colouredPixels(time, kToday.addDays(-ago)), 0);
  }
}

// All time holds every day with checks, so its axis runs to the latest one, even one after today;
// the last 90 days end today.
void ProgressGraphsTest::aCheckDatedLaterGetsItsColumn() {
  const ProgressData data = daysOnly({day(30, 2, 150, 1, 90), day(-3, 1, 100, 1, 40)});
  w_->setData(data, kToday);
  auto* checks = control<DayGraph>(w_, "ChecksGraph");
  QCOMPARE(checks->rows().size(), std::size_t(1));
  QCOMPARE(checks->axis().last(), kToday);

  control<QRadioButton>(w_, "SpanAllTime")->click();
  QCOMPARE(control<QLabel>(w_, "SpanDates")->text(), QStringLiteral("Sep 15, 2026 to Dec 16, 2026"));
  const QDate later = kToday.addDays(3);
  for (const char* name : {"ScoreGraph", "TimeGraph", "ChecksGraph"}) {
    auto* graph = control<DayGraph>(w_, name);
    QCOMPARE(graph->axis().last(), later);
    QCOMPARE(graph->rows().back().day, later);
    QVERIFY(graph->axis().x(later) < graph->width() - DayGraph::kRightMargin);
    QVERIFY2(colouredPixels(graph, later) > 0, name);
  }
}

// A Check repaints only the part of a graph it changed; what the screen then shows must be the graph
// drawn afresh, whatever changed: the last day, a new day, the figure alone, the scale, an earlier day.
void ProgressGraphsTest::aCheckRepaintsAllItChanged_data() {
  QTest::addColumn<int>("measure");
  QTest::addColumn<QString>("change");
  const std::array<std::pair<DayGraph::Measure, const char*>, 3> measures = {
      {{DayGraph::Measure::Score, "score"}, {DayGraph::Measure::TimeTo100, "time"}, {DayGraph::Measure::Checks, "checks"}}};
  for (const auto& [measure, name] : measures)
    for (const char* change : {"another check today", "first check of a new day", "the figure alone",
                               "past the scale's top", "an earlier day", "a day between two"})
      QTest::addRow("%s, %s", name, change) << int(measure) << QString::fromLatin1(change);
}

void ProgressGraphsTest::aCheckRepaintsAllItChanged() {
  QFETCH(int, measure);
  QFETCH(QString, change);
  using ProgressSummary::DayRow;
  std::vector<DayRow> rows;
  for (int back = 30; back >= 0; back -= (back == 8 ? 2 : 1))
    rows.push_back({kToday.addDays(-back), 1 + back % 5, 40.0 + back * 2, 30.0 + back * 7});
  std::vector<DayRow> after = rows;
  QString figure = QStringLiteral("80% over 9 first checks");
  if (change == "another check today") after.back() = {kToday, 2, 55.0, 200.0};
  if (change == "first check of a new day") after.push_back({kToday.addDays(1), 1, 100.0, 20.0});
  if (change == "the figure alone") figure = QStringLiteral("79% over 10 first checks");
  if (change == "past the scale's top") after.back() = {kToday, 40, 10.0, 1700.0};
  if (change == "an earlier day") after[10] = {after[10].day, 4, 95.0, 10.0};
  if (change == "a day between two") after.insert(after.begin() + 23, {kToday.addDays(-7), 3, 5.0, 400.0});

  DayGraph graph(DayGraph::Measure(measure), QStringLiteral("Caption"), nullptr);
  graph.resize(420, 160);
  graph.setRows(rows, kToday.addDays(-40), kToday.addDays(1), QStringLiteral("80% over 9 first checks"));
  graph.show();
  QVERIFY(QTest::qWaitForWindowExposed(&graph));
  const auto shown = [&graph] { return graph.screen()->grabWindow(graph.winId()).toImage().convertToFormat(QImage::Format_RGB32); };
  const auto fresh = [&graph] { return graph.grab().toImage().convertToFormat(QImage::Format_RGB32); };
  QTRY_COMPARE_WITH_TIMEOUT(shown(), fresh(), 5000);

  graph.setRows(after, kToday.addDays(-40), kToday.addDays(1), figure);
  QTRY_COMPARE_WITH_TIMEOUT(shown(), fresh(), 3000);
}

QTEST_MAIN(ProgressGraphsTest)
#include "test_progress_graphs.moc"
