// The main window without a mouse: the order Tab visits the controls in, answers typed into the
// pop-ups, Return on the focused control, the window's own keys wherever the focus is, and a whole
// exercise driven by key events alone.
#include "MainWindowControls.h"
#include "WindowFixture.h"
#include "controls/AutoButton.h"
#include "controls/InstrumentList.h"
#include "engine/Vocabulary.h"
#include "mainwindow/IntBox.h"
#include "mainwindow/IntMenu.h"
#include "mainwindow/IntSelBox.h"
#include "mainwindow/NoteBox.h"
#include "mainwindow/NoteLight.h"
#include "mainwindow/NoteMenu.h"
#include "mainwindow/ShFlButton.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <QtTest>

namespace {

// Keys go where a user's keys go: to the widget with the focus.
QWidget* focused() { return QApplication::focusWidget(); }
void press(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { QTest::keyClick(focused(), k, modifiers); }
// Types text as a keyboard does: a shifted character between a press and a release of Shift (which
// QTest sends for the Shift modifier), and a character beyond ASCII ("♯") as a key of its own text.
void type(const QString& text) {
  for (const QChar c : text) {
    const bool shifted = c.isUpper() || c == QLatin1Char('#') || c == QLatin1Char('+');
    const Qt::Key key = c.unicode() < 128 ? QTest::asciiToKey(c.toLatin1()) : Qt::Key_unknown;
    QTest::sendKeyEvent(QTest::Click, focused(), key, QString(c), shifted ? Qt::ShiftModifier : Qt::NoModifier);
  }
}

// Presses Tab until `target` has the focus; false if it is not reached within one round.
bool tabTo(QWidget* target) {
  for (int i = 0; i < 120 && focused() != target; ++i) press(Qt::Key_Tab);
  return focused() == target;
}

// Types keys into the focused pop-up; "|" is a pause long enough for the typing to settle.
void typeWithPauses(AnswerMenu* menu, const QString& keys) {
  for (const QChar key : keys) {
    if (key == QLatin1Char('|')) menu->settleTyping();
    else type(key);
  }
}

// A key that ends the typing: "" (none), "Return", "Escape" or "Tab" (the focus leaves).
void finishTyping(const QString& key) {
  static const QMap<QString, Qt::Key> keys = {{"Return", Qt::Key_Return}, {"Escape", Qt::Key_Escape}, {"Tab", Qt::Key_Tab}};
  if (!key.isEmpty()) press(keys.value(key));
}

// Clicks a pop-up open, as a user's mouse does, and closes its list again: with Escape, or with a
// click on the item `item`.
bool clickOpenAndClose(AnswerMenu* menu, const QString& closing, const QString& item = {}) {
  QTest::mouseClick(menu, Qt::LeftButton);
  QAbstractItemView* list = menu->view();
  if (!QTest::qWaitFor([list] { return list->isVisible(); }, 2000)) return false;
  if (closing == "Escape") {
    QTest::keyClick(list, Qt::Key_Escape);
  } else {
    // The list takes no release for this long after it opens, so that the release of the click
    // that opened it chooses nothing.
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    const QRect row = list->visualRect(list->model()->index(menu->findText(item), 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(list->viewport()->width() / 2, row.center().y()));
  }
  return QTest::qWaitFor([list] { return !list->isVisible(); }, 2000);
}

// The interval code and the note name that are right for the window's row.
QString rightInterval(Window1* w, int k) { return Vocabulary::convertInterval(w->session().row().NOffset[k + 1]); }
QString rightNote(Window1* w, int c) {
  return Vocabulary::noteNamesFlat().at(Vocabulary::noteMenuIndex(w->session().row().ActualNote[c + 1]));
}

}  // namespace

class KeyboardAccessTest : public QObject {
  Q_OBJECT
 private slots:
  void tabVisitsTheControlsInReadingOrder();
  void typingChoosesAnItem_data();
  void typingChoosesAnItem();
  void everySpellingNamesItsNoteInEitherSpelling_data();
  void everySpellingNamesItsNoteInEitherSpelling();
  void aPauseBetweenKeysKeepsTheTypedText_data();
  void aPauseBetweenKeysKeepsTheTypedText();
  void textThatNamesNothingChangesNothingAndSaysSo_data();
  void textThatNamesNothingChangesNothingAndSaysSo();
  void typingIntoTheOpenListPicksTheRowReturnTakes();
  void typingIntoTheOpenNoteList_data();
  void typingIntoTheOpenNoteList();
  void aNaturalIsTakenOnceTheTypingSettles();
  void returnOperatesTheFocusedControl_data();
  void returnOperatesTheFocusedControl();
  void returnAfterAClickStillPressesTheDefaultButton_data();
  void returnAfterAClickStillPressesTheDefaultButton();
  void aClickOnAPopUpGivesItTheFocus_data();
  void aClickOnAPopUpGivesItTheFocus();
  void newPutsTheFocusOnTheFirstInterval_data();
  void newPutsTheFocusOnTheFirstInterval();
  void spaceAndNKeepTheirMeaningWhereverTheFocusIs_data();
  void spaceAndNKeepTheirMeaningWhereverTheFocusIs();
  void ctrlReturnHeldInAnIntervalPopUpPressesItsMark_data();
  void ctrlReturnHeldInAnIntervalPopUpPressesItsMark();
  void instrumentListMovesWithTheArrowKeys();
  void wholeExerciseFromTheKeyboard();
};

void KeyboardAccessTest::tabVisitsTheControlsInReadingOrder() {
  WindowFixture f;
  Window1* w = f.w;
  QVERIFY(f.showActive());
  // The window as it opens: Practice mode, four intervals, Play ready. Stop, Check, the Stats button,
  // the hidden columns, the marks and the Show Notes choices are passed over, and the mode is one
  // stop. The answer row reads as written: note 1, interval 1, note 2, interval 2 ...
  std::vector<QWidget*> expected;
  for (int k = 0; k < 12; ++k) expected.push_back(intSelBox(w, k));
  for (const char* name : {"ButtonAll", "ButtonNone", "ButtonNew", "SliderInt", "SliderRange", "ShFlButton1", "BoxIntStartC",
                           "ButtonPlay", "SliderTempo", "SliderRepeat"})
    expected.push_back(control(w, name));
  expected.push_back(noteMenu(w, 0));
  for (int k = 0; k < 4; ++k) expected.insert(expected.end(), {intMenu(w, k), noteMenu(w, k + 1)});
  for (const char* name : {"RadioPractice", "BoxCheat", "BoxShow", "BoxMouse", "AutoButton1", "ListBox1"})
    expected.push_back(control(w, name));

  intSelBox(w, 0)->setFocus(Qt::TabFocusReason);
  for (size_t i = 1; i < expected.size(); ++i) {
    press(Qt::Key_Tab);
    QVERIFY2(focused() == expected[i], qPrintable(QStringLiteral("step %1: %2").arg(i).arg(focused()->accessibleName())));
  }
  press(Qt::Key_Tab);
  QCOMPARE(focused(), expected.front());  // round again
  for (size_t i = expected.size() - 1; i > 0; --i) {
    press(Qt::Key_Backtab);
    QVERIFY2(focused() == expected[i], qPrintable(QStringLiteral("back to step %1").arg(i)));
  }
}

void KeyboardAccessTest::typingChoosesAnItem_data() {
  QTest::addColumn<bool>("interval");
  QTest::addColumn<int>("column");
  QTest::addColumn<QString>("from");  // the item chosen before typing; empty: as the row starts
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("then");
  QTest::addColumn<QString>("shown");
  QTest::newRow("interval code") << true << 0 << "" << "+M3" << "" << "+M3";
  QTest::newRow("case decides: minor") << true << 1 << "" << "+m3" << "" << "+m3";
  QTest::newRow("falling interval") << true << 2 << "" << "-P5" << "" << "-P5";
  QTest::newRow("after a finished code, a new one") << true << 0 << "" << "+M3-P4" << "" << "-P4";
  QTest::newRow("half a code chooses nothing") << true << 0 << "" << "+M" << "" << "----";
  QTest::newRow("half a code, Return: nothing") << true << 0 << "" << "+M" << "Return" << "----";
  QTest::newRow("half a code, Escape") << true << 0 << "" << "+M" << "Escape" << "----";
  QTest::newRow("a stray key keeps half a code") << true << 0 << "" << "+M93" << "" << "+M3";
  QTest::newRow("no interval") << true << 1 << "+P4" << "----" << "" << "----";
  QTest::newRow("name alone: upward from no answer") << true << 1 << "" << "M3" << "" << "+M3";
  QTest::newRow("name alone keeps the direction shown") << true << 1 << "-P5" << "M3" << "" << "-M3";
  QTest::newRow("name alone, upward shown") << true << 1 << "+P5" << "m2" << "" << "+m2";
  QTest::newRow("flat name") << false << 1 << "" << "Bb" << "" << "Bb";
  QTest::newRow("sharp name while flats show") << false << 2 << "" << "F#" << "" << "Gb";
  QTest::newRow("letter case of a note") << false << 3 << "" << "eb" << "" << "Eb";
  QTest::newRow("natural waits: it may go on to a flat") << false << 1 << "" << "B" << "" << "--";
  QTest::newRow("natural, Return") << false << 1 << "" << "B" << "Return" << "B";
  QTest::newRow("natural, the focus leaves") << false << 1 << "" << "B" << "Tab" << "B";
  QTest::newRow("natural, Escape") << false << 1 << "" << "B" << "Escape" << "--";
  QTest::newRow("natural, then its flat") << false << 1 << "" << "Bb" << "" << "Bb";
  QTest::newRow("two names in a row") << false << 1 << "" << "CG#" << "" << "Ab";
  QTest::newRow("a letter ends the natural before it") << false << 1 << "" << "CG" << "Return" << "G";
  QTest::newRow("a stray key keeps the natural") << false << 1 << "" << "Bx" << "Return" << "B";
  QTest::newRow("no note") << false << 2 << "D" << "--" << "" << "--";
}

void KeyboardAccessTest::typingChoosesAnItem() {
  QFETCH(bool, interval);
  QFETCH(int, column);
  QFETCH(QString, from);
  QFETCH(QString, typed);
  QFETCH(QString, then);
  QFETCH(QString, shown);
  WindowFixture f;
  Window1* w = f.w;
  QVERIFY(f.showActive());
  AnswerMenu* menu = interval ? static_cast<AnswerMenu*>(intMenu(w, column)) : noteMenu(w, column);
  if (!from.isEmpty()) menu->setCurrentText(from);
  QVERIFY(tabTo(menu));
  const QString before = menu->currentText();
  type(typed);
  finishTyping(then);
  QCOMPARE(menu->currentText(), shown);
  QCOMPARE(w->session().Dirty(), shown != before);  // a typed choice is an answer, judged as a chosen one is
  QVERIFY(!control<QTimer>(w, "TRowTimer")->isActive());      // a Return that ends the typing presses no default button
}

void KeyboardAccessTest::everySpellingNamesItsNoteInEitherSpelling_data() {
  QTest::addColumn<bool>("sharps");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("flatName");  // the pitch it names
  const QString sharp(QChar(0x266F));
  const QString flat(QChar(0x266D));
  const QList<std::pair<QString, QString>> spellings = {
      {"Gb", "Gb"},        {"F#", "Gb"},        {"G" + flat, "Gb"}, {"F" + sharp, "Gb"}, {"gb", "Gb"},
      {"Eb", "Eb"},        {"D#", "Eb"},        {"Ab", "Ab"},       {"g#", "Ab"},        {"A#", "Bb"},
      {"bB", "Bb"},        {"Db", "Db"},        {"C" + sharp, "Db"}, {"E#", "F"},        {"B#", "C"},
      {"Fb", "E"},         {"Cb", "B"},         {"e" + sharp, "F"}, {"C" + flat, "B"},   {"d", "D"},
      {"A", "A"},          {"G", "G"}};
  for (const bool sharps : {false, true})
    for (const auto& [typed, flatName] : spellings)
      QTest::addRow("%s, %s shown", qPrintable(typed), sharps ? "sharps" : "flats") << sharps << typed << flatName;
}

void KeyboardAccessTest::everySpellingNamesItsNoteInEitherSpelling() {
  QFETCH(bool, sharps);
  QFETCH(QString, typed);
  QFETCH(QString, flatName);
  WindowFixture f;
  Window1* w = f.w;
  QVERIFY(f.showActive());
  control<ShFlButton>(w, "ShFlButton1")->choose(sharps ? ShFlButton::Half::Sharps : ShFlButton::Half::Flats);
  NoteMenu* menu = noteMenu(w, 2);
  QVERIFY(tabTo(menu));
  type(typed);
  if (typed.size() == 1) press(Qt::Key_Return);  // a natural alone waits for more
  const int index = Vocabulary::noteNamesFlat().indexOf(flatName);
  QCOMPARE(menu->currentIndex(), index);
  QCOMPARE(menu->currentText(), (sharps ? Vocabulary::noteNamesSharp() : Vocabulary::noteNamesFlat()).at(index));
}

void KeyboardAccessTest::aPauseBetweenKeysKeepsTheTypedText_data() {
  QTest::addColumn<bool>("interval");
  QTest::addColumn<QString>("typed");  // "|": a pause in which the typing settles
  QTest::addColumn<QStringList>("choices");
  QTest::newRow("G, pause, b") << false << "G|b" << QStringList{"G", "Gb"};
  QTest::newRow("E, pause, b") << false << "E|b" << QStringList{"E", "Eb"};
  QTest::newRow("A, pause, b") << false << "A|b" << QStringList{"A", "Ab"};
  QTest::newRow("F, pause, sharp") << false << "F|#" << QStringList{"F", "Gb"};
  QTest::newRow("G and b without a settle") << false << "Gb" << QStringList{"Gb"};
  QTest::newRow("a pause before a new note") << false << "G|C|" << QStringList{"G", "C"};
  QTest::newRow("an interval key by key") << true << "+|M|3" << QStringList{"+M3"};
  QTest::newRow("a pause within no interval") << true << "+M3|--|--" << QStringList{"+M3", "----"};
}

void KeyboardAccessTest::aPauseBetweenKeysKeepsTheTypedText() {
  QFETCH(bool, interval);
  QFETCH(QString, typed);
  QFETCH(QStringList, choices);
  WindowFixture f;
  Window1* w = f.w;
  QVERIFY(f.showActive());
  AnswerMenu* menu = interval ? static_cast<AnswerMenu*>(intMenu(w, 1)) : noteMenu(w, 1);
  QStringList chosen;
  connect(menu, &QComboBox::currentIndexChanged, this, [&chosen, menu] { chosen << menu->currentText(); });
  QVERIFY(tabTo(menu));
  typeWithPauses(menu, typed);
  QCOMPARE(chosen, choices);  // never a note typed by no one on the way
}

void KeyboardAccessTest::textThatNamesNothingChangesNothingAndSaysSo_data() {
  QTest::addColumn<bool>("interval");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("refused");  // the text said to name nothing
  QTest::addColumn<QString>("then");
  QTest::addColumn<QString>("shown");  // after `then`
  QTest::newRow("no such letter") << false << "H" << "H" << "" << "--";
  QTest::newRow("a sign alone") << false << "#" << "#" << "" << "--";
  QTest::newRow("a stray key after a natural") << false << "Bx" << "Bx" << "" << "--";
  QTest::newRow("half of no note, Return") << false << "-" << "-" << "Return" << "--";
  QTest::newRow("no such size") << true << "+M9" << "+M9" << "" << "----";
  QTest::newRow("no such quality") << true << "+X" << "+X" << "" << "----";
  QTest::newRow("half a code, Return") << true << "+M" << "+M" << "Return" << "----";
}

void KeyboardAccessTest::textThatNamesNothingChangesNothingAndSaysSo() {
  QFETCH(bool, interval);
  QFETCH(QString, typed);
  QFETCH(QString, refused);
  QFETCH(QString, then);
  QFETCH(QString, shown);
  WindowFixture f;
  Window1* w = f.w;
  QVERIFY(f.showActive());
  AnswerMenu* menu = interval ? static_cast<AnswerMenu*>(intMenu(w, 1)) : noteMenu(w, 1);
  const QString ownDescription = menu->accessibleDescription();
  QVERIFY(tabTo(menu));
  type(typed);
  finishTyping(then);
  QCOMPARE(menu->currentText(), shown);
  const QString said = QStringLiteral("\u201C%1\u201D names no %2").arg(refused, interval ? "interval" : "note");
  QCOMPARE(menu->accessibleDescription(), said);
  // An answer typed next is taken, and the pop-up says what it always says.
  type(interval ? "-P4" : "Db");
  QCOMPARE(menu->currentText(), QString(interval ? "-P4" : "Db"));
  QCOMPARE(menu->accessibleDescription(), ownDescription);
}

void KeyboardAccessTest::typingIntoTheOpenListPicksTheRowReturnTakes() {
  WindowFixture f;
  Window1* w = f.w;
  QVERIFY(f.showActive());
  const QString right = rightInterval(w, 1);
  QVERIFY(tabTo(intMenu(w, 1)));
  press(Qt::Key_Down, Qt::AltModifier);
  QAbstractItemView* list = intMenu(w, 1)->view();
  QTRY_VERIFY_WITH_TIMEOUT(list->isVisible(), 2000);
  QTest::keyClicks(list, right);
  QCOMPARE(intMenu(w, 1)->currentText(), QStringLiteral("----"));  // nothing chosen before Return
  QTest::keyClick(list, Qt::Key_Return);
  QCOMPARE(intMenu(w, 1)->currentText(), right);
  QVERIFY(intBox(w, 1)->isChecked());
}

void KeyboardAccessTest::typingIntoTheOpenNoteList_data() {
  QTest::addColumn<QString>("typed");  // "|": a pause
  QTest::addColumn<QString>("shown");  // after Return
  QTest::newRow("flat after a pause") << "G|b" << "Gb";
  QTest::newRow("natural") << "B" << "B";
  QTest::newRow("its flat") << "Bb" << "Bb";
  QTest::newRow("a sharp on E") << "E#" << "F";
  QTest::newRow("nothing named") << "x" << "--";
}

void KeyboardAccessTest::typingIntoTheOpenNoteList() {
  QFETCH(QString, typed);
  QFETCH(QString, shown);
  WindowFixture f;
  Window1* w = f.w;
  QVERIFY(f.showActive());
  NoteMenu* menu = noteMenu(w, 1);
  QVERIFY(tabTo(menu));
  press(Qt::Key_Down, Qt::AltModifier);
  QAbstractItemView* list = menu->view();
  QTRY_VERIFY_WITH_TIMEOUT(list->isVisible(), 2000);
  typeWithPauses(menu, typed);
  QCOMPARE(menu->currentText(), QStringLiteral("--"));  // nothing chosen before Return
  QTest::keyClick(list, Qt::Key_Return);
  QCOMPARE(menu->currentText(), shown);
}

void KeyboardAccessTest::aNaturalIsTakenOnceTheTypingSettles() {
  WindowFixture f;
  Window1* w = f.w;
  QVERIFY(f.showActive());
  NoteMenu* menu = noteMenu(w, 1);
  auto* settle = menu->findChild<QTimer*>(QStringLiteral("typingSettle"));
  QVERIFY(settle);
  settle->setInterval(0);  // the pause, without waiting for it
  QVERIFY(tabTo(menu));
  type("B");
  QCOMPARE(menu->currentText(), QStringLiteral("--"));  // it may still go on to "Bb"
  QTRY_COMPARE_WITH_TIMEOUT(menu->currentText(), QStringLiteral("B"), 2000);
  QVERIFY(w->session().Dirty());
  type("b");  // after the settle a further key still goes on with it
  QCOMPARE(menu->currentText(), QStringLiteral("Bb"));
}

void KeyboardAccessTest::returnOperatesTheFocusedControl_data() {
  QTest::addColumn<QString>("name");
  QTest::newRow("interval box") << "IntSelBox";
  QTest::newRow("check box") << "BoxCheat";
  QTest::newRow("radio button") << "ButtonNone";
  QTest::newRow("push button") << "ButtonNew";
  QTest::newRow("sharp/flat switch") << "ShFlButton1";
  QTest::newRow("picture button") << "AutoButton1";
}

void KeyboardAccessTest::returnOperatesTheFocusedControl() {
  QFETCH(QString, name);
  WindowFixture f;
  Window1* w = f.w;
  QVERIFY(f.showActive());
  int rowsMade = 0;
  w->setClock([&rowsMade] {
    ++rowsMade;
    return QDateTime::currentDateTime();
  });
  int instructions = 0;
  connect(w, &Window1::instructionsRequested, this, [&instructions] { ++instructions; });
  const QMap<QString, QWidget*> controls = {
      {"IntSelBox", intSelBox(w, 3)},  {"BoxCheat", control(w, "BoxCheat")},       {"ButtonNone", control(w, "ButtonNone")},
      {"ButtonNew", control(w, "ButtonNew")}, {"ShFlButton1", control(w, "ShFlButton1")}, {"AutoButton1", control(w, "AutoButton1")}};
  QVERIFY(tabTo(controls[name]));
  QTest::keyClick(focused(), Qt::Key_Return);

  if (name == "IntSelBox") {
    QVERIFY(!intSelBox(w, 3)->isChecked());
    QVERIFY(!control<QRadioButton>(w, "ButtonAll")->isChecked());  // as a click: All no longer says what is ticked
  } else if (name == "BoxCheat") {
    QVERIFY(control<QCheckBox>(w, "BoxCheat")->isChecked());
  } else if (name == "ButtonNone") {
    QVERIFY(control<QRadioButton>(w, "ButtonNone")->isChecked());
    QVERIFY(!intSelBox(w, 0)->isChecked());
  } else if (name == "ButtonNew") {
    QCOMPARE(rowsMade, 1);
  } else if (name == "ShFlButton1") {
    QCOMPARE(control<ShFlButton>(w, "ShFlButton1")->State(), 1);
    QCOMPARE(noteMenu(w, 0)->itemText(1), QStringLiteral("G#"));
  } else if (name == "AutoButton1") {
    QCOMPARE(instructions, 1);
  }
  if (name != "ButtonNew") QCOMPARE(rowsMade, 0);  // the default button was not pressed as well
}

void KeyboardAccessTest::returnAfterAClickStillPressesTheDefaultButton_data() {
  QTest::addColumn<QString>("clicked");
  QTest::newRow("check box") << "BoxCheat";
  QTest::newRow("answer pop-up, an item chosen") << "IntMenu";
}

void KeyboardAccessTest::returnAfterAClickStillPressesTheDefaultButton() {
  QFETCH(QString, clicked);
  WindowFixture f;
  Window1* w = f.w;
  QVERIFY(f.showActive());
  auto* cheat = control<QCheckBox>(w, "BoxCheat");
  if (clicked == "BoxCheat") {
    QTest::mouseClick(cheat, Qt::LeftButton, {}, QPoint(8, cheat->height() / 2));
    QVERIFY(cheat->isChecked());
    QVERIFY(focused() != cheat);  // a click gives a box no keyboard focus
  } else {
    QVERIFY(clickOpenAndClose(intMenu(w, 1), "item", "-m2"));
    QCOMPARE(intMenu(w, 1)->currentText(), QStringLiteral("-m2"));
    QCOMPARE(focused(), intMenu(w, 1));  // the pop-up has the focus, and leaves Return to the window
  }
  QTest::keyClick(focused() ? focused() : w, Qt::Key_Return);
  QCOMPARE(cheat->isChecked(), clicked == "BoxCheat");
  QVERIFY(control<QTimer>(w, "TRowTimer")->isActive());  // Return pressed Play, the default button
  control<QPushButton>(w, "ButtonStop")->click();
}

void KeyboardAccessTest::aClickOnAPopUpGivesItTheFocus_data() {
  QTest::addColumn<QString>("closing");  // how the clicked pop-up's list closes
  QTest::addColumn<bool>("interval");    // which kind of pop-up is clicked
  QTest::addColumn<QString>("typed");    // then typed
  QTest::newRow("interval, list closed with Escape") << "Escape" << true << "+P5";
  QTest::newRow("interval, an item chosen") << "item" << true << "+P5";
  QTest::newRow("note, list closed with Escape") << "Escape" << false << "Db";
  QTest::newRow("note, an item chosen") << "item" << false << "Db";
}

void KeyboardAccessTest::aClickOnAPopUpGivesItTheFocus() {
  QFETCH(QString, closing);
  QFETCH(bool, interval);
  QFETCH(QString, typed);
  WindowFixture f;
  Window1* w = f.w;
  QVERIFY(f.showActive());
  // The keyboard was last in the fourth interval, halfway through a note's name.
  QVERIFY(tabTo(intMenu(w, 3)));
  type("B");
  AnswerMenu* clicked = interval ? static_cast<AnswerMenu*>(intMenu(w, 0)) : noteMenu(w, 2);
  QVERIFY(clickOpenAndClose(clicked, closing, interval ? "-m2" : "E"));
  QCOMPARE(focused(), clicked);
  type(typed);
  QCOMPARE(clicked->currentText(), typed);
  QCOMPARE(intMenu(w, 3)->currentText(), QStringLiteral("----"));  // the click ended the text typed there
}

void KeyboardAccessTest::newPutsTheFocusOnTheFirstInterval_data() {
  QTest::addColumn<QString>("how");
  QTest::newRow("N key, from a pop-up") << "N";
  QTest::newRow("New clicked") << "click";
  QTest::newRow("Return on New") << "Return";
}

void KeyboardAccessTest::newPutsTheFocusOnTheFirstInterval() {
  QFETCH(QString, how);
  WindowFixture f;
  Window1* w = f.w;
  QVERIFY(f.showActive());
  const QList<int> firstRow(w->session().row().ActualNote.begin(), w->session().row().ActualNote.end());
  auto* newButton = control<QPushButton>(w, "ButtonNew");
  if (how == "N") {
    QVERIFY(tabTo(noteMenu(w, 3)));
    press(Qt::Key_N);
  } else if (how == "click") {
    QTest::mouseClick(newButton, Qt::LeftButton);
  } else {
    QVERIFY(tabTo(newButton));
    press(Qt::Key_Return);
  }
  QVERIFY(QList<int>(w->session().row().ActualNote.begin(), w->session().row().ActualNote.end()) != firstRow);
  QCOMPARE(focused(), intMenu(w, 0));
  type("+P5");
  QCOMPARE(intMenu(w, 0)->currentText(), QStringLiteral("+P5"));
}

void KeyboardAccessTest::spaceAndNKeepTheirMeaningWhereverTheFocusIs_data() {
  QTest::addColumn<QString>("name");
  QTest::newRow("answer pop-up") << "IntMenu";
  QTest::newRow("note pop-up") << "NoteMenu";
  QTest::newRow("slider") << "SliderTempo";
  QTest::newRow("instrument list") << "ListBox1";
  QTest::newRow("check box") << "BoxCheat";
  QTest::newRow("push button") << "ButtonNew";
}

void KeyboardAccessTest::spaceAndNKeepTheirMeaningWhereverTheFocusIs() {
  QFETCH(QString, name);
  WindowFixture f;
  Window1* w = f.w;
  QVERIFY(f.showActive());
  const QMap<QString, QWidget*> controls = {{"IntMenu", intMenu(w, 0)},     {"NoteMenu", noteMenu(w, 1)},
                                            {"SliderTempo", control(w, "SliderTempo")}, {"ListBox1", control(w, "ListBox1")},
                                            {"BoxCheat", control(w, "BoxCheat")},       {"ButtonNew", control(w, "ButtonNew")}};
  QVERIFY(tabTo(controls[name]));
  const QString menuText = intMenu(w, 0)->currentText();
  const int tempo = control<QSlider>(w, "SliderTempo")->value();
  const bool cheat = control<QCheckBox>(w, "BoxCheat")->isChecked();
  const int instrument = w->property("Highlight").toInt();

  press(Qt::Key_Space);
  QVERIFY(control<QTimer>(w, "TRowTimer")->isActive());  // Play
  press(Qt::Key_Space);
  QVERIFY(!control<QTimer>(w, "TRowTimer")->isActive());  // Stop
  const QList<int> firstRow(w->session().row().ActualNote.begin(), w->session().row().ActualNote.end());
  press(Qt::Key_N);
  QVERIFY(QList<int>(w->session().row().ActualNote.begin(), w->session().row().ActualNote.end()) != firstRow);  // New
  QCOMPARE(focused(), intMenu(w, 0));  // New brings the focus to the first answer
  // The focused control took neither key for itself.
  QCOMPARE(intMenu(w, 0)->currentText(), menuText);
  QCOMPARE(control<QSlider>(w, "SliderTempo")->value(), tempo);
  QCOMPARE(control<QCheckBox>(w, "BoxCheat")->isChecked(), cheat);
  QCOMPARE(w->property("Highlight").toInt(), instrument);
}

void KeyboardAccessTest::ctrlReturnHeldInAnIntervalPopUpPressesItsMark_data() {
  QTest::addColumn<QString>("mode");
  QTest::addColumn<QString>("ending");  // how the press ends
  QTest::newRow("Return let go") << "Practice" << "Return";
  QTest::newRow("Ctrl let go first") << "Practice" << "Ctrl first";
  QTest::newRow("the focus moves on with Tab") << "Practice" << "Tab";
  QTest::newRow("Test mode: no aid, and no default button") << "Test" << "Return";
}

void KeyboardAccessTest::ctrlReturnHeldInAnIntervalPopUpPressesItsMark() {
  QFETCH(QString, mode);
  QFETCH(QString, ending);
  WindowFixture f;
  Window1* w = f.w;
  QVERIFY(f.showActive());
  if (mode == "Test") {
    w->selectRadio(control<QRadioButton>(w, "RadioTest"));
    control<QPushButton>(w, "ButtonNew")->click();
  }
  // The mark plays where the interval chosen above it leads: the row's next note.
  intMenu(w, 1)->choose(12 - w->session().row().NOffset[2]);
  QVERIFY(tabTo(intMenu(w, 1)));
  f.player->clear();
  QTest::keyPress(focused(), Qt::Key_Return, Qt::ControlModifier);
  QTest::keyPress(focused(), Qt::Key_Return, Qt::ControlModifier, 0);  // a second press: nothing more
  const QList<int> held = mode == "Practice" ? QList<int>{w->session().row().ActualNote[3]} : QList<int>{};
  QCOMPARE(f.player->sounding(), held);
  QCOMPARE(f.player->calls.size(), held.size());
  if (ending == "Tab") press(Qt::Key_Tab);  // Return still held: its release will reach the next pop-up
  QCOMPARE(f.player->sounding(), ending == "Tab" ? QList<int>{} : held);
  QTest::keyRelease(focused(), Qt::Key_Return, ending == "Ctrl first" ? Qt::NoModifier : Qt::ControlModifier);
  QVERIFY(f.player->sounding().isEmpty());
  QCOMPARE(intMenu(w, 1)->currentText(), Vocabulary::convertInterval(w->session().row().NOffset[2]));  // the answer stays
  QVERIFY(!control<QTimer>(w, "TRowTimer")->isActive());  // the default button was not pressed
}

void KeyboardAccessTest::instrumentListMovesWithTheArrowKeys() {
  WindowFixture f;
  Window1* w = f.w;
  QVERIFY(f.showActive());
  QList<int> programs;
  auto* instruments = control<InstrumentList>(w, "ListBox1");
  connect(instruments, &InstrumentList::instrumentChanged, this, [&programs](int p) { programs << p; });
  QVERIFY(tabTo(instruments));
  press(Qt::Key_Down);
  press(Qt::Key_Down);
  press(Qt::Key_Up);
  press(Qt::Key_Up);
  press(Qt::Key_Up);  // already at the first row: nothing changes
  press(Qt::Key_End);
  QCOMPARE(programs, (QList<int>{2, 3, 2, 1, 128}));
  QCOMPARE(w->property("Highlight").toInt(), 127);
  QCOMPARE(control<InstrumentList>(w, "ListBox1")->scrollPosition() + 8 > 127, true);  // the highlighted row is in view
}

void KeyboardAccessTest::wholeExerciseFromTheKeyboard() {
  WindowFixture f;
  Window1* w = f.w;
  QVERIFY(f.showActive());
  // Test mode: Tab to the mode and the arrow to Test; the mode change asks for a new row.
  QVERIFY(tabTo(control<QRadioButton>(w, "RadioPractice")));
  press(Qt::Key_Down);
  QVERIFY(control<QRadioButton>(w, "RadioTest")->isChecked());
  press(Qt::Key_N);
  QVERIFY(control<QPushButton>(w, "ButtonPlay")->isEnabled());
  press(Qt::Key_Space);
  QVERIFY(f.finish());
  QVERIFY(!control<QTimer>(w, "TRowTimer")->isActive());

  for (int c = 0; c < w->session().NumInts(); ++c) {
    QVERIFY(tabTo(intMenu(w, c)));
    type(rightInterval(w, c));
    QVERIFY(tabTo(noteMenu(w, c + 1)));
    type(rightNote(w, c + 1));
  }
  QVERIFY(tabTo(control<QPushButton>(w, "ButtonCheck")));
  press(Qt::Key_Return);
  QCOMPARE(control<QLabel>(w, "StaticScore")->text(), QStringLiteral("100%"));
  QCOMPARE(w->session().results().Counter1(), 1);
}

QTEST_MAIN(KeyboardAccessTest)
#include "test_keyboard_access.moc"
