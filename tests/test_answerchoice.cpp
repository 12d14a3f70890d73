// Choices in the answer row's pop-ups, made through the pop-up list as a user makes them: only a
// choice that changes the selection is an answer.
#include "Answers.h"
#include "MainWindowControls.h"
#include "WindowFixture.h"
#include "engine/Vocabulary.h"
#include "mainwindow/IntBox.h"
#include "mainwindow/IntMenu.h"
#include "mainwindow/NoteMenu.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {

// Opens the pop-up, moves `down` items down from the one shown and takes it with Return.
void pick(AnswerMenu* menu, int down) {
  menu->showPopup();
  QAbstractItemView* list = menu->view();
  for (int i = 0; i < down; ++i) QTest::keyClick(list, Qt::Key_Down);
  QTest::keyClick(list, Qt::Key_Return);
}

}  // namespace

class AnswerChoiceTest : public QObject {
  Q_OBJECT
 private slots:
  void rePickingTheShownItemIsNoAnswer_data();
  void rePickingTheShownItemIsNoAnswer();
  void aChangedChoiceIsAnAnswer();
  void rePickingInTestModeKeepsTheCheckedBoxesShown();
};

void AnswerChoiceTest::rePickingTheShownItemIsNoAnswer_data() {
  QTest::addColumn<bool>("interval");
  QTest::addColumn<int>("column");
  QTest::newRow("\"----\" in an interval pop-up") << true << 0;
  QTest::newRow("\"--\" in a note pop-up") << false << 2;
}

void AnswerChoiceTest::rePickingTheShownItemIsNoAnswer() {
  QFETCH(bool, interval);
  QFETCH(int, column);
  WindowFixture f;
  Window1* w = f.w;
  QVERIFY(f.showActive());
  const int firstNote = noteMenu(w, 0)->currentIndex();
  AnswerMenu* menu = interval ? static_cast<AnswerMenu*>(intMenu(w, column)) : noteMenu(w, column);
  const int shown = menu->currentIndex();
  pick(menu, 0);
  QCOMPARE(menu->currentIndex(), shown);
  QVERIFY(!w->session().Dirty());
  // A settings change then finds the row untouched and keeps the given first note.
  control<QCheckBox>(w, "BoxIntStartC")->click();
  QCOMPARE(noteMenu(w, 0)->currentIndex(), firstNote);
  QVERIFY(noteMenu(w, 0)->currentText() != "--");
}

void AnswerChoiceTest::aChangedChoiceIsAnAnswer() {
  WindowFixture f;
  Window1* w = f.w;
  QVERIFY(f.showActive());
  // Down from "----" to "-m2": judged at once.
  pick(intMenu(w, 0), 1);
  QCOMPARE(intMenu(w, 0)->currentText(), QString("-m2"));
  QVERIFY(w->session().Dirty());
  QCOMPARE(intBox(w, 0)->isChecked(), w->session().row().NOffset[1] == -1);
  control<QCheckBox>(w, "BoxIntStartC")->click();  // the touched row is cleared, first note and all
  QCOMPARE(intMenu(w, 0)->currentIndex(), Vocabulary::kNoIntervalIndex);
  QCOMPARE(noteMenu(w, 0)->currentText(), QString("--"));
}

void AnswerChoiceTest::rePickingInTestModeKeepsTheCheckedBoxesShown() {
  WindowFixture f;
  Window1* w = f.w;
  QVERIFY(f.showActive());
  w->selectRadio(control<QRadioButton>(w, "RadioTest"));
  f.pressNew();
  Answers::rightInterval(w, 0);
  control<QPushButton>(w, "ButtonCheck")->click();
  QVERIFY(intBox(w, 1)->isVisible());
  pick(intMenu(w, 1), 0);  // "----" again
  QVERIFY(intBox(w, 1)->isVisible());
  pick(intMenu(w, 1), 1);  // a real answer hides the unticked boxes again
  QCOMPARE(intBox(w, 1)->isVisible(), intBox(w, 1)->isChecked());
}

QTEST_MAIN(AnswerChoiceTest)
#include "test_answerchoice.moc"
