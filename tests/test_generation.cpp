// Tone rows: the invariants of generation and the settings that shape and invalidate rows.
#include "WindowFixture.h"
#include "engine/Vocabulary.h"
#include "mainwindow/IntMenu.h"
#include "mainwindow/IntSelBox.h"
#include "mainwindow/NoteMenu.h"
#include "platform/AccurateTimer.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QtTest>

class GenerationTest : public QObject {
  Q_OBJECT
 private slots:
  void rowsKeepTheirInvariants_data();
  void rowsKeepTheirInvariants();
  void onlyOctaveAlternatesAtTheEdgeOfTheRange();
  void intervalEndingExactlyOnTheEdgeStays();
  void rowResetsTheAnswerRowAndGivesTheFirstNote();
  void startOnCHoldsTheRowOnMiddleC();
  void intervalBoxTogglesOnlyFromItsSquare_data();
  void intervalBoxTogglesOnlyFromItsSquare();
  void allAndNoneSetTheTally();
  void newWithNoIntervalChangesNothing();
  void settingsChangesInvalidateTheRow_data();
  void settingsChangesInvalidateTheRow();
  void intervalCountInvalidatesOnceAfterNew();
  void invalidationClearsAnswersOnlyWhenTouched();
};

void GenerationTest::rowsKeepTheirInvariants_data() {
  QTest::addColumn<int>("range");
  QTest::addColumn<QList<int>>("sizes");
  QTest::addColumn<int>("numInts");
  for (int range : {12, 24, 36}) {
    QTest::addRow("octave only, range %d", range) << range << QList<int>{12} << 10;
    QTest::addRow("minor second, range %d", range) << range << QList<int>{1} << 10;
    QTest::addRow("thirds and fifth, range %d", range) << range << QList<int>{3, 4, 7} << 6;
    QTest::addRow("all, range %d", range) << range << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12} << 10;
  }
  QTest::newRow("one interval") << 12 << QList<int>{5} << 1;
}

void GenerationTest::rowsKeepTheirInvariants() {
  QFETCH(int, range);
  QFETCH(QList<int>, sizes);
  QFETCH(int, numInts);
  WindowFixture f(static_cast<unsigned>(range * 100 + sizes.size()));
  Window1* w = f.w;
  for (int i = 0; i < 12; ++i)
    if (w->IntSelBox(i)->isChecked() != sizes.contains(i + 1)) w->IntSelBox_MouseUp(i, 5, 5);
  QCOMPARE(w->IntSelTally, static_cast<int>(sizes.size()));
  w->SliderRange->setValue(range);
  w->SliderInt->setValue(numInts);
  QSet<int> starts;
  for (int rowIndex = 0; rowIndex < 300; ++rowIndex) {
    f.pressNew();
    starts.insert(w->NOffset[0]);
    QCOMPARE(w->ActualNote[1], 60 + w->NOffset[0]);
    QStringList codes;
    for (int i = 1; i <= numInts; ++i) {
      const int step = w->NOffset[i];
      QVERIFY2(step != 0 && sizes.contains(std::abs(step)), qPrintable(QString("interval %1").arg(step)));
      QCOMPARE(w->ActualNote[i + 1], w->ActualNote[i] + step);
      codes << Vocabulary::convertInterval(step) + "  ";
    }
    for (int i = 1; i <= numInts + 1; ++i) {
      QVERIFY(w->ActualNote[i] >= 60 - range && w->ActualNote[i] <= 60 + range);
      QVERIFY(w->ActualNote[i] >= 24 && w->ActualNote[i] <= 96);
    }
    QCOMPARE(w->StaticText3->text(), codes.join(QString()));
  }
  // Starts spread over -11 … +12 around middle C.
  QVERIFY(starts.size() >= 20);
  QVERIFY(*std::min_element(starts.begin(), starts.end()) >= -12);
  QVERIFY(*std::max_element(starts.begin(), starts.end()) <= 12);
}

void GenerationTest::onlyOctaveAlternatesAtTheEdgeOfTheRange() {
  WindowFixture f;
  f.tickOnly({12});
  f.w->BoxIntStartC->setChecked(true);
  f.w->SliderInt->setValue(5);
  f.pressNew();
  const QList<int> notes(f.w->ActualNote.begin() + 1, f.w->ActualNote.begin() + 7);
  QCOMPARE(notes, (QList<int>{60, 72, 60, 72, 60, 72}));
  QCOMPARE(f.w->StaticText3->text(), QString("+P8  -P8  +P8  -P8  +P8  "));
}

