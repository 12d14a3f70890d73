// Mouse tips: the help tags of the main window, switched by BoxMouse, and the signal that carries the
// switch to an open statistics window.
#include "MainWindowControls.h"
#include "WindowFixture.h"
#include "controls/PictureCanvas.h"
#include "mainwindow/IntBox.h"
#include "mainwindow/IntMenu.h"
#include "mainwindow/NoteBox.h"
#include "mainwindow/NoteLight.h"
#include "mainwindow/NoteMenu.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QToolTip>
#include <QtTest>

#include <memory>

namespace {

// BoxMouse and StaticMouseTips carry this text while tips are off; once tips are on, BoxMouse gets
// a shorter text and StaticMouseTips keeps this one.
const QString kOffText = "When selected, holding the mouse over a control will show its help box (like this one).";

// Every widget of the window that carries a help tag, by its tag.
QStringList taggedWidgets(Window1* w) {
  // Each entry is prefixed with the widget's class name, so a comparison tells which kind of
  // widget carries a text; entries follow findChildren order.
  QStringList tagged;
  for (QWidget* widget : w->findChildren<QWidget*>())
    if (!widget->toolTip().isEmpty()) tagged << widget->metaObject()->className() + QString(": ") + widget->toolTip();
  return tagged;
}

// What the platform shows when the pointer rests at p (content coordinates): it asks the widget on top.
QString tagShownAt(Window1* w, QPoint p) {
  // An earlier tip is hidden first, so a tip still visible from a previous call is not read as the
  // answer.
  QToolTip::hideText();
  // childAt gives the topmost visible child at p; when there is none, the canvas itself is asked.
  QWidget* target = control<PictureCanvas>(w, "content")->childAt(p);
  if (!target) target = control<PictureCanvas>(w, "content");
  const QPoint local = target->mapFrom(control<PictureCanvas>(w, "content"), p);
  QHelpEvent help(QEvent::ToolTip, local, target->mapToGlobal(local));
  QApplication::sendEvent(target, &help);
  // When nothing is shown the result is an empty QString, which the tips-off row compares against.
  return QToolTip::isVisible() ? QToolTip::text() : QString();
}

}  // namespace

// init opens and shows a fresh window for each test function, and cleanup hides any tip and
// destroys it.
class MouseTipsTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();
  void offAtOpeningExceptTheSwitch();
  void onGivesEveryColumnItsTag_data();
  void onGivesEveryColumnItsTag();
  void offAgainLeavesOnlyTheSwitchTexts();
  void switchReachesTheStatisticsWindowOnlyWhileOpen();
  void tagsOfFramesShowBeneathThePointer_data();
  void tagsOfFramesShowBeneathThePointer();

 private:
  std::unique_ptr<WindowFixture> f_;
};

void MouseTipsTest::init() {
  f_ = std::make_unique<WindowFixture>();
  f_->w->show();
  // The window must be exposed before tips can show and before mapToGlobal gives real screen
  // positions.
  QVERIFY(QTest::qWaitForWindowExposed(f_->w));
}

void MouseTipsTest::cleanup() {
  QToolTip::hideText();
  f_.reset();
}

void MouseTipsTest::offAtOpeningExceptTheSwitch() {
  Window1* w = f_->w;
  QVERIFY(!control<QCheckBox>(w, "BoxMouse")->isChecked());
  QCOMPARE(control<QCheckBox>(w, "BoxMouse")->toolTip(), kOffText);
  QCOMPARE(control<QLabel>(w, "StaticMouseTips")->toolTip(), kOffText);
  // With tips off, only the switch and its label carry a tag.
  QCOMPARE(taggedWidgets(w).size(), 2);
}

// Each row names a widget and the exact tag it must carry with tips on and ten columns; an empty
// tag means none.
void MouseTipsTest::onGivesEveryColumnItsTag_data() {
  QTest::addColumn<QString>("object");
  QTest::addColumn<QString>("tag");
  // The texts with double blanks and straight quotes, and the last column of every array.
  QTest::newRow("SliderRange") << "SliderRange"
                               << "Sets the overall potential range of the tone row.  \"Small\" = 2 octaves, "
                                  "\"Large\" = 6 octaves.";
  QTest::newRow("ButtonPlay") << "ButtonPlay"
                              << "Starts/repeats playback of the tone row.  The spacebar will also start (and stop) "
                                 "playback.";
  QTest::newRow("GroupCheat") << "GroupCheat" << "When \"Cheat\" is selected, the intervals are displayed here.";
  QTest::newRow("ImageWell1") << "ImageWell1" << "Displays the score when the \"Check\" button is pressed.";
  QTest::newRow("StaticTest") << "StaticTest" << "Push to switch to Test mode.";
  QTest::newRow("BoxMouse") << "BoxMouse" << "When selected, holding the mouse over a control will show its help box.";
  QTest::newRow("StaticMouseTips keeps the off text") << "StaticMouseTips" << kOffText;
  QTest::newRow("NoteLight(10)") << "NoteLight(10)"
                                 << "A reference to the current note being played.  Click to hear the note.";
  QTest::newRow("IntMenu(9)") << "IntMenu(9)" << "Choose the interval played.";
  QTest::newRow("IntBox(9)") << "IntBox(9)"
                             << "A check mark appears if you have chosen the correct interval (below).  Click to hear "
                                "the interval you have chosen.";
  QTest::newRow("NoteMenu(10)") << "NoteMenu(10)" << "Choose the note played, based on the previous note and interval.";
  QTest::newRow("NoteBox(10)") << "NoteBox(10)"
                               << "A check mark appears if you have chosen the correct note (above), based on your "
                                  "previous note and your chosen interval.";
  QTest::newRow("NoteLight(11) has none") << "NoteLight(11)" << "";
}

