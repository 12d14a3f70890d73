// Notes held by a press on a key, a note light or an interval mark: each ends at its release, and
// every one ends when the window loses the mouse before the release (deactivated, minimised, hidden,
// a modal window or a menu opening, the grab lost) or at Stop, New and a change of mode. A release
// that comes after that changes nothing, and a second press of a held control takes its hold over.
#include "KeyboardPointer.h"
#include "MainWindowControls.h"
#include "WindowFixture.h"
#include "controls/ShapeWidget.h"
#include "mainwindow/IntBox.h"
#include "mainwindow/IntMenu.h"
#include "mainwindow/NoteLight.h"

#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <memory>

namespace {

// The same row at every New, rising by fourths from F above middle C, so that the held pitch stays
// the second note of the row: light 1 plays it, and so does the mark over interval 0 once its
// pop-up names the fourth.
void sameRowEveryTime(WindowFixture& f) {
  f.tickOnly({5});
  f.w->setRandomSource([] { return 0.7; });
  f.pressNew();
  intMenu(f.w, 0)->choose(12 - f.w->session().row().NOffset[1]);
}

int keyOf(int note) { return note - 24; }

// A press on one of the three controls that hold a note, and its release.
void press(Window1* w, const QString& control, int note) {
  if (control == "key") KeyboardPointer::press(w, KeyboardPointer::visibleCentre(keyOf(note)));
  if (control == "light") QTest::mousePress(noteLight(w, 1), Qt::LeftButton);
  if (control == "mark") QTest::mousePress(intBox(w, 0), Qt::LeftButton);
}

void release(Window1* w, const QString& control) {
  if (control == "key") KeyboardPointer::release(w, QPoint(300, 100));
  if (control == "light") QTest::mouseRelease(noteLight(w, 1), Qt::LeftButton);
  if (control == "mark") QTest::mouseRelease(intBox(w, 0), Qt::LeftButton);
}

// Something that takes the mouse from the window, or a command that starts afresh, and the way
// back to the window as it was.
class Interruption {
 public:
  Interruption(WindowFixture& f, QString kind) : f_(f), kind_(std::move(kind)) {}

  // Called before the press: Stop is pressed while the row plays.
  void prepare() {
    if (kind_ == "Stop") control<QPushButton>(f_.w, "ButtonPlay")->click();
  }

  bool happen() {
    Window1* w = f_.w;
    if (kind_ == "deactivate") {
      other_ = std::make_unique<QWidget>();
      other_->setGeometry(800, 100, 200, 100);
      other_->show();
      other_->activateWindow();
      return QTest::qWaitForWindowActive(other_.get());
    }
    if (kind_ == "mouse grab lost") {
      QEvent ungrab(QEvent::UngrabMouse);
      QCoreApplication::sendEvent(w->windowHandle(), &ungrab);
    }
    if (kind_ == "minimise") w->showMinimized();
    if (kind_ == "hide") w->hide();
    if (kind_ == "modal window") {
      dialog_ = std::make_unique<QDialog>(w);
      dialog_->setModal(true);
      dialog_->show();
    }
    if (kind_ == "menu") {
      menu_ = std::make_unique<QMenu>();
      menu_->addAction(QStringLiteral("Instructions"));
      menu_->popup(w->mapToGlobal(QPoint(20, 20)));
    }
    if (kind_ == "Stop") control<QPushButton>(w, "ButtonStop")->click();
    if (kind_ == "New") control<QPushButton>(w, "ButtonNew")->click();
    if (kind_ == "mode switch") w->selectRadio(control<QRadioButton>(w, "RadioTest"));
    return true;
  }

  bool undo() {
    Window1* w = f_.w;
    if (other_) other_->hide();
    if (dialog_) dialog_->close();
    if (menu_) menu_->close();
    if (kind_ == "mode switch") w->selectRadio(control<QRadioButton>(w, "RadioPractice"));
    if (kind_ == "minimise") w->showNormal();
    return f_.showActive();
  }

 private:
  WindowFixture& f_;
  QString kind_;
  std::unique_ptr<QWidget> other_;
  std::unique_ptr<QDialog> dialog_;
  std::unique_ptr<QMenu> menu_;
};

}  // namespace

class HeldNotesTest : public QObject {
  Q_OBJECT
 private slots:
  void cleanup();
  void interruptionEndsTheHeldNote_data();
  void interruptionEndsTheHeldNote();
  void twoPressesOfOnePitchEndOneByOne();
  void aSecondPressOfAHeldControlEndsItsFirstHold_data();
  void aSecondPressOfAHeldControlEndsItsFirstHold();
  void closingWhileCtrlReturnHoldsAMarkSilencesIt();
};

void HeldNotesTest::cleanup() {
  if (RecordingPlayer* player = RecordingPlayer::latest(); player && Window1::existing())
    QCOMPARE(player->sounding(), QList<int>());
}

