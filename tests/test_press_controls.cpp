// The main window's row controls made on their own, with no window: what each reports, with its
// index, and where a press it refuses goes.
#include "controls/PressSignals.h"
#include "mainwindow/IntBox.h"
#include "mainwindow/IntMenu.h"
#include "mainwindow/IntSelBox.h"
#include "mainwindow/NoteBox.h"
#include "mainwindow/NoteLight.h"
#include "mainwindow/NoteMenu.h"
#include "mainwindow/key.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

namespace {

// The index every control is built with; each test checks that this same number comes back in the
// control's signals and in its claim hook.
constexpr int kIndex = 6;
// Where each control sits inside Beneath, so a refused press at (5, 6) on the control reaches
// Beneath at (45, 46).
const QRect kControlPlace(40, 40, 20, 20);

// The widget that holds the control: it takes every press that reaches it.
class Beneath : public QWidget {
 public:
  // One entry per press that reached Beneath, in Beneath's own coordinates, since Qt maps the
  // position when it passes a press on to the parent.
  QList<QPoint> presses;

 protected:
  void mousePressEvent(QMouseEvent* event) override { presses << event->position().toPoint(); }
};

// One indexed press control, whatever its class.
struct Control {
  // Owned by the parent passed to makeControl, so it is deleted with Beneath at the end of each
  // test.
  QWidget* widget = nullptr;
  PressSignals* presses = nullptr;
  // Points at the control's own member, so assigning through it replaces that control's hook.
  std::function<bool(int, QPoint)>* claimPress = nullptr;
};

// Works for any control class that offers presses() and a claimPress member.
template <class C>
Control control(C* made) {
  // Fixed geometry, so a point on the control maps to a known point on Beneath.
  made->setGeometry(kControlPlace);
  return {made, made->presses(), &made->claimPress};
}

Control makeControl(const QString& kind, QWidget* parent) {
  if (kind == QLatin1String("IntSelBox")) return control(new IntSelBox(parent, kIndex));
  if (kind == QLatin1String("IntBox")) return control(new IntBox(parent, kIndex));
  if (kind == QLatin1String("NoteBox")) return control(new NoteBox(parent, kIndex));
  if (kind == QLatin1String("NoteLight")) return control(new NoteLight(parent, kIndex));
  // Any kind string other than the four above builds a key.
  return control(new key(parent, kIndex));
}

// Sends a left-button event to w as the window system does once w has the press: unaccepted, so
// that a control that does not take it lets it on to the widget beneath.
bool send(QWidget* w, QEvent::Type type, QPoint p) {
  // A move carries no button of its own but reports the left one as still held; a release names
  // the left button and reports none held.
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, p, w->mapToGlobal(p), button, held, Qt::NoModifier);
  // Starts unaccepted, so the returned flag tells whether the control took the event or left it to
  // be passed on.
  event.setAccepted(false);
  QCoreApplication::sendEvent(w, &event);
  return event.isAccepted();
}

}  // namespace

class TestPressControls : public QObject {
  Q_OBJECT

 private slots:
  void keptPressAndItsReleaseAreReportedWithTheIndex_data();
  void keptPressAndItsReleaseAreReportedWithTheIndex();
  void refusedPressGoesToTheWidgetBeneath_data();
  void refusedPressGoesToTheWidgetBeneath();
  void answerMenuReportsAChangedChoiceWithItsIndex_data();
  void answerMenuReportsAChangedChoiceWithItsIndex();

 private:
  // The one data table shared by both press tests: one row per control kind.
  void pressControlKinds();
};

void TestPressControls::pressControlKinds() {
  QTest::addColumn<QString>("kind");
  for (const char* kind : {"IntSelBox", "IntBox", "NoteBox", "NoteLight", "key"}) QTest::newRow(kind) << QString::fromLatin1(kind);
}

void TestPressControls::keptPressAndItsReleaseAreReportedWithTheIndex_data() { pressControlKinds(); }

