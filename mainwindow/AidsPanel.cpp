#include "mainwindow/AidsPanel.h"

#include "controls/AccessibleControls.h"
#include "controls/AutoButton.h"
#include "controls/ControlNames.h"
#include "controls/DesignFont.h"
#include "controls/InstrumentList.h"
#include "controls/PictureCanvas.h"
#include "controls/ShapeWidget.h"
#include "controls/WidgetFactory.h"
#include "resources/Pictures.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

using namespace WidgetFactory;

namespace {
constexpr FontSpec kLucida12{"Lucida Grande", 12};
constexpr FontSpec kSystem12{"System", 12};

void nameForScreenReaders(QWidget* control, const QString& name, const QString& description = {}) {
  control->setAccessibleName(name);
  if (!description.isEmpty()) control->setAccessibleDescription(description);
}
}  // namespace

AidsPanel::AidsPanel(QWidget* canvas, QObject* parent) : WindowPanel(parent) {
  setObjectName(QStringLiteral("AidsPanel"));
  QWidget* w = canvas;
  GroupCheat = groupBox(w, {51, 545, 357, 32});
  StaticText3 = label(w, QString(), {59, 548, 346, 24}, kSystem12, Qt::AlignCenter);
  StaticText3->hide();
  BoxCheat = checkBox(w, QStringLiteral("Cheat"), {418, 551, 59, 21}, kLucida12);
  connect(BoxCheat, &QCheckBox::toggled, this, &AidsPanel::cheatToggled);
  Separator14 = separator(w, {43, 582, 432, 4});

  Canvas1 = new PictureCanvas(w);
  Canvas1->setGeometry(51, 603, 37, 33);
  Canvas1->setBackdrop(Pictures::smallKBD7());
  Canvas1->setAttribute(Qt::WA_TransparentForMouseEvents);
  BoxShow = checkBox(w, QStringLiteral("Show Notes"), {95, 604, 91, 19}, kLucida12);
  connect(BoxShow, &QCheckBox::toggled, this, &AidsPanel::showNotesToggled);
  Line5 = new ShapeWidget(ShapeWidget::Kind::Line, w);
  Line5->setLine({186, 614}, {197, 610});
  Line6 = new ShapeWidget(ShapeWidget::Kind::Line, w);
  Line6->setLine({186, 614}, {197, 618});
  GroupShowNotes = groupBox(w, {202, 594, 97, 42});
  RadioActualPitch = radioButton(w, QStringLiteral("Actual Pitch"), {204, 596, 89, 21}, kLucida12);
  RadioStartOnC = radioButton(w, QStringLiteral("Start on C"), {204, 614, 86, 21}, kLucida12);
  auto* display = new QButtonGroup(this);
  display->addButton(RadioActualPitch);
  display->addButton(RadioStartOnC);
  RadioActualPitch->setEnabled(false);
  RadioStartOnC->setEnabled(false);
  Separator2 = separator(w, {312, 591, 10, 50});
  BoxMouse = checkBox(w, QString(), {340, 607, 18, 19}, kSystem12);
  connect(BoxMouse, &QCheckBox::toggled, this, &AidsPanel::mouseTipsToggled);
  StaticMouseTips = label(w, QStringLiteral("Mouse\nTips"), {361, 599, 38, 34}, kLucida12);

  AutoButton1 = new AutoButton(w);
  AutoButton1->setGeometry(423, 597, 32, 32);
  AutoButton1->setBackdrop(Pictures::QuestLight());
  connect(AutoButton1, &AutoButton::opened, this, &AidsPanel::instructionsOpened);
  connect(AutoButton1, &AutoButton::action, this, &AidsPanel::instructionsPressed);

  ListBox1 = new InstrumentList(w);
  ListBox1->setGeometry(539, 538, 170, 106);
  ListBox1->setFont(designFont(QStringLiteral("Geneva"), 10));
  connect(ListBox1, &InstrumentList::instrumentChanged, this, &AidsPanel::instrumentChosen);
  GroupInst = groupBox(w, {540, 538, 171, 107});
  StaticText8 = label(w, QStringLiteral("Sounds by FluidSynth"), {51, 641, 100, 20}, {"System", 9});

  ControlNames::nameAfterMembers({
      CONTROL_NAMED(GroupCheat), CONTROL_NAMED(StaticText3), CONTROL_NAMED(BoxCheat), CONTROL_NAMED(Separator14),
      CONTROL_NAMED(Canvas1), CONTROL_NAMED(BoxShow), CONTROL_NAMED(Line5), CONTROL_NAMED(Line6),
      CONTROL_NAMED(GroupShowNotes), CONTROL_NAMED(RadioActualPitch), CONTROL_NAMED(RadioStartOnC),
      CONTROL_NAMED(Separator2), CONTROL_NAMED(BoxMouse), CONTROL_NAMED(StaticMouseTips), CONTROL_NAMED(AutoButton1),
      CONTROL_NAMED(ListBox1), CONTROL_NAMED(GroupInst), CONTROL_NAMED(StaticText8),
  });

  AccessibleControls::makeReadout(StaticText3, QStringLiteral("Intervals of the row"));
  nameForScreenReaders(BoxCheat, QStringLiteral("Cheat"), QStringLiteral("Shows the intervals of the row"));
  nameForScreenReaders(Canvas1, QStringLiteral("Small keyboard"));
  nameForScreenReaders(BoxShow, QStringLiteral("Show Notes"), QStringLiteral("Shows each note on the keyboard as it sounds"));
  nameForScreenReaders(BoxMouse, QStringLiteral("Mouse Tips"), QStringLiteral("Shows a tip for the control under the mouse"));
  nameForScreenReaders(AutoButton1, QStringLiteral("Instructions"), QStringLiteral("Shows the instructions"));
  nameForScreenReaders(ListBox1, QStringLiteral("Instrument"),
                       QStringLiteral("The General MIDI instrument that plays the notes"));
}

std::vector<QWidget*> AidsPanel::focusChain() const {
  return {BoxCheat, BoxShow, RadioActualPitch, RadioStartOnC, BoxMouse, AutoButton1, ListBox1};
}

WindowPanel::Tips AidsPanel::tips() const {
  return {
      {GroupInst, QStringLiteral("Click on an instrument sound for playback.")},
      {GroupCheat, QStringLiteral("When \"Cheat\" is selected, the intervals are displayed here.")},
      {BoxCheat, QStringLiteral("When selected, the intervals are displayed.")},
      {BoxShow, QStringLiteral("When selected, the notes being played are displayed on the keyboard.")},
      {RadioActualPitch, QStringLiteral("When selected, the displayed notes on the keyboard are at their actual "
                                        "pitch (untransposed).")},
      {RadioStartOnC, QStringLiteral("When selected, the displayed notes on the keyboard are transposed so that the "
                                     "first one always starts on middle C.")},
      {AutoButton1, QStringLiteral("Displays Z.O.R.V. instructions.")},
      {BoxMouse, QStringLiteral("When selected, holding the mouse over a control will show its help box.")},
  };
}