// Tips are switched on while only column 0 is shown, then the row is widened, so the later columns
// must receive their tags when they appear.
void MouseTipsTest::onGivesEveryColumnItsTag() {
  QFETCH(QString, object);
  QFETCH(QString, tag);
  Window1* w = f_->w;
  control<QSlider>(w, "SliderInt")->setValue(1);
  control<QCheckBox>(w, "BoxMouse")->click();  // on while only the first column is shown
  control<QSlider>(w, "SliderInt")->setValue(10);
  QCOMPARE(control(w, object)->toolTip(), tag);
}

void MouseTipsTest::offAgainLeavesOnlyTheSwitchTexts() {
  Window1* w = f_->w;
  control<QCheckBox>(w, "BoxMouse")->click();
  // With tips on, more than 40 widgets are tagged.
  QVERIFY(taggedWidgets(w).size() > 40);
  w->MouseTipsMenu_Action();
  QVERIFY(!control<QCheckBox>(w, "BoxMouse")->isChecked());
  // Turning tips off strips every tag but the two off texts, the check box found before the label.
  QCOMPARE(taggedWidgets(w),
           QStringList({QString("QCheckBox: ") + kOffText, QString("QLabel: ") + kOffText}));
}

// statisticsTipsChanged fires only while the statistics window is marked open: the first click
// turns tips on unseen, the next click sends false, the menu sends true, and after closing a click
// sends nothing.
void MouseTipsTest::switchReachesTheStatisticsWindowOnlyWhileOpen() {
  Window1* w = f_->w;
  QSignalSpy statistics(w, &Window1::statisticsTipsChanged);
  control<QCheckBox>(w, "BoxMouse")->click();  // closed: left alone
  QCOMPARE(statistics.count(), 0);
  w->setStatsOpen(true);
  control<QCheckBox>(w, "BoxMouse")->click();
  w->MouseTipsMenu_Action();
  QCOMPARE(statistics.count(), 2);
  QCOMPARE(statistics.at(0).at(0).toBool(), false);
  QCOMPARE(statistics.at(1).at(0).toBool(), true);
  w->setStatsOpen(false);
  control<QCheckBox>(w, "BoxMouse")->click();
  QCOMPARE(statistics.count(), 2);
}

void MouseTipsTest::tagsOfFramesShowBeneathThePointer_data() {
  QTest::addColumn<bool>("tipsOn");
  QTest::addColumn<QPoint>("at");
  QTest::addColumn<QString>("object");
  // Group boxes let the mouse through; texts lie over the score panel and the tempo frame.
  QTest::newRow("between interval boxes") << true << QPoint(61, 24) << "GroupIntSel";
  QTest::newRow("tempo read-out") << true << QPoint(437, 176) << "GroupBPM";
  QTest::newRow("\"Score:\" over the score panel") << true << QPoint(605, 33) << "ImageWell1";
  QTest::newRow("average score frame") << true << QPoint(700, 100) << "GroupAvScore";
  QTest::newRow("a button answers itself") << true << QPoint(90, 122) << "ButtonNew";
  QTest::newRow("tips off") << false << QPoint(437, 176) << "";
}

// setChecked sets the state directly rather than toggling it, so each row gets the tips state it
// names.
void MouseTipsTest::tagsOfFramesShowBeneathThePointer() {
  QFETCH(bool, tipsOn);
  QFETCH(QPoint, at);
  QFETCH(QString, object);
  Window1* w = f_->w;
  control<QCheckBox>(w, "BoxMouse")->setChecked(tipsOn);
  const QString expected = object.isEmpty() ? QString() : control(w, object)->toolTip();
  // The expected tag must be non-empty for named widgets, so a row cannot pass with both sides
  // empty.
  QVERIFY(object.isEmpty() || !expected.isEmpty());
  QCOMPARE(tagShownAt(w, at), expected);
}

// QTEST_MAIN supplies main() for this test class.
QTEST_MAIN(MouseTipsTest)
#include "test_mousetips.moc"
