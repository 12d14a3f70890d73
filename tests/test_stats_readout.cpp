// The statistics window's mouse read-out: where its box, text, marker, line and entry number go for
// each kind of entry, and how it follows the mouse from slot to slot and graph to graph.
#include "StatsWindowControls.h"
#include "controls/PictureCanvas.h"
#include "controls/ShapeWidget.h"
#include "engine/GraphReadout.h"
#include "stats/GraphCanvas.h"
#include "stats/GraphWindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QtTest>

using Action = GraphReadout::Placement::Action;

namespace {

// One scored check: right answers out of answers, and the seconds it took.
struct Check {
  int right = 1;
  int answers = 1;
  int seconds = 0;
};

ResultsSeries seriesOf(const QList<Check>& checks) {
  ResultsSeries results;
  for (const Check& check : checks) results.record(check.right, check.answers, 0, check.seconds);
  return results;
}

QList<Check> repeated(int count, Check check) { return QList<Check>(count, check); }

void moveOver(GraphCanvas* canvas, int x, int y = 60) {
  QMouseEvent move(QEvent::MouseMove, QPointF(x, y), canvas->mapToGlobal(QPointF(x, y)), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QCoreApplication::sendEvent(canvas, &move);
}

void leave(GraphCanvas* canvas) {
  QEvent event(QEvent::Leave);
  QCoreApplication::sendEvent(canvas, &event);
}

// A statistics window over its own series, gone at the end of the test.
struct WindowOver {
  ResultsSeries results;
  GraphWindow* w = nullptr;
  explicit WindowOver(const QList<Check>& checks) : results(seriesOf(checks)) {
    delete GraphWindow::existing();
    w = GraphWindow::instance(results);
  }
  ~WindowOver() { delete GraphWindow::existing(); }

  ::GraphCanvas* graph(int k) const { return graphCanvas(w, k); }
  template <typename T = QWidget>
  T* part(const char* name) const { return control<T>(w, name); }
  QString number() const { return part<QLabel>("Staticnumber")->text(); }
  QString value() const { return part<QLabel>("StaticText1")->text(); }

  // The five controls of the read-out are shown and hidden together.
  int visibleParts() const {
    int visible = 0;
    for (const char* name : {"Canvas1", "StaticText1", "Staticnumber", "Oval1", "Line5"})
      visible += part(name)->isVisibleTo(w) ? 1 : 0;
    return visible;
  }
  bool shown() const { return visibleParts() == 5; }
  bool hidden() const { return visibleParts() == 0; }
};

}  // namespace

Q_DECLARE_METATYPE(QList<Check>)

class StatsReadoutTest : public QObject {
  Q_OBJECT
 private slots:
  void slotUnderTheMouse_data();
  void slotUnderTheMouse();
  void placement_data();
  void placement();
  void scoreOf85InSlot3MovesTheControls();
  void firstMoveInSlot0AfterCreationShowsNothing();
  void leavingHidesAndReenteringShowsAgain();
  void labelsColumnAndSwitchedOffReadoutChangeNothing();
  void entryWithoutTimeLeavesTheReadoutAsItWas();
};

void StatsReadoutTest::slotUnderTheMouse_data() {
  QTest::addColumn<int>("x");
  QTest::addColumn<int>("slot");
  QTest::newRow("scale labels") << 19 << -1;
  QTest::newRow("first column of slot 0") << 20 << 0;
  QTest::newRow("last column of slot 0") << 39 << 0;
  QTest::newRow("slot 1") << 40 << 1;
  QTest::newRow("slot 3") << 85 << 3;
  QTest::newRow("slot 29") << 619 << 29;
  QTest::newRow("beyond the last slot") << 629 << 30;
}

void StatsReadoutTest::slotUnderTheMouse() {
  QFETCH(int, x);
  QFETCH(int, slot);
  QCOMPARE(GraphReadout::slotUnder(x), slot);
}

void StatsReadoutTest::placement_data() {
  QTest::addColumn<QList<Check>>("checks");
  QTest::addColumn<int>("graph");
  QTest::addColumn<int>("slot");
  QTest::addColumn<int>("action");
  QTest::addColumn<QString>("value");
  QTest::addColumn<QRect>("box");
  QTest::addColumn<QPoint>("marker");
  QTest::addColumn<int>("baselineRow");
  QTest::addColumn<QString>("number");

  const Check fail{0, 4, 10};
  const QList<Check> five{fail, fail, fail, {17, 20, 5}, fail};
  QTest::newRow("85 % in slot 3") << five << 0 << 3 << int(Action::Show) << "85%" << QRect(133, 15, 33, 17)
                                  << QPoint(130, 35) << 124 << "4";
  QTest::newRow("average score, rounded half up") << QList<Check>{{1, 8, 0}} << 2 << 0 << int(Action::Show) << "13%"
                                                  << QRect(73, 359, 33, 17) << QPoint(70, 379) << 396 << "1";
  // 14 minutes: the marker on the baseline, the box lifted clear of the arrow.
  QTest::newRow("(14 min.) on the time graph") << QList<Check>{{1, 1, 840}} << 1 << 0 << int(Action::Show) << "(14 min.)"
                                               << QRect(73, 228, 69, 17) << QPoint(70, 256) << 260 << "1";
  QTest::newRow("(14 min.) on the average time graph") << QList<Check>{{1, 1, 840}} << 3 << 0 << int(Action::Show)
                                                       << "(14 min.)" << QRect(73, 500, 69, 17) << QPoint(70, 528)
                                                       << 532 << "1";
  // A time box that would cross the window's right edge ends at x = 687; a score box does not move.
  QList<Check> thirty = repeated(29, fail) << Check{1, 1, 300};
  QTest::newRow("5 min. in slot 29") << thirty << 1 << 29 << int(Action::Show) << "5 min." << QRect(636, 186, 51, 17)
                                     << QPoint(650, 206) << 260 << "30";
  QTest::newRow("100 % in slot 29") << thirty << 0 << 29 << int(Action::Show) << "100%" << QRect(653, 0, 39, 17)
                                    << QPoint(650, 20) << 124 << "30";
  QTest::newRow("45 entries: slot 0 holds entry 16") << repeated(45, fail) << 0 << 0 << int(Action::Show) << "0%"
                                                     << QRect(73, 100, 27, 17) << QPoint(70, 120) << 124 << "16";
  QTest::newRow("no time: unchanged") << five << 1 << 3 << int(Action::Keep) << QString() << QRect() << QPoint() << 0
                                      << QString();
  QTest::newRow("empty slot") << five << 0 << 5 << int(Action::Hide) << QString() << QRect() << QPoint() << 0 << QString();
  QTest::newRow("beyond the last slot") << repeated(45, fail) << 2 << 30 << int(Action::Hide) << QString() << QRect()
                                        << QPoint() << 0 << QString();
  QTest::newRow("no entry at all") << QList<Check>{} << 0 << 0 << int(Action::Hide) << QString() << QRect() << QPoint()
                                   << 0 << QString();
}

void StatsReadoutTest::placement() {
  QFETCH(QList<Check>, checks);
  QFETCH(int, graph);
  QFETCH(int, slot);
  QFETCH(int, action);
  QFETCH(QString, value);
  QFETCH(QRect, box);
  QFETCH(QPoint, marker);
  QFETCH(int, baselineRow);
  QFETCH(QString, number);
  const GraphReadout::Placement p = GraphReadout::place(graph, slot, seriesOf(checks));
  QCOMPARE(int(p.action), action);
  if (p.action != Action::Show) return;
  QCOMPARE(p.value, value);
  QCOMPARE(p.box, box);
  QCOMPARE(p.valueAt, box.topLeft() + QPoint(3, -1));
  QCOMPARE(p.marker, marker);
  QCOMPARE(p.lineFrom, marker + QPoint(3, 0));
  QCOMPARE(p.lineTo, QPoint(marker.x() + 3, baselineRow));
  QCOMPARE(p.numberAt, QPoint(marker.x() - 2, baselineRow + 1));
  QCOMPARE(p.number, number);
}

void StatsReadoutTest::scoreOf85InSlot3MovesTheControls() {
  const Check fail{0, 4, 10};
  WindowOver f({fail, fail, fail, {17, 20, 5}, fail});
  moveOver(f.graph(0), 85, 7);
  QVERIFY(f.shown());
  QCOMPARE(f.part("Oval1")->geometry(), QRect(130, 35, 7, 7));
  const QRect line = f.part("Line5")->geometry();
  QCOMPARE(line.topLeft(), QPoint(133, 35));
  QVERIFY(line.bottom() >= 124 && line.bottom() <= 125);  // down to the baseline
  QCOMPARE(f.part("Staticnumber")->pos(), QPoint(128, 125));
  QCOMPARE(f.number(), QString("4"));
  QCOMPARE(f.part("Canvas1")->geometry(), QRect(133, 15, 33, 17));
  QCOMPARE(f.part("StaticText1")->pos(), QPoint(136, 14));
  QCOMPARE(f.value(), QString("85%"));
}

void StatsReadoutTest::firstMoveInSlot0AfterCreationShowsNothing() {
  WindowOver f(repeated(3, {1, 2, 5}));
  moveOver(f.graph(0), 30);
  QVERIFY(f.hidden());
  moveOver(f.graph(0), 45);
  QVERIFY(f.shown());
  QCOMPARE(f.number(), QString("2"));
  moveOver(f.graph(0), 30);
  QCOMPARE(f.number(), QString("1"));
  moveOver(f.graph(0), 70);  // slot 2
  moveOver(f.graph(0), 90);  // slot 3: empty
  QVERIFY(f.hidden());
  // The empty slot is the one followed now: back in slot 2, the read-out shows again.
  moveOver(f.graph(0), 70);
  QVERIFY(f.shown());
  QCOMPARE(f.number(), QString("3"));
}

void StatsReadoutTest::leavingHidesAndReenteringShowsAgain() {
  WindowOver f(repeated(3, {1, 2, 5}));
  moveOver(f.graph(2), 45);
  QVERIFY(f.shown());
  leave(f.graph(2));
  QVERIFY(f.hidden());
  // Back into the same slot of the same graph: shown again, as leaving forgot the slot.
  moveOver(f.graph(2), 45);
  QVERIFY(f.shown());
  // The same slot of another graph moves the read-out there.
  moveOver(f.graph(0), 45);
  QCOMPARE(f.part("Oval1")->pos(), QPoint(90, 70));
}

void StatsReadoutTest::labelsColumnAndSwitchedOffReadoutChangeNothing() {
  WindowOver f(repeated(3, {1, 2, 5}));
  moveOver(f.graph(0), 45);
  moveOver(f.graph(0), 19);
  QVERIFY(f.shown());
  // Switched off, the read-out that shows stays until the mouse leaves.
  f.part<QCheckBox>("CheckMouse")->setChecked(false);
  moveOver(f.graph(0), 65);
  QVERIFY(f.shown());
  QCOMPARE(f.number(), QString("2"));
  leave(f.graph(0));
  QVERIFY(f.hidden());
  moveOver(f.graph(0), 65);
  QVERIFY(f.hidden());
}

void StatsReadoutTest::entryWithoutTimeLeavesTheReadoutAsItWas() {
  WindowOver f({{1, 1, 300}, {1, 2, 5}, {1, 1, 60}});
  moveOver(f.graph(1), 30);  // slot 0 but a graph other than the last one read out
  QVERIFY(f.shown());
  QCOMPARE(f.value(), QString("5 min."));
  moveOver(f.graph(1), 50);  // slot 1 has no time
  QVERIFY(f.shown());
  QCOMPARE(f.value(), QString("5 min."));
  QCOMPARE(f.number(), QString("1"));
  moveOver(f.graph(1), 30);  // and back: shown again
  QCOMPARE(f.value(), QString("5 min."));
  moveOver(f.graph(1), 70);
  QCOMPARE(f.value(), QString("1 min."));
  QCOMPARE(f.number(), QString("3"));
}

QTEST_MAIN(StatsReadoutTest)
#include "test_stats_readout.moc"
