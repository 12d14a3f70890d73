// What a screen reader learns through Qt's accessibility interface: a name for each kind of control,
// descriptions where they help, the picture buttons and keys as buttons it can press, the read-outs
// with their values, and the marks' state after a check.
#include "Answers.h"
#include "MainWindowControls.h"
#include "WindowFixture.h"
#include "controls/AutoButton.h"
#include "controls/InstrumentList.h"
#include "controls/PictureCanvas.h"
#include "mainwindow/IntBox.h"
#include "mainwindow/IntMenu.h"
#include "mainwindow/IntSelBox.h"
#include "mainwindow/NoteBox.h"
#include "mainwindow/NoteLight.h"
#include "mainwindow/NoteMenu.h"
#include "mainwindow/ShFlButton.h"
#include "engine/Vocabulary.h"
#include "mainwindow/key.h"
#include "stats/GraphCanvas.h"
#include "stats/GraphWindow.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QtTest>

#include <memory>

namespace {
QAccessibleInterface* accessible(QWidget* control) { return QAccessible::queryAccessibleInterface(control); }
QString nameOf(QWidget* control) { return accessible(control)->text(QAccessible::Name); }
bool press(QWidget* control) {
  QAccessibleActionInterface* actions = accessible(control)->actionInterface();
  if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::pressAction())) return false;
  actions->doAction(QAccessibleActionInterface::pressAction());
  return true;
}
}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { f_ = std::make_unique<WindowFixture>(); }
  void cleanupTestCase() { f_.reset(); }
  void everyKindOfControlHasAName_data();
  void everyKindOfControlHasAName();
  void popUpItemsAreReadInWords();
  void picturesAndKeysArePressable();
  void marksAndReadoutsAfterACheck();
  void aMarkStaysWhatTheProgramSet_data();
  void aMarkStaysWhatTheProgramSet();
  void statisticsControlsHaveNames();

 private:
  std::unique_ptr<WindowFixture> f_;
};

void AccessibilityTest::everyKindOfControlHasAName_data() {
  QTest::addColumn<QString>("object");
  QTest::addColumn<int>("role");
  QTest::addColumn<QString>("name");
  QTest::addColumn<bool>("described");
  QTest::newRow("interval size box") << "IntSelBox(6)" << int(QAccessible::CheckBox) << "P5" << true;
  QTest::newRow("slider") << "SliderInt" << int(QAccessible::Slider) << "Number of Intervals" << false;
  QTest::newRow("box with its caption beside it") << "BoxIntStartC" << int(QAccessible::CheckBox) << "Start on C" << true;
  QTest::newRow("sharp/flat switch") << "ShFlButton1" << int(QAccessible::Button) << "Enharmonics" << true;
  QTest::newRow("interval pop-up") << "IntMenu(2)" << int(QAccessible::ComboBox) << "Interval 3, no interval" << false;
  QTest::newRow("note pop-up") << "NoteMenu(1)" << int(QAccessible::ComboBox) << "Note 2, no note" << false;
  QTest::newRow("given note's pop-up") << "NoteMenu(0)" << int(QAccessible::ComboBox) << "Note 1, %given" << true;
  QTest::newRow("interval mark") << "IntBox(2)" << int(QAccessible::CheckBox) << "Interval 3 mark" << true;
  QTest::newRow("note mark") << "NoteBox(1)" << int(QAccessible::CheckBox) << "Note 2 mark" << true;
  QTest::newRow("note light") << "NoteLight(1)" << int(QAccessible::RadioButton) << "Note 2 light" << true;
  QTest::newRow("caption-less radio button") << "RadioTest" << int(QAccessible::RadioButton) << "Test" << true;
  QTest::newRow("help picture button") << "AutoButton1" << int(QAccessible::Button) << "Instructions" << true;
  QTest::newRow("key, white") << "key(36)" << int(QAccessible::Button) << "C4" << false;
  QTest::newRow("key, black") << "key(37)" << int(QAccessible::Button) << "C sharp 4" << false;
  QTest::newRow("keyboard picture") << "Canvas2" << int(QAccessible::Client) << "Keyboard" << true;
  QTest::newRow("tempo read-out") << "StaticText1" << int(QAccessible::StaticText) << "Beats per minute: 60" << false;
  QTest::newRow("score read-out") << "StaticScore" << int(QAccessible::StaticText) << "Score: ---%" << false;
  QTest::newRow("empty read-out") << "StaticAvScore" << int(QAccessible::StaticText) << "Average Score" << false;
  QTest::newRow("instrument list") << "ListBox1" << int(QAccessible::List) << "Instrument" << true;
}

