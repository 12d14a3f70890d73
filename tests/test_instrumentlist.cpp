/*
 * Checks the InstrumentList widget through its public calls and through mouse events sent straight
 * to its viewport. A PictureStore built once in initTestCase supplies the backdrop and the
 * highlight bar, and the pixel checks read colours from that backdrop. Before each test, init
 * makes a fresh list at a fixed size, so each test starts unscrolled with a new highlight. The
 * checks cover the 128 row texts and their 13-pixel rows, the drag highlight, which is kept apart
 * from the list's own selection, and auto-scrolling outside the rows. They also check that a
 * release or a selection change reports the program number, and that the highlight lives on the
 * holding window.
 */
#include "controls/InstrumentList.h"

#include "resources/PictureStore.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

// The only two picture ids the loader in initTestCase answers; any other id gets a null QImage.
constexpr int kBackgroundId = 168;
constexpr int kHighlightId = 182;
const QRgb kHighlightColor = qRgb(0, 255, 0);

// A background whose pixels tell their own position, bright enough for black text to stand out.
QRgb backgroundPixel(int x, int y) { return qRgb(60 + (x * 7) % 190, 60 + (y * 3) % 190, 255); }

// Large enough for every sample the tests take: x runs up to 481 + 153 = 634 and y up to 250 + 13
// * 16 + 12 = 470.
QImage backgroundImage() {
  QImage image(700, 500, QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, backgroundPixel(x, y));
  return image;
}

// p is in the list's coordinates and is moved into the viewport's own. A move carries no button of
// its own but reports the left button as held. A release reports nothing held, so each test reads
// as press, moves, release.
void sendMouse(InstrumentList& list, QEvent::Type type, QPoint p) {
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QWidget* viewport = list.viewport();
  const QPoint local = p - viewport->pos();
  QMouseEvent e(type, local, viewport->mapToGlobal(local), button, held, Qt::NoModifier);
  QCoreApplication::sendEvent(viewport, &e);
}

}  // namespace

class TestInstrumentList : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void cleanupTestCase();
  void init();
  void cleanup();

  void rowTexts_data();
  void rowTexts();
  void geometry();
  void cellsShowTheStripAndOnlyTheHighlightBar();
  void dragInsideMovesTheHighlight_data();
  void dragInsideMovesTheHighlight();
  void dragAboveOrBelowScrollsOneRow_data();
  void dragAboveOrBelowScrollsOneRow();
  void releaseChoosesTheHighlightedRow();
  void scrollBarWorksNormallyAndChoosesNothing();
  void selectionChangeRaisesTheSelectedProgram();
  void holdingStillOutsideKeepsScrolling();
  void stripGoesOnUnderTheLastRow();
  void highlightIsTheHoldingWindowsProperty();

 private:
  std::optional<PictureStore> pictures_;  // the backdrop and the highlight bar the list is drawn with
  // Made afresh in init and destroyed in cleanup, so no scroll position or highlight carries over
  // between tests.
  std::unique_ptr<InstrumentList> list_;
};

// The captured image is returned for the backdrop id; the highlight id gets a flat 10 by 3 bar of
// kHighlightColor.
void TestInstrumentList::initTestCase() {
  const QImage background = backgroundImage();
  pictures_.emplace([background](int id) {
    if (id == kBackgroundId) return background;
    if (id == kHighlightId) {
      QImage bar(10, 3, QImage::Format_ARGB32);
      bar.fill(kHighlightColor);
      return bar;
    }
    return QImage();
  });
}

void TestInstrumentList::cleanupTestCase() { pictures_.reset(); }

void TestInstrumentList::init() {
  list_ = std::make_unique<InstrumentList>();
  // 170 wide is a 154-pixel viewport plus a 16-pixel scroll bar; 106 high is eight 13-pixel rows
  // (104) plus two spare pixels.
  list_->setGeometry(539, 538, 170, 106);
  list_->show();
  QVERIFY(QTest::qWaitForWindowExposed(list_.get()));
}

void TestInstrumentList::cleanup() { list_.reset(); }

void TestInstrumentList::rowTexts_data() {
  QTest::addColumn<int>("row");
  QTest::addColumn<QString>("text");
  QTest::newRow("first") << 0 << "  Acoustic Grand Piano";
  QTest::newRow("ampersand") << 87 << "  Bass & Lead";
  QTest::newRow("digit first") << 86 << "  5th Saw Wave";
  QTest::newRow("program 117") << 116 << "  Taiko Drum";
  QTest::newRow("last") << 127 << "  Gunshot";
}