void TestPressControls::keptPressAndItsReleaseAreReportedWithTheIndex() {
  QFETCH(QString, kind);
  Beneath beneath;
  beneath.resize(200, 200);
  const Control c = makeControl(kind, &beneath);
  QSignalSpy pressed(c.presses, &PressSignals::pressed);
  QSignalSpy released(c.presses, &PressSignals::released);

  QVERIFY(send(c.widget, QEvent::MouseButtonPress, QPoint(5, 6)));
  QCOMPARE(pressed.count(), 1);
  QCOMPARE(pressed.at(0).at(0).toInt(), kIndex);
  QCOMPARE(pressed.at(0).at(1).toPoint(), QPoint(5, 6));
  QCOMPARE(released.count(), 0);

  // The pointer leaves the control before the release, which still comes back to it.
  QVERIFY(send(c.widget, QEvent::MouseMove, QPoint(90, 95)));
  QVERIFY(send(c.widget, QEvent::MouseButtonRelease, QPoint(90, 95)));
  QCOMPARE(released.count(), 1);
  QCOMPARE(released.at(0).at(0).toInt(), kIndex);
  QCOMPARE(released.at(0).at(1).toPoint(), QPoint(90, 95));
  QCOMPARE(pressed.count(), 1);
  QVERIFY(beneath.presses.isEmpty());
  // Only the kinds that are buttons can be checked.
  if (auto* button = qobject_cast<QAbstractButton*>(c.widget)) QVERIFY2(!button->isChecked(), "a press never sets the control");
}

void TestPressControls::refusedPressGoesToTheWidgetBeneath_data() { pressControlKinds(); }

void TestPressControls::refusedPressGoesToTheWidgetBeneath() {
  QFETCH(QString, kind);
  Beneath beneath;
  beneath.resize(200, 200);
  const Control c = makeControl(kind, &beneath);
  QList<QPair<int, QPoint>> asked;
  *c.claimPress = [&asked](int index, QPoint at) {
    asked.append({index, at});
    return false;
  };
  QSignalSpy pressed(c.presses, &PressSignals::pressed);
  QSignalSpy released(c.presses, &PressSignals::released);

  // The returned flag is not checked here; what matters is where the press ended up.
  send(c.widget, QEvent::MouseButtonPress, QPoint(5, 6));
  QCOMPARE(asked.size(), 1);
  QCOMPARE(asked.at(0).first, kIndex);
  QCOMPARE(asked.at(0).second, QPoint(5, 6));
  QCOMPARE(beneath.presses, QList<QPoint>{kControlPlace.topLeft() + QPoint(5, 6)});
  // After a refused press, the control does not take the release either.
  QVERIFY(!send(c.widget, QEvent::MouseButtonRelease, QPoint(5, 6)));
  QCOMPARE(pressed.count(), 0);
  QCOMPARE(released.count(), 0);
}

void TestPressControls::answerMenuReportsAChangedChoiceWithItsIndex_data() {
  QTest::addColumn<bool>("interval");
  QTest::newRow("IntMenu") << true;
  QTest::newRow("NoteMenu") << false;
}

void TestPressControls::answerMenuReportsAChangedChoiceWithItsIndex() {
  QFETCH(bool, interval);
  QWidget holder;
  // The cast gives both branches the common AnswerMenu type.
  AnswerMenu* menu = interval ? static_cast<AnswerMenu*>(new IntMenu(&holder, kIndex)) : new NoteMenu(&holder, kIndex);
  // Only the NoteMenu is given items here: four of them, so indices 1 to 3 exist.
  if (!interval) menu->addItems({QStringLiteral("-"), QStringLiteral("C"), QStringLiteral("Db"), QStringLiteral("D")});
  QSignalSpy chosen(menu, &AnswerMenu::answerChosen);

  menu->choose(2);
  QCOMPARE(chosen.count(), 1);
  QCOMPARE(chosen.at(0).at(0).toInt(), kIndex);
  // The sequence: choose(2) signals once; choosing 2 again, or choosing 3 after setCurrentIndex(3)
  // has already shown it, adds nothing; choose(1) brings the count to 2.
  menu->choose(2);  // the item already shown: no answer
  menu->setCurrentIndex(3);  // set in code: no answer either
  menu->choose(3);
  QCOMPARE(chosen.count(), 1);
  menu->choose(1);
  QCOMPARE(chosen.count(), 2);
  QCOMPARE(chosen.at(1).at(0).toInt(), kIndex);
}

QTEST_MAIN(TestPressControls)
#include "test_press_controls.moc"