void AccessibilityTest::everyKindOfControlHasAName() {
  QFETCH(QString, object);
  QFETCH(int, role);
  QFETCH(QString, name);
  QFETCH(bool, described);
  Window1* w = f_->w;
  QAccessibleInterface* face = accessible(control(w, object));
  QVERIFY(face);
  QCOMPARE(int(face->role()), role);
  // The first note is given, by the row.
  name.replace(QStringLiteral("%given"), Vocabulary::spokenNoteName(noteMenu(w, 0)->currentText()));
  QCOMPARE(face->text(QAccessible::Name), name);
  QCOMPARE(!face->text(QAccessible::Description).isEmpty(), described);
}

void AccessibilityTest::popUpItemsAreReadInWords() {
  Window1* w = f_->w;
  const auto spoken = [](QComboBox* menu, const QString& text) {
    return menu->itemData(menu->findText(text), Qt::AccessibleTextRole).toString();
  };
  QCOMPARE(spoken(intMenu(w, 0), "+M3"), QStringLiteral("up major third"));
  QCOMPARE(spoken(intMenu(w, 0), "-P8"), QStringLiteral("down octave"));
  QCOMPARE(spoken(intMenu(w, 0), "----"), QStringLiteral("no interval"));
  QCOMPARE(spoken(noteMenu(w, 1), "Bb"), QStringLiteral("B flat"));
  // The pop-up's value is the item shown, in words.
  intMenu(w, 0)->setCurrentIndex(intMenu(w, 0)->findText("-P5"));
  QCOMPARE(accessible(intMenu(w, 0))->text(QAccessible::Value), QStringLiteral("down perfect fifth"));
  QCOMPARE(nameOf(intMenu(w, 0)), QStringLiteral("Interval 1, down perfect fifth"));
  // Switched to sharps, the items are renamed and read anew.
  control<ShFlButton>(w, "ShFlButton1")->choose(ShFlButton::Half::Sharps);
  QCOMPARE(spoken(noteMenu(w, 1), "F#"), QStringLiteral("F sharp"));
  QCOMPARE(control<ShFlButton>(w, "ShFlButton1")->accessibleDescription(), QStringLiteral("Note names with sharps"));
  control<ShFlButton>(w, "ShFlButton1")->choose(ShFlButton::Half::Flats);
  QCOMPARE(spoken(noteMenu(w, 1), "Gb"), QStringLiteral("G flat"));
}

void AccessibilityTest::picturesAndKeysArePressable() {
  Window1* w = f_->w;
  int instructions = 0;
  const auto connection = connect(w, &Window1::instructionsRequested, this, [&instructions] { ++instructions; });
  QVERIFY(press(control<AutoButton>(w, "AutoButton1")));
  QCOMPARE(instructions, 1);
  disconnect(connection);

  QVERIFY(press(control<ShFlButton>(w, "ShFlButton1")));
  QCOMPARE(control<ShFlButton>(w, "ShFlButton1")->State(), 1);
  QVERIFY(press(control<ShFlButton>(w, "ShFlButton1")));
  QCOMPARE(control<ShFlButton>(w, "ShFlButton1")->State(), 0);

  // A key pressed by the screen reader sounds its note, then stops it.
  f_->player->clear();
  QVERIFY(press(keyboardKey(w, 36)));
  QCOMPARE(f_->player->sounding(), QList<int>{60});
  QTRY_VERIFY_WITH_TIMEOUT(f_->player->sounding().isEmpty(), 3000);
}

