// The statistics graphs, pixel by pixel: background and grid, bars, lines and their shadows, arrows
// for times beyond ten minutes, tick dots, performance colours, entry numbers.
#include "controls/DesignFont.h"
#include "engine/GraphGeometry.h"
#include "stats/GraphPainter.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

using GraphGeometry::Kind;

namespace {

const QRgb kUntouched = 0;
const QRgb kBackground = qRgb(0xF6, 0xF6, 0xF6);
const QRgb kGrid = qRgb(0xD3, 0xD5, 0xC7);
const QRgb kShadow = qRgb(0xC3, 0xC7, 0xC7);
const QRgb kDotShadow = qRgb(0xE1, 0xE1, 0xE1);
const QRgb kArrowShadow = qRgb(0x8F, 0x8F, 0x8F);
const QRgb kRed = qRgb(0xFF, 0x00, 0x00);
const QRgb kBlack = qRgb(0, 0, 0);

QRgb rgb(GraphGeometry::Rgb c) { return qRgb(c.red, c.green, c.blue); }
QRgb lineAt(int row) { return rgb(GraphGeometry::lineColour(row)); }

// One graph drawn into an image whose pixels start out untouched (fully transparent).
struct Graph {
  Kind kind = Kind::Percentage;
  GraphOptions options;
  ResultsSeries::Series values{};
  QImage image;

  Graph& draw(int n) {
    image = QImage(GraphGeometry::kWidth, GraphGeometry::kHeight, QImage::Format_ARGB32);
    image.fill(kUntouched);
    GraphPainter painter(image, options);
    if (options.gridStep > 0)
      painter.DrawGrid(image.size());
    else
      painter.DrawWhite(image.size());
    painter.GraphIt(kind, values, n);
    return *this;
  }
  Graph& set(std::initializer_list<double> entries, int from = 0) {
    for (double v : entries) values[from++] = v;
    return *this;
  }
  QRgb at(int x, int y) const { return image.pixel(x, y); }

  // True when nothing but the background and the grid was drawn in the area.
  bool plain(QRect area) const {
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x)
        if (at(x, y) != kBackground && at(x, y) != kGrid && at(x, y) != kUntouched) return false;
    return true;
  }
  bool holds(QRect area, QRgb colour) const {
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x)
        if (at(x, y) == colour) return true;
    return false;
  }
};

// A text in the graphs' font, placed by its left end and baseline, alone on the background.
QImage textAlone(const QString& text, QPoint baseline) {
  QImage image(GraphGeometry::kWidth, GraphGeometry::kHeight, QImage::Format_ARGB32);
  image.fill(kBackground);
  QPainter g(&image);
  g.setFont(designFont(QStringLiteral("Times new roman"), 9));
  g.setPen(Qt::black);
  g.drawText(baseline, text);
  return image;
}

bool sameIn(const QImage& a, const QImage& b, QRect area) { return a.copy(area) == b.copy(area); }

}  // namespace

class StatsGraphTest : public QObject {
  Q_OBJECT
 private slots:
  void emptySeriesShowsBackgroundAndGridOnly();
  void gridRowsForEachStep_data();
  void gridRowsForEachStep();
  void gridOffLeavesTheBackgroundOnly();
  void singleScoreOf80StandsOnItsBar();
  void performanceColours_data();
  void performanceColours();
  void colourOffDrawsInBlack();
  void timeBeyondTenMinutesShowsAnArrow_data();
  void timeBeyondTenMinutesShowsAnArrow();
  void entriesWithoutTimeLeaveTheBaselineEmpty();
  void curvedAndStraightConnections_data();
  void curvedAndStraightConnections();
  void shadowOffDrawsNoShadow();
  void theNewest30EntriesAreShown();
};

void StatsGraphTest::emptySeriesShowsBackgroundAndGridOnly() {
  Graph graph;
  graph.draw(0);
  // The rounded background leaves column 0, row 0 and the corners to what lies beneath.
  QCOMPARE(graph.at(0, 60), kUntouched);
  QCOMPARE(graph.at(300, 0), kUntouched);
  QCOMPARE(graph.at(1, 1), kUntouched);
  QCOMPARE(graph.at(628, 119), kUntouched);
  QCOMPARE(graph.at(629, 118), kUntouched);
  QCOMPARE(graph.at(627, 119), kBackground);
  QCOMPARE(graph.at(1, 60), kBackground);
  QCOMPARE(graph.at(629, 119), kUntouched);
  QCOMPARE(graph.at(629, 60), kBackground);
  QCOMPARE(graph.at(5, 1), kBackground);
  // No baseline, no labels, no entry numbers: nothing but background and grid inside the frame.
  QVERIFY(graph.plain(QRect(5, 5, 620, 110)));
  QCOMPARE(graph.at(100, 110), kBackground);
}