// Row r holds program r + 1: "program 117" is row 116. The loop checks that every name has exactly
// two leading spaces and no trailing one.
void TestInstrumentList::rowTexts() {
  QFETCH(int, row);
  QFETCH(QString, text);
  QCOMPARE(list_->count(), 128);
  QCOMPARE(list_->item(row)->text(), text);
  for (int r = 0; r < list_->count(); ++r) {
    const QString t = list_->item(r)->text();
    QVERIFY2(t.startsWith("  ") && t.at(2) != ' ' && !t.endsWith(' '), qPrintable(t));
  }
}

void TestInstrumentList::geometry() {
  QCOMPARE(list_->font().pixelSize(), 10);
  QCOMPARE(list_->viewport()->geometry(), QRect(0, 0, 154, 106));
  QScrollBar* bar = list_->verticalScrollBar();
  QCOMPARE(QRect(bar->mapTo(list_.get(), QPoint(0, 0)), bar->size()), QRect(154, 0, 16, 106));
  QCOMPARE(list_->visualItemRect(list_->item(0)), QRect(0, 0, 154, 13));
  QCOMPARE(list_->visualItemRect(list_->item(7)), QRect(0, 91, 154, 13));
  // Eight whole rows are visible, so the last of them is row 127 at the end.
  QCOMPARE(list_->verticalScrollBar()->minimum(), 0);
  // 128 rows less the 8 visible ones leaves 120 as the last scroll position; setScrollPosition
  // clamps both ways to 0..120.
  QCOMPARE(list_->verticalScrollBar()->maximum(), 120);
  list_->setScrollPosition(500);
  QCOMPARE(list_->scrollPosition(), 120);
  list_->setScrollPosition(-3);
  QCOMPARE(list_->scrollPosition(), 0);
}

// Samples x = 150 and 153 at the right edge of the viewport, past the text. Only the highlighted
// row shows the bar there; every other row shows its slice of the backdrop.
void TestInstrumentList::cellsShowTheStripAndOnlyTheHighlightBar() {
  list_->setCurrentRow(0);  // the list's own selection is never drawn
  list_->setHighlight(19);
  list_->setScrollPosition(15);
  QCoreApplication::processEvents();
  const QImage shot = list_->grab().toImage();

  for (int visible = 0; visible < 8; ++visible) {
    const int row = 15 + visible;
    for (const int x : {150, 153}) {
      for (const int y : {0, 6, 12}) {
        // The strip repeats every 17 rows, taken from the backdrop at offset (481, 250). At x =
        // 150, y = 6, row 20 expects backgroundPixel(631, 250 + 13 * 3 + 6) = backgroundPixel(631,
        // 295).
        const QRgb expected = row == 19 ? kHighlightColor : backgroundPixel(481 + x, 250 + 13 * (row % 17) + y);
        const QRgb seen = shot.pixel(x, 13 * visible + y);
        QVERIFY2(seen == expected, qPrintable(QStringLiteral("row %1 at %2,%3: %4 instead of %5")
                                                  .arg(row).arg(x).arg(y)
                                                  .arg(seen, 8, 16).arg(expected, 8, 16)));
      }
    }
  }
  // The text is drawn in black over the strip.
  int darkest = 255;
  for (int y = 13 * 2; y < 13 * 3; ++y)
    for (int x = 0; x < 100; ++x) darkest = qMin(darkest, qGray(shot.pixel(x, y)));
  // The backdrop's darkest grey is qGray(60, 60, 255) = 90 and the green bar's is 127, so a value
  // under 40 can only come from the text.
  QVERIFY2(darkest < 40, qPrintable(QString::number(darkest)));

  // Scrolled to the top, the selected row 0 shows the strip like any other.
  list_->setScrollPosition(0);
  QCoreApplication::processEvents();
  QCOMPARE(list_->grab().toImage().pixel(152, 6), backgroundPixel(481 + 152, 250 + 6));
}

// The expected rows fit scroll + floor((y - 2) / 13). At scroll 5, y = 1 gives row 4, y = 14 gives
// row 5 and y = 15 gives row 6. The highlight starts at 40 so that a move which changes nothing
// can be told apart.
void TestInstrumentList::dragInsideMovesTheHighlight_data() {
  QTest::addColumn<int>("scroll");
  QTest::addColumn<QPoint>("at");
  QTest::addColumn<int>("highlight");
  QTest::newRow("y = 1, not scrolled") << 0 << QPoint(50, 1) << 0;
  QTest::newRow("y = 1, scrolled by 5") << 5 << QPoint(50, 1) << 4;
  QTest::newRow("first row") << 5 << QPoint(50, 14) << 5;
  QTest::newRow("second row") << 5 << QPoint(50, 15) << 6;
  QTest::newRow("bottom, scrolled to the end") << 120 << QPoint(50, 105) << 127;
  QTest::newRow("scroll bar strip counts as inside") << 0 << QPoint(160, 30) << 2;
  // Inside means 0 < x < 170 and 0 < y < 106, with both ends excluded. A point on an edge leaves
  // both the highlight and the scroll position unchanged.
  QTest::newRow("y = 0 changes nothing") << 5 << QPoint(50, 0) << 40;
  QTest::newRow("y = height changes nothing") << 5 << QPoint(50, 106) << 40;
  QTest::newRow("x = 0 changes nothing") << 5 << QPoint(0, 30) << 40;
  // Horizontally outside, even while above the rows at y = -5, the list neither scrolls nor moves
  // the highlight.
  QTest::newRow("x = width changes nothing") << 5 << QPoint(170, -5) << 40;
}