void GenerationTest::intervalEndingExactlyOnTheEdgeStays() {
  WindowFixture f;
  f.tickOnly({7});
  f.w->SliderInt->setValue(1);
  // Start at +5 (r gives 17.2 - 12), then +7 (r gives 19.5 - 12) ends on 72 = 60 + Range: kept.
  f.script({17.2 / 25, 19.5 / 25});
  f.pressNew();
  QCOMPARE(f.w->ActualNote[1], 65);
  QCOMPARE(f.w->NOffset[1], 7);
  QCOMPARE(f.w->ActualNote[2], 72);
  // From +6 the same +7 would end on 73, beyond the range: it is turned downward.
  f.script({18.2 / 25, 19.5 / 25});
  f.pressNew();
  QCOMPARE(f.w->NOffset[1], -7);
  QCOMPARE(f.w->ActualNote[2], 59);
}

void GenerationTest::rowResetsTheAnswerRowAndGivesTheFirstNote() {
  WindowFixture f;
  Window1* w = f.w;
  w->IntMenu(0)->choose(3);
  w->NoteMenu(2)->choose(5);
  w->StaticScore->setText("50%");
  w->StaticTestTime->setText("1 min.");
  f.script({0.5});  // start on 0 + 60 = middle C
  f.pressNew();
  for (int k = 0; k < 10; ++k) QCOMPARE(w->IntMenu(k)->currentIndex(), 12);
  for (int k = 1; k <= 10; ++k) QCOMPARE(w->NoteMenu(k)->currentIndex(), 0);
  QCOMPARE(w->NoteMenu(0)->currentText(), QString("C"));
  QCOMPARE(w->StaticScore->text(), QString("---%"));
  QCOMPARE(w->StaticTestTime->text(), QString());
  QVERIFY(w->ButtonPlay->isEnabled());
  QVERIFY(w->ButtonPlay->isDefault());
  QVERIFY(!w->ButtonNew->isDefault());
  QVERIFY(w->NumIntsDirty);
}

void GenerationTest::startOnCHoldsTheRowOnMiddleC() {
  WindowFixture f;
  Window1* w = f.w;
  f.script({0.9});  // a start of +10
  f.pressNew();
  const std::vector<int> before = w->ActualNote;
  w->BoxIntStartC->setChecked(true);
  QCOMPARE(w->NOffset[0], 0);
  QCOMPARE(w->StartOnC, 10);
  w->BoxIntStartC->setChecked(false);
  QCOMPARE(w->NOffset[0], 10);
  w->BoxIntStartC->setChecked(true);
  QCOMPARE(w->ActualNote, before);  // the row itself waits for New
  QVERIFY(!w->ButtonPlay->isEnabled());
  for (int i = 0; i < 20; ++i) {
    f.pressNew();
    QCOMPARE(w->ActualNote[1], 60);
    QCOMPARE(w->NoteMenu(0)->currentText(), QString("C"));
  }
}

void GenerationTest::intervalBoxTogglesOnlyFromItsSquare_data() {
  QTest::addColumn<int>("x");
  QTest::addColumn<int>("y");
  QTest::addColumn<bool>("toggles");
  QTest::newRow("centre of the square") << 7 << 7 << true;
  QTest::newRow("just inside") << 1 << 13 << true;
  QTest::newRow("left border") << 0 << 7 << false;
  QTest::newRow("right border") << 14 << 7 << false;
  QTest::newRow("on the caption") << 20 << 7 << false;
  QTest::newRow("below") << 7 << 14 << false;
}

void GenerationTest::intervalBoxTogglesOnlyFromItsSquare() {
  QFETCH(int, x);
  QFETCH(int, y);
  QFETCH(bool, toggles);
  WindowFixture f;
  Window1* w = f.w;
  QVERIFY(w->ButtonAll->isChecked());
  // A real click: the press must not toggle the box by itself.
  QTest::mousePress(w->IntSelBox(3), Qt::LeftButton, {}, QPoint(x, y));
  QVERIFY(w->IntSelBox(3)->isChecked());
  QTest::mouseRelease(w->IntSelBox(3), Qt::LeftButton, {}, QPoint(x, y));
  QCOMPARE(w->IntSelBox(3)->isChecked(), !toggles);
  QCOMPARE(w->IntSelTally, toggles ? 11 : 12);
  QCOMPARE(w->ButtonAll->isChecked(), !toggles);
  QVERIFY(!w->ButtonNone->isChecked());
}