void StatsGraphTest::gridRowsForEachStep_data() {
  QTest::addColumn<double>("step");
  QTest::addColumn<QList<int>>("rows");
  QTest::newRow("10") << 10.0 << QList<int>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
  QTest::newRow("20") << 20.0 << QList<int>{10, 30, 50, 70, 90};
  QTest::newRow("33.333") << 33.333 << QList<int>{10, 43, 76};
  QTest::newRow("50") << 50.0 << QList<int>{10, 60};
}

void StatsGraphTest::gridRowsForEachStep() {
  QFETCH(double, step);
  QFETCH(QList<int>, rows);
  Graph graph;
  graph.options.gridStep = step;
  graph.draw(0);
  // Column 500 lies between two slots, so only the horizontal lines cross it.
  for (int y = 0; y < 120; ++y) QCOMPARE(graph.at(500, y) == kGrid, rows.contains(y));
  QCOMPARE(graph.at(31, 76) == kGrid, rows.contains(76));  // lines start at the first slot…
  QCOMPARE(graph.at(29, 90), kBackground);                  // …not before it
  // A vertical line on every slot from row 10 to the baseline.
  for (int x = 30; x <= 610; x += 20) {
    QCOMPARE(graph.at(x, 11), kGrid);
    QCOMPARE(graph.at(x, 110), kGrid);
    QVERIFY(graph.at(x, 111) != kGrid);
  }
  QVERIFY(graph.at(620, 45) != kGrid);
}

void StatsGraphTest::gridOffLeavesTheBackgroundOnly() {
  Graph graph;
  graph.options.gridStep = 0;
  graph.set({80, 60}).draw(2);
  QVERIFY(!graph.holds(QRect(0, 0, 630, 120), kGrid));
  QCOMPARE(graph.at(29, 50), lineAt(50));  // the data layers as usual
  QCOMPARE(graph.at(100, 110), kBlack);
}

void StatsGraphTest::singleScoreOf80StandsOnItsBar() {
  Graph graph;
  graph.set({80}).draw(1);
  // The opening and closing bars: columns 29 and 30 from the baseline up to row 29.
  for (int y = 29; y <= 109; ++y) {
    QCOMPARE(graph.at(29, y), lineAt(y));
    QCOMPARE(graph.at(30, y), lineAt(y));
  }
  QCOMPARE(graph.at(29, 28), kBackground);
  // The bars' 3 × 3 shadows, columns 31 to 33 from row 30 down, cut off below the baseline.
  for (int x = 31; x <= 33; ++x) {
    QCOMPARE(graph.at(x, 29), kBackground);
    QCOMPARE(graph.at(x, 30), kShadow);
    QCOMPARE(graph.at(x, 109), kShadow);
    QCOMPARE(graph.at(x, 111), kBackground);
    QCOMPARE(graph.at(x, 113), kBackground);
  }
  QCOMPARE(graph.at(34, 60), kBackground);
  // The baseline runs from column 29 to the right edge.
  QCOMPARE(graph.at(28, 110), kBackground);
  for (int x : {29, 30, 31, 300, 629}) QCOMPARE(graph.at(x, 110), kBlack);
  // The numbers of slots 9, 19 and 29, and the percentage scale.
  QImage labels = textAlone(QStringLiteral("10"), {205, 119});
  {
    QPainter g(&labels);
    g.drawImage(QPoint(400, 111), textAlone(QStringLiteral("20"), {405, 119}).copy(400, 111, 230, 9));
    g.drawImage(QPoint(600, 111), textAlone(QStringLiteral("30"), {605, 119}).copy(600, 111, 30, 9));
  }
  QVERIFY(sameIn(graph.image, labels, QRect(200, 111, 428, 9)));
  QVERIFY(sameIn(graph.image, textAlone(QStringLiteral("100"), {10, 13}), QRect(8, 2, 21, 13)));
  QVERIFY(sameIn(graph.image, textAlone(QStringLiteral("0"), {21, 113}), QRect(19, 100, 9, 16)));
  QVERIFY(!graph.plain(QRect(8, 2, 21, 13)));

  // The tick dot in the 6 × 6 oval at (27, 27): a black ring round the colour of height 80, over
  // its shadow 3 pixels right and 2 lower.
  graph.options.ticks = true;
  graph.draw(1);
  QCOMPARE(graph.at(28, 27), kBlack);
  QCOMPARE(graph.at(27, 29), kBlack);
  QCOMPARE(graph.at(32, 30), kBlack);
  QCOMPARE(graph.at(27, 27), kBackground);
  QCOMPARE(graph.at(29, 29), qRgb(51, 215, 0));
  QCOMPARE(graph.at(35, 31), kDotShadow);
  QCOMPARE(graph.at(34, 34), kDotShadow);
}