void HeldNotesTest::interruptionEndsTheHeldNote_data() {
  QTest::addColumn<QString>("pressOn");
  QTest::addColumn<QString>("interruption");
  const char* const interruptions[] = {"deactivate", "minimise", "hide", "modal window", "menu",
                                      "mouse grab lost", "Stop", "New", "mode switch"};
  for (const char* pressOn : {"key", "light", "mark"})
    for (const char* interruption : interruptions)
      QTest::addRow("%s, %s", pressOn, interruption) << QString(pressOn) << QString(interruption);
}

void HeldNotesTest::interruptionEndsTheHeldNote() {
  QFETCH(QString, pressOn);
  QFETCH(QString, interruption);
  WindowFixture f;
  Window1* w = f.w;
  QVERIFY(f.showActive());
  control<QCheckBox>(w, "BoxShow")->click();  // the dot is seen
  sameRowEveryTime(f);
  const int note = w->session().row().ActualNote[2];
  Interruption interrupt(f, interruption);
  interrupt.prepare();

  press(w, pressOn, note);
  QVERIFY(f.player->sounding().contains(note));
  QVERIFY(control<ShapeWidget>(w, pressOn == "key" ? "RoundRectangle2" : "Oval1")->isVisibleTo(w));
  QVERIFY(interrupt.happen());
  // The note the press started has stopped, and the window no longer shows a press.
  QCOMPARE(f.player->sounding(), QList<int>());
  QVERIFY(!control<ShapeWidget>(w, "RoundRectangle2")->isVisibleTo(w));
  QVERIFY(!control<ShapeWidget>(w, "Oval1")->isVisibleTo(w));

  // The release comes late, while another press sounds the same pitch: it neither starts nor
  // stops anything.
  QVERIFY(interrupt.undo());
  const QString other = pressOn == "key" ? "light" : "key";
  press(w, other, note);
  QCOMPARE(f.player->sounding(), QList<int>{note});
  const qsizetype callsBefore = f.player->calls.size();
  release(w, pressOn);
  QCOMPARE(f.player->calls.size(), callsBefore);
  release(w, other);
  QCOMPARE(f.player->sounding(), QList<int>());
}

void HeldNotesTest::twoPressesOfOnePitchEndOneByOne() {
  // Ctrl+Return held in the interval's pop-up (a press on its mark) and the mouse on the key of the
  // same pitch: one stop would end both voices, so the pitch stops only when the last of its
  // presses ends.
  WindowFixture f;
  Window1* w = f.w;
  QVERIFY(f.showActive());
  sameRowEveryTime(f);
  const int note = w->session().row().ActualNote[2];
  intMenu(w, 0)->setFocus();
  QTest::keyPress(intMenu(w, 0), Qt::Key_Return, Qt::ControlModifier);
  press(w, "key", note);
  release(w, "key");
  QVERIFY(f.player->sounding().contains(note));
  QTest::keyRelease(intMenu(w, 0), Qt::Key_Return, Qt::ControlModifier);
  QCOMPARE(f.player->sounding(), QList<int>());
}

void HeldNotesTest::aSecondPressOfAHeldControlEndsItsFirstHold_data() {
  QTest::addColumn<QString>("pressOn");
  QTest::newRow("key") << "key";
  QTest::newRow("light") << "light";
  QTest::newRow("mark") << "mark";
}

void HeldNotesTest::aSecondPressOfAHeldControlEndsItsFirstHold() {
  // The release of the first press never came (it was lost with the mouse somewhere the breaks do
  // not see): the second press takes the control over, and its release silences the pitch.
  QFETCH(QString, pressOn);
  WindowFixture f;
  Window1* w = f.w;
  QVERIFY(f.showActive());
  sameRowEveryTime(f);
  const int note = w->session().row().ActualNote[2];
  press(w, pressOn, note);
  press(w, pressOn, note);
  QCOMPARE(f.player->sounding(), QList<int>{note});
  release(w, pressOn);
  QCOMPARE(f.player->sounding(), QList<int>());
}

namespace {
QList<int> leftSounding;
class WatchedPlayer : public RecordingPlayer {
 public:
  ~WatchedPlayer() override { leftSounding = sounding(); }
};
}  // namespace

void HeldNotesTest::closingWhileCtrlReturnHoldsAMarkSilencesIt() {
  // The pop-up holding its mark loses the focus as the window closes: the note ends while the
  // window is still whole.
  delete Window1::existing();
  WatchedPlayer* player = nullptr;
  const NotePlayerFactory makePlayer = [&player] {
    auto made = std::make_unique<WatchedPlayer>();
    player = made.get();
    return made;
  };
  Window1* w = Window1::instance(makePlayer);
  w->show();
  w->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(w));
  intMenu(w, 0)->choose(12 - w->session().row().NOffset[1]);
  intMenu(w, 0)->setFocus();
  QTest::keyPress(intMenu(w, 0), Qt::Key_Return, Qt::ControlModifier);
  QCOMPARE(player->sounding().size(), 1);
  leftSounding = {-1};
  delete w;
  QCOMPARE(leftSounding, QList<int>());
}

QTEST_MAIN(HeldNotesTest)
#include "test_held_notes.moc"