void AccessibilityTest::marksAndReadoutsAfterACheck() {
  Window1* w = f_->w;  // one main window at a time: a second fixture would replace it
  QVERIFY(f_->showActive());
  w->selectRadio(control<QRadioButton>(w, "RadioTest"));
  control<QPushButton>(w, "ButtonNew")->click();
  Answers::rightInterval(w, 0);  // right
  intMenu(w, 1)->choose(intMenu(w, 1)->findText(Vocabulary::convertInterval(w->session().row().NOffset[2] == 12 ? 11 : 12)));  // wrong
  control<QPushButton>(w, "ButtonCheck")->click();
  QVERIFY(accessible(intBox(w, 0))->state().checked);
  QVERIFY(!accessible(intBox(w, 1))->state().checked);
  QVERIFY(!accessible(intBox(w, 1))->state().invisible);  // shown after the check, unticked: wrong
  QVERIFY(nameOf(control<QLabel>(w, "StaticScore")).startsWith(QStringLiteral("Score: ")));
  QVERIFY(nameOf(control<QLabel>(w, "StaticScore")).endsWith(QStringLiteral("%")));
  QVERIFY(nameOf(control<QLabel>(w, "StaticScore")) != QStringLiteral("Score: ---%"));
  auto* averageScore = control<QLabel>(w, "StaticAvScore");
  QCOMPARE(nameOf(averageScore), QStringLiteral("Average Score: ") + averageScore->text());
  w->selectRadio(control<QRadioButton>(w, "RadioPractice"));
}

void AccessibilityTest::aMarkStaysWhatTheProgramSet_data() {
  QTest::addColumn<QString>("mark");
  QTest::addColumn<bool>("ticked");
  QTest::newRow("interval mark, unticked") << "IntBox(0)" << false;
  QTest::newRow("interval mark, ticked") << "IntBox(0)" << true;
  QTest::newRow("note mark, unticked") << "NoteBox(1)" << false;
}

void AccessibilityTest::aMarkStaysWhatTheProgramSet() {
  // A screen reader reads the marks and may offer to operate them, as it does any tick box: no
  // action of its own turns a wrong answer into a right one.
  QFETCH(QString, mark);
  QFETCH(bool, ticked);
  auto* box = control<QCheckBox>(f_->w, mark);
  box->setChecked(ticked);
  QAccessibleInterface* face = accessible(box);
  QCOMPARE(bool(face->state().checked), ticked);
  if (QAccessibleActionInterface* actions = face->actionInterface())
    for (const QString& action : actions->actionNames()) actions->doAction(action);
  QCOMPARE(box->isChecked(), ticked);
  QCOMPARE(bool(face->state().checked), ticked);
  f_->player->clear();
}

void AccessibilityTest::statisticsControlsHaveNames() {
  Window1* w = f_->w;
  GraphWindow* stats = GraphWindow::instance(w->statisticsSeries());
  QCOMPARE(nameOf(control<::GraphCanvas>(stats, "GraphCanvas(0)")), QStringLiteral("Scores graph"));
  QCOMPARE(nameOf(control<QRadioButton>(stats, "RadioGridSize(4)")), QStringLiteral("Grid off"));
  QCOMPARE(nameOf(control<QCheckBox>(stats, "CheckMouse")), QStringLiteral("Mouse #s"));
  QCOMPARE(nameOf(control(stats, "AutoButton1")), QStringLiteral("Instructions"));
  QCOMPARE(int(accessible(control(stats, "AutoButton1"))->role()), int(QAccessible::Button));
  stats->close();
}

QTEST_MAIN(AccessibilityTest)
#include "test_accessibility.moc"