void StatsGraphTest::performanceColours_data() {
  QTest::addColumn<int>("row");
  QTest::addColumn<QRgb>("colour");
  QTest::newRow("top of the scale") << 10 << qRgb(0, 200, 0);
  QTest::newRow("middle") << 60 << qRgb(127, 100, 0);
  QTest::newRow("baseline, 254 not 255") << 110 << qRgb(254, 0, 0);
}

void StatsGraphTest::performanceColours() {
  QFETCH(int, row);
  QFETCH(QRgb, colour);
  QCOMPARE(lineAt(row), colour);
  // A bar of 100 runs through every row; the baseline covers its lowest one.
  Graph graph;
  graph.set({100}).draw(1);
  if (row < 110) QCOMPARE(graph.at(30, row), colour);
  // Dots are coloured by height: 100, 50 and 0 give these.
  QCOMPARE(rgb(GraphGeometry::dotColour(100)), qRgb(0, 255, 0));
  QCOMPARE(rgb(GraphGeometry::dotColour(50)), qRgb(127, 155, 0));
  QCOMPARE(rgb(GraphGeometry::dotColour(0)), qRgb(254, 55, 0));
}

void StatsGraphTest::colourOffDrawsInBlack() {
  Graph graph;
  graph.options.color = false;
  graph.options.ticks = true;
  graph.set({100, 50}).draw(2);
  QCOMPARE(graph.at(29, 20), kBlack);
  QCOMPARE(graph.at(49, 80), kBlack);
  QCOMPARE(graph.at(29, 9), kBlack);  // the dot of 100, filled black
}

void StatsGraphTest::timeBeyondTenMinutesShowsAnArrow_data() {
  QTest::addColumn<bool>("colour");
  QTest::addColumn<QRgb>("arrow");
  QTest::newRow("colour") << true << kRed;
  QTest::newRow("black") << false << kBlack;
}

void StatsGraphTest::timeBeyondTenMinutesShowsAnArrow() {
  QFETCH(bool, colour);
  QFETCH(QRgb, arrow);
  Graph graph;
  graph.kind = Kind::Time;
  graph.options.color = colour;
  graph.set({300, -240, 300}).draw(3);  // 5 minutes, 14 minutes, 5 minutes
  const int x = 49;                     // slot 1
  // The arrow: a shaft from row 97 to 108 two pixels wide, and its head, over its shadow.
  for (int y = 97; y <= 108; ++y) {
    QCOMPARE(graph.at(x, y), arrow);
    QCOMPARE(graph.at(x + 1, y), arrow);
  }
  for (QPoint head : {QPoint(x - 4, 104), QPoint(x - 3, 104), QPoint(x - 2, 105), QPoint(x + 5, 104), QPoint(x + 4, 104)})
    QCOMPARE(graph.at(head.x(), head.y()), arrow);
  for (QPoint shade : {QPoint(x + 2, 98), QPoint(x + 3, 109), QPoint(x + 2, 109), QPoint(x - 1, 105), QPoint(x + 7, 105)})
    QCOMPARE(graph.at(shade.x(), shade.y()), kArrowShadow);
  QCOMPARE(graph.at(x + 4, 98), kBackground);
  // No line to it: the line drops to the baseline at slot 0 and rises again at slot 2.
  QVERIFY(graph.plain(QRect(35, 0, 10, 96)));
  QVERIFY(graph.plain(QRect(43, 0, 14, 96)));
  QVERIFY(graph.plain(QRect(58, 0, 8, 110)));
  auto line = [colour](int row) { return colour ? lineAt(row) : kBlack; };
  QCOMPARE(graph.at(29, 59), line(59));  // 300 plots at 49.98: the falling bar starts on row 59
  QCOMPARE(graph.at(29, 109), line(109));
  QCOMPARE(graph.at(69, 60), line(60));  // the rising bar ends on row 60
  QCOMPARE(graph.at(69, 59), kBackground);
  // Its dot would lie below the canvas.
  graph.options.ticks = true;
  graph.draw(3);
  QVERIFY(graph.plain(QRect(38, 0, 22, 96)));
}

