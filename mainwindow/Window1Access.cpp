// Keyboard and screen-reader access to the main window: the order Tab visits the controls in, and
// the names and descriptions that screen readers read.
#include "mainwindow/Window1.h"

#include "controls/AccessibleControls.h"
#include "controls/AutoButton.h"
#include "controls/InstrumentList.h"
#include "controls/PictureCanvas.h"
#include "controls/ShapeWidget.h"
#include "engine/KeyboardGeometry.h"
#include "engine/Vocabulary.h"
#include "mainwindow/IntBox.h"
#include "mainwindow/IntMenu.h"
#include "mainwindow/IntSelBox.h"
#include "mainwindow/NoteBox.h"
#include "mainwindow/NoteLight.h"
#include "mainwindow/NoteMenu.h"
#include "mainwindow/ShFlButton.h"
#include "mainwindow/key.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>

std::vector<QWidget*> Window1::focusOrder() const {
  std::vector<QWidget*> order;
  for (::IntSelBox* box : IntSelBoxes) order.push_back(box);
  order.insert(order.end(), {ButtonAll, ButtonNone});
  order.insert(order.end(), {ButtonNew, SliderInt, SliderRange, ShFlButton1, BoxIntStartC});
  order.insert(order.end(), {ButtonPlay, ButtonStop, SliderTempo, SliderRepeat});
  // The answer pop-ups as the row reads: the given first note, interval 1, note 2, interval 2 ...
  // The marks only show what the program judged (screen readers read them all the same), and the
  // note lights are one radio group, which Tab would visit as a single stop: both stay out of it.
  // Play replays the row, and Ctrl+Return held in an interval's pop-up plays where it leads.
  order.push_back(NoteMenu(0));
  for (int k = 0; k < 10; ++k) order.insert(order.end(), {IntMenu(k), NoteMenu(k + 1)});
  // Practice and Test are one radio group: Tab stops at the chosen one, the arrow keys switch.
  order.insert(order.end(), {RadioPractice, RadioTest, ButtonCheck, PushStats});
  order.insert(order.end(), {BoxCheat, BoxShow, RadioActualPitch, RadioStartOnC, BoxMouse, AutoButton1, ListBox1});
  return order;
}