void GenerationTest::allAndNoneSetTheTally() {
  WindowFixture f;
  Window1* w = f.w;
  f.tickOnly({2, 5});
  QCOMPARE(w->IntSelTally, 2);
  QTest::mouseClick(w->ButtonNone, Qt::LeftButton);
  QCOMPARE(w->IntSelTally, 0);
  QVERIFY(w->ButtonNone->isChecked() && !w->ButtonAll->isChecked());
  f.tickOnly({9});
  QTest::mouseClick(w->ButtonAll, Qt::LeftButton);
  QCOMPARE(w->IntSelTally, 12);
  for (int i = 0; i < 12; ++i) QVERIFY(w->IntSelBox(i)->isChecked());
  QVERIFY(w->ButtonAll->isChecked() && !w->ButtonNone->isChecked());
  QTest::mouseClick(w->ButtonAll, Qt::LeftButton);  // a second click keeps All selected
  QVERIFY(w->ButtonAll->isChecked());
}

void GenerationTest::newWithNoIntervalChangesNothing() {
  WindowFixture f;
  Window1* w = f.w;
  w->IntMenu(1)->choose(4);
  w->ButtonNone->click();
  const std::vector<int> row = w->ActualNote;
  const QDateTime start = w->TestStart;
  QVERIFY(!w->ButtonPlay->isEnabled());
  f.pressNew();
  QCOMPARE(w->ActualNote, row);
  QCOMPARE(w->TestStart, start);
  QVERIFY(!w->ButtonPlay->isEnabled());
  QVERIFY(w->ButtonNew->isDefault());
  QCOMPARE(w->PickRnd(), 0);
}

void GenerationTest::settingsChangesInvalidateTheRow_data() {
  QTest::addColumn<QString>("change");
  QTest::newRow("range") << "range";
  QTest::newRow("start on C") << "startOnC";
  QTest::newRow("an interval box") << "box";
  QTest::newRow("none") << "none";
  QTest::newRow("interval count") << "count";
}

void GenerationTest::settingsChangesInvalidateTheRow() {
  QFETCH(QString, change);
  WindowFixture f;
  Window1* w = f.w;
  w->ButtonPlay->click();
  QVERIFY(w->ButtonStop->isEnabled());
  QVERIFY(!f.player->sounding().isEmpty());
  if (change == "range") w->SliderRange->setValue(20);
  if (change == "startOnC") w->BoxIntStartC->setChecked(true);
  if (change == "box") w->IntSelBox_MouseUp(0, 7, 7);
  if (change == "none") w->ButtonNone->click();
  if (change == "count") w->SliderInt->setValue(6);
  QVERIFY(!w->ButtonPlay->isEnabled());
  QVERIFY(!w->ButtonStop->isEnabled());
  QVERIFY(w->ButtonNew->isEnabled() && w->ButtonNew->isDefault());
  QCOMPARE(w->StaticText3->text(), QString());
  QVERIFY(!w->TRowTimer->isActive());
  QCOMPARE(f.player->sounding(), QList<int>());
}

void GenerationTest::intervalCountInvalidatesOnceAfterNew() {
  WindowFixture f;
  Window1* w = f.w;
  w->IntMenu(0)->choose(2);
  w->SliderInt->setValue(6);
  QVERIFY(!w->NumIntsDirty);
  QCOMPARE(w->IntMenu(0)->currentIndex(), 12);  // the touched answers were cleared
  QVERIFY(w->IntMenu(5)->isVisibleTo(w));
  w->IntMenu(1)->choose(2);
  w->SliderInt->setValue(3);
  QCOMPARE(w->IntMenu(1)->currentIndex(), 2);  // no second invalidation
  QVERIFY(!w->IntMenu(3)->isVisibleTo(w));
  QCOMPARE(w->NumInts, 3);
  QVERIFY(!w->ButtonPlay->isEnabled());
  f.pressNew();
  QVERIFY(w->ButtonPlay->isEnabled());
  QVERIFY(w->NumIntsDirty);
}

void GenerationTest::invalidationClearsAnswersOnlyWhenTouched() {
  WindowFixture f;
  Window1* w = f.w;
  const int firstNote = w->NoteMenu(0)->currentIndex();
  w->SliderRange->setValue(30);
  QCOMPARE(w->NoteMenu(0)->currentIndex(), firstNote);  // untouched: selections kept
  f.pressNew();
  w->NoteMenu(1)->choose(3);
  w->SliderRange->setValue(20);
  QCOMPARE(w->NoteMenu(0)->currentIndex(), 0);  // touched: every shown pop-up cleared
  QCOMPARE(w->NoteMenu(1)->currentIndex(), 0);
  QVERIFY(!w->Dirty);
}

QTEST_MAIN(GenerationTest)
#include "test_generation.moc"