void TestInstrumentList::dragInsideMovesTheHighlight() {
  QFETCH(int, scroll);
  QFETCH(QPoint, at);
  QFETCH(int, highlight);
  list_->setHighlight(40);
  list_->setScrollPosition(scroll);
  sendMouse(*list_, QEvent::MouseButtonPress, QPoint(50, 50));
  sendMouse(*list_, QEvent::MouseMove, at);
  QCOMPARE(list_->highlight(), highlight);
  QCOMPARE(list_->scrollPosition(), scroll);
}

// Each move outside scrolls one row. The highlight goes to the top visible row when scrolling up,
// and to the bottom one (scroll + 7) when scrolling down: from 10, one move down gives scroll 11
// and highlight 18.
void TestInstrumentList::dragAboveOrBelowScrollsOneRow_data() {
  QTest::addColumn<int>("scroll");
  QTest::addColumn<int>("y");
  QTest::addColumn<int>("moves");
  QTest::addColumn<int>("scrollAfter");
  QTest::addColumn<int>("highlight");
  QTest::newRow("above") << 10 << -1 << 1 << 9 << 9;
  QTest::newRow("above, three moves") << 10 << -40 << 3 << 7 << 7;
  QTest::newRow("above at the top") << 0 << -1 << 2 << 0 << 0;
  QTest::newRow("below") << 10 << 107 << 1 << 11 << 18;
  QTest::newRow("below at the end") << 119 << 200 << 4 << 120 << 127;
}

void TestInstrumentList::dragAboveOrBelowScrollsOneRow() {
  QFETCH(int, scroll);
  QFETCH(int, y);
  QFETCH(int, moves);
  QFETCH(int, scrollAfter);
  QFETCH(int, highlight);
  list_->setScrollPosition(scroll);
  sendMouse(*list_, QEvent::MouseButtonPress, QPoint(50, 50));
  for (int i = 0; i < moves; ++i) sendMouse(*list_, QEvent::MouseMove, QPoint(50, y));
  QCOMPARE(list_->scrollPosition(), scrollAfter);
  QCOMPARE(list_->highlight(), highlight);
}

void TestInstrumentList::releaseChoosesTheHighlightedRow() {
  // instrumentChanged carries the program number, one more than the row, so highlight 3 is
  // reported as 4.
  QSignalSpy chosen(list_.get(), &InstrumentList::instrumentChanged);
  QSignalSpy selection(list_.get(), &QListWidget::itemSelectionChanged);

  // A press and release without a drag re-chooses the row highlighted before.
  list_->setHighlight(3);
  sendMouse(*list_, QEvent::MouseButtonPress, QPoint(50, 80));
  QCOMPARE(list_->highlight(), 3);
  sendMouse(*list_, QEvent::MouseButtonRelease, QPoint(50, 80));
  QCOMPARE(chosen.count(), 1);
  QCOMPARE(chosen.takeFirst().at(0).toInt(), 4);

  // A release outside the list still chooses the last highlighted row.
  sendMouse(*list_, QEvent::MouseButtonPress, QPoint(50, 10));
  sendMouse(*list_, QEvent::MouseMove, QPoint(50, 30));
  // At x = 300 the pointer is outside horizontally, so nothing scrolls and row 2 from the move to
  // y = 30 stays highlighted; the release reports 3.
  sendMouse(*list_, QEvent::MouseMove, QPoint(300, 300));
  sendMouse(*list_, QEvent::MouseButtonRelease, QPoint(300, 300));
  QCOMPARE(chosen.count(), 1);
  QCOMPARE(chosen.takeFirst().at(0).toInt(), 3);

  // After the release, moves no longer steer the highlight.
  sendMouse(*list_, QEvent::MouseMove, QPoint(50, 60));
  // Still steering, y = 60 would have highlighted row 4; row 2 is kept.
  QCOMPARE(list_->highlight(), 2);

  // Presses over the rows never touch the list's own selection.
  QCOMPARE(selection.count(), 0);
  QVERIFY(list_->selectedItems().isEmpty());
}

void TestInstrumentList::scrollBarWorksNormallyAndChoosesNothing() {
  QSignalSpy chosen(list_.get(), &InstrumentList::instrumentChanged);
  list_->setHighlight(2);
  QScrollBar* bar = list_->verticalScrollBar();
  // A click near the bottom end of the bar scrolls the list but neither chooses an instrument nor
  // moves the highlight.
  QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(8, bar->height() - 4));
  QVERIFY(list_->scrollPosition() > 0);
  QCOMPARE(chosen.count(), 0);
  QCOMPARE(list_->highlight(), 2);
}