void Window1::setUpKeyboardAccess() {
  const std::vector<QWidget*> order = focusOrder();
  // Tab brings the focus to a control, a click does not: after a click Return still presses the
  // default button, as it always has. The sliders keep their own policy (they take no Return), and
  // so do the answer pop-ups, which a click focuses so that typing follows the mouse.
  for (QWidget* control : order)
    if (!qobject_cast<QSlider*>(control) && !qobject_cast<AnswerMenu*>(control)) control->setFocusPolicy(Qt::TabFocus);
  for (size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void Window1::nameControlsForScreenReaders() {
  const auto name = [](QWidget* control, const QString& text, const QString& description = {}) {
    control->setAccessibleName(text);
    if (!description.isEmpty()) control->setAccessibleDescription(description);
  };

  for (int k = 0; k < 12; ++k)
    name(IntSelBox(k), Vocabulary::intervalName(k + 1),
         Vocabulary::spokenIntervalSize(k + 1) + QStringLiteral(": new rows may use it when ticked"));
  name(ButtonAll, QStringLiteral("All"), QStringLiteral("Ticks every interval size"));
  name(ButtonNone, QStringLiteral("None"), QStringLiteral("Clears every interval size"));

  name(ButtonNew, QStringLiteral("New"), QStringLiteral("Makes a new tone row (key N)"));
  name(ButtonPlay, QStringLiteral("Play"), QStringLiteral("Plays the row (space bar)"));
  name(ButtonStop, QStringLiteral("Stop"), QStringLiteral("Stops the row (space bar)"));
  name(SliderInt, QStringLiteral("Number of Intervals"));
  name(SliderRange, QStringLiteral("Range"), QStringLiteral("How far the notes may lie from middle C"));
  name(BoxIntStartC, QStringLiteral("Start on C"), QStringLiteral("Rows start on a C"));
  AccessibleControls::makePressable(ShFlButton1, QAccessible::Button, QStringLiteral("Enharmonics"), [this] {
    ShFlButton1->choose(ShFlButton1->State() == 1 ? ShFlButton::Half::Flats : ShFlButton::Half::Sharps);
  });
  name(SliderTempo, QStringLiteral("Tempo"));
  AccessibleControls::makeReadout(StaticText1, QStringLiteral("Beats per minute"));
  name(SliderRepeat, QStringLiteral("Repeat"), QStringLiteral("How often each interval is played"));

  AccessibleControls::makeReadout(StaticScore, QStringLiteral("Score"));
  AccessibleControls::makeReadout(StaticTestTime, QStringLiteral("Time to 100%"));
  AccessibleControls::makeReadout(StaticAvScore, QStringLiteral("Average Score"));
  AccessibleControls::makeReadout(StaticAvTime, QStringLiteral("Av. 100% Time"));
  name(RadioPractice, QStringLiteral("Practice"), QStringLiteral("Marks every answer at once"));
  name(RadioTest, QStringLiteral("Test"), QStringLiteral("Marks the answers at Check and scores them"));
  name(ButtonCheck, QStringLiteral("Check"), QStringLiteral("Marks and scores the answers (Test mode)"));
  name(PushStats, QStringLiteral("Stats"), QStringLiteral("Shows the statistics window"));

  for (int k = 0; k <= 10; ++k) {
    const QString note = QStringLiteral("Note %1").arg(k + 1);
    name(NoteLight(k), note + QStringLiteral(" light"), QStringLiteral("Lit while the note sounds"));
    AccessibleControls::makeNamedChoice(NoteMenu(k), note);
    if (k == 0) NoteMenu(k)->setAccessibleDescription(QStringLiteral("The name of the first note, given"));
    AccessibleControls::makeMark(NoteBox(k), note + QStringLiteral(" mark"),
                                 QStringLiteral("Ticked when the note named is right"));
  }
  for (int k = 0; k < 10; ++k) {
    const QString interval = QStringLiteral("Interval %1").arg(k + 1);
    AccessibleControls::makeNamedChoice(IntMenu(k), interval);
    AccessibleControls::makeMark(IntBox(k), interval + QStringLiteral(" mark"),
                                 QStringLiteral("Ticked when the interval named is right; held down, or with Ctrl+Return "
                                                "held in the interval's pop-up, it sounds where the interval leads"));
  }

  for (int i = 0; i < KeyboardGeometry::kKeyCount; ++i) {
    ::key* area = key(i);
    // A press from a screen reader plays the key's note briefly, as a short click would.
    AccessibleControls::makePressable(area, QAccessible::Button, Vocabulary::spokenKey(i + KeyboardGeometry::kLowestNote),
                                      [this, i] {
                                        if (!key_MouseDown(i)) return;
                                        QTimer::singleShot(400, this, [this, i] { key_MouseUp(i); });
                                      });
  }
  name(Canvas2, QStringLiteral("Keyboard"), QStringLiteral("Plays the key pressed (Practice mode)"));
  name(Oval1, QStringLiteral("Note dot"), QStringLiteral("Shows the key of the note sounding"));
  name(RoundRectangle2, QStringLiteral("Key marker"));

  AccessibleControls::makeReadout(StaticText3, QStringLiteral("Intervals of the row"));
  name(BoxCheat, QStringLiteral("Cheat"), QStringLiteral("Shows the intervals of the row"));
  name(Canvas1, QStringLiteral("Small keyboard"));
  name(BoxShow, QStringLiteral("Show Notes"), QStringLiteral("Shows each note on the keyboard as it sounds"));
  name(BoxMouse, QStringLiteral("Mouse Tips"), QStringLiteral("Shows a tip for the control under the mouse"));
  name(AutoButton1, QStringLiteral("Instructions"), QStringLiteral("Shows the instructions"));
  name(ListBox1, QStringLiteral("Instrument"), QStringLiteral("The General MIDI instrument that plays the notes"));
}