void StatsGraphTest::entriesWithoutTimeLeaveTheBaselineEmpty() {
  Graph graph;
  graph.kind = Kind::Time;
  graph.set({300, 800, 800, 800, 300}).draw(5);
  QVERIFY(!graph.holds(QRect(0, 0, 630, 120), kRed));
  QVERIFY(graph.plain(QRect(35, 0, 70, 110)));
  QCOMPARE(graph.at(29, 80), lineAt(80));
  QCOMPARE(graph.at(109, 80), lineAt(80));
}

void StatsGraphTest::curvedAndStraightConnections_data() {
  QTest::addColumn<int>("step");
  QTest::addColumn<int>("curvedRow");
  QTest::addColumn<int>("straightRow");
  // From a score of 0 to one of 100: the curve leaves almost flat and meets the ramp half-way.
  QTest::newRow("j = 1") << 1 << 109 << 105;
  QTest::newRow("j = 5") << 5 << 97 << 85;
  QTest::newRow("j = 10") << 10 << 60 << 60;
  QTest::newRow("j = 20") << 20 << 10 << 10;
}

void StatsGraphTest::curvedAndStraightConnections() {
  QFETCH(int, step);
  QFETCH(int, curvedRow);
  QFETCH(int, straightRow);
  for (bool straight : {false, true}) {
    Graph graph;
    graph.options.color = false;
    graph.options.straight = straight;
    graph.set({0, 100}).draw(2);
    // Each step ends one row above its point, in the column after it starts.
    const int row = straight ? straightRow : curvedRow;
    const int otherRow = straight ? curvedRow : straightRow;
    QCOMPARE(graph.at(step + 29, row - 1), kBlack);
    if (std::abs(otherRow - row) > 8) QVERIFY(graph.at(step + 29, otherRow - 1) != kBlack);
  }
}

void StatsGraphTest::shadowOffDrawsNoShadow() {
  Graph graph;
  graph.options.shadow = false;
  graph.options.ticks = true;
  graph.set({80, 20, 100}).draw(3);
  QVERIFY(!graph.holds(QRect(0, 0, 630, 120), kShadow));
  QVERIFY(!graph.holds(QRect(0, 0, 630, 120), kDotShadow));
  QCOMPARE(graph.at(32, 60), kBackground);
}

void StatsGraphTest::theNewest30EntriesAreShown() {
  Graph graph;
  for (int i = 0; i < 45; ++i) graph.values[i] = 50;
  graph.values[14] = 0;    // scrolled off
  graph.values[15] = 80;   // slot 0
  graph.values[44] = 100;  // slot 29
  graph.draw(45);
  QCOMPARE(graph.at(29, 40), lineAt(40));  // slot 0 stands at 80
  QVERIFY(graph.at(29, 29) != kBackground);
  QCOMPARE(graph.at(29, 28), kBackground);
  QCOMPARE(graph.at(609, 10), lineAt(10));
  QImage numbers = textAlone(QStringLiteral("25"), {205, 119});
  {
    QPainter g(&numbers);
    g.drawImage(QPoint(400, 111), textAlone(QStringLiteral("35"), {405, 119}).copy(400, 111, 230, 9));
    g.drawImage(QPoint(600, 111), textAlone(QStringLiteral("45"), {605, 119}).copy(600, 111, 30, 9));
  }
  QVERIFY(sameIn(graph.image, numbers, QRect(200, 111, 428, 9)));
}

QTEST_MAIN(StatsGraphTest)
#include "test_stats_graph.moc"