void TestInstrumentList::selectionChangeRaisesTheSelectedProgram() {
  QSignalSpy chosen(list_.get(), &InstrumentList::instrumentChanged);
  list_->setCurrentRow(0);
  list_->setCurrentRow(41);
  QCOMPARE(chosen.count(), 2);
  // setCurrentRow reports program row + 1 and leaves the drag highlight at its default 0.
  QCOMPARE(chosen.at(0).at(0).toInt(), 1);
  QCOMPARE(chosen.at(1).at(0).toInt(), 42);
  QCOMPARE(list_->highlight(), 0);
}

void TestInstrumentList::holdingStillOutsideKeepsScrolling() {
  QSignalSpy chosen(list_.get(), &InstrumentList::instrumentChanged);
  list_->setScrollPosition(110);
  sendMouse(*list_, QEvent::MouseButtonPress, QPoint(50, 50));
  // One move below the list scrolls one row; held still there, the list goes on to its end.
  sendMouse(*list_, QEvent::MouseMove, QPoint(50, 130));
  QCOMPARE(list_->scrollPosition(), 111);
  // Held still, the list scrolls one row each kAutoScrollMs. The timeouts leave ample room for the
  // remaining 9 rows here and for all 120 on the way back up.
  QTRY_COMPARE_WITH_TIMEOUT(list_->scrollPosition(), 120, 10000);
  QTRY_COMPARE_WITH_TIMEOUT(list_->highlight(), 127, 1000);
  // Waiting three more steps shows that the scrolling stops at the end rather than running on.
  QTest::qWait(3 * InstrumentList::kAutoScrollMs);
  QCOMPARE(list_->scrollPosition(), 120);
  QCOMPARE(list_->highlight(), 127);

  // Back inside, the scrolling stops.
  sendMouse(*list_, QEvent::MouseMove, QPoint(50, 50));
  const int highlighted = list_->highlight();
  QTest::qWait(3 * InstrumentList::kAutoScrollMs);
  QCOMPARE(list_->scrollPosition(), 120);
  QCOMPARE(list_->highlight(), highlighted);

  // Held still above, it scrolls all the way back to the first row.
  sendMouse(*list_, QEvent::MouseMove, QPoint(50, -10));
  QTRY_COMPARE_WITH_TIMEOUT(list_->scrollPosition(), 0, 30000);
  QCOMPARE(list_->highlight(), 0);
  sendMouse(*list_, QEvent::MouseButtonRelease, QPoint(50, -10));
  QCOMPARE(chosen.count(), 1);
  QCOMPARE(chosen.at(0).at(0).toInt(), 1);

  // Released, the list stays where it is.
  list_->setScrollPosition(60);
  QTest::qWait(3 * InstrumentList::kAutoScrollMs);
  QCOMPARE(list_->scrollPosition(), 60);
}

void TestInstrumentList::stripGoesOnUnderTheLastRow() {
  // Scrolled to the end, the eight rows leave two pixels: they show the strip as a row 128 would.
  list_->setScrollPosition(120);
  list_->setHighlight(3);
  QCoreApplication::processEvents();
  const QImage shot = list_->grab().toImage();
  for (const int x : {0, 77, 153})
    for (const int y : {104, 105}) {
      const QRgb expected = backgroundPixel(481 + x, 250 + 13 * (128 % 17) + (y - 104));
      QVERIFY2(shot.pixel(x, y) == expected,
               qPrintable(QStringLiteral("%1,%2: %3 instead of %4").arg(x).arg(y).arg(shot.pixel(x, y), 8, 16).arg(expected, 8, 16)));
    }
}

// While held by a window, the list reads and writes its highlight through that window's
// "Highlight" property.
void TestInstrumentList::highlightIsTheHoldingWindowsProperty() {
  QWidget host;
  host.setProperty("Highlight", 9);
  list_->setParent(&host);
  list_->setGeometry(0, 0, 170, 106);
  QCOMPARE(list_->highlight(), 9);
  sendMouse(*list_, QEvent::MouseButtonPress, QPoint(50, 50));
  sendMouse(*list_, QEvent::MouseMove, QPoint(50, 30));
  QCOMPARE(host.property("Highlight").toInt(), 2);
  sendMouse(*list_, QEvent::MouseButtonRelease, QPoint(50, 30));
  // host lives on the stack and would delete its child list, and list_ would then delete it again
  // in cleanup. Taking the list back out of host first avoids the double delete.
  list_->setParent(nullptr);
}

QTEST_MAIN(TestInstrumentList)
#include "test_instrumentlist.moc"
