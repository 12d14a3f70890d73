/*
 * Builds the row settings area on the window's canvas: the New, Play and Stop buttons, four
 * sliders, the Start on C box, the sharp/flat switch and 31 numbered caption labels, each at a
 * fixed canvas position. Every control's change is passed on as one of the panel's signals, which
 * carry no value, so a handler reads the new value from the public members. After the widgets
 * exist, the controls are named after their members and given screen-reader names. focusChain and
 * tips then give the window the Tab order and the hover help.
 */
#include "mainwindow/RowSettingsPanel.h"

#include "controls/AccessibleControls.h"
#include "controls/ControlNames.h"
#include "controls/DesignFont.h"
#include "controls/WidgetFactory.h"
#include "mainwindow/ShFlButton.h"
#include "mainwindow/StaticTextnums.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

using namespace WidgetFactory;

namespace {
// Font of the buttons and the check box.
constexpr FontSpec kSystem12{"System", 12};
// Right-aligns the slider captions so they end just left of the sliders: a caption box at x 129,
// 64 wide, ends at 193, and its slider starts at 205.
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignTop;

// The description is optional; when it is empty, no description is set.
void nameForScreenReaders(QWidget* control, const QString& name, const QString& description = {}) {
  control->setAccessibleName(name);
  if (!description.isEmpty()) control->setAccessibleDescription(description);
}
}  // namespace

// Every widget goes on the canvas passed in and is positioned in canvas pixels; the panel itself
// only forwards signals and answers focusChain and tips.
RowSettingsPanel::RowSettingsPanel(QWidget* canvas, QObject* parent) : WindowPanel(parent) {
  setObjectName(QStringLiteral("RowSettingsPanel"));
  QWidget* w = canvas;
  // Makes caption label i, places and styles it, and stores it in slot i of StaticTextnumsArray.
  // The calls below use each i from 0 to 30 exactly once, so all 31 slots are filled.
  auto nums = [&](int i, const QString& text, QRect at, FontSpec font = {"Optima", 12},
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop) {
    // Because StaticTextnums refits its letter spacing on a font change and on a resize, the
    // geometry and font set next make the text fit its box.
    auto* label = new ::StaticTextnums(w, i, text);
    label->setGeometry(at);
    label->setFont(designFont(QString::fromLatin1(font.family), font.size));
    label->setAlignment(align);
    StaticTextnumsArray[i] = label;
  };

  // Frames the Play, Stop, tempo and repeat rows. It is created first, so the controls made after
  // it stack over it.
  GroupBox3 = groupBox(w, {57, 149, 410, 85});
  ButtonNew = pushButton(w, QStringLiteral("New"), {63, 113, 60, 20}, kSystem12);
  ButtonPlay = pushButton(w, QStringLiteral("Play"), {63, 166, 60, 20}, kSystem12);
  // Play and Stop start disabled, so the window's space bar shortcut, which clicks one of them,
  // does nothing at first.
  ButtonPlay->setEnabled(false);
  ButtonStop = pushButton(w, QStringLiteral("Stop"), {63, 198, 60, 20}, kSystem12);
  ButtonStop->setEnabled(false);
  // Each click is re-emitted as a panel signal with no arguments.
  connect(ButtonNew, &QPushButton::clicked, this, &RowSettingsPanel::newClicked);
  connect(ButtonPlay, &QPushButton::clicked, this, &RowSettingsPanel::playClicked);
  connect(ButtonStop, &QPushButton::clicked, this, &RowSettingsPanel::stopClicked);

  nums(24, QStringLiteral("Number of\nIntervals:"), {129, 76, 64, 34}, {"Optima", 12}, kRight);
  // Intervals run from 1 to 10, matching the tick labels 1 to 10 placed above the slider in the
  // loop below.
  SliderInt = slider(w, {205, 75, 185, 17}, 1, 10);
  nums(25, QStringLiteral("Range:"), {149, 125, 44, 18}, {"Optima", 12}, kRight);
  // Range runs from 12 at the Small end to 36 at the Large end; those captions sit under the
  // slider's two ends.
  SliderRange = slider(w, {205, 111, 185, 16}, 12, 36);
  nums(20, QStringLiteral("Small"), {202, 123, 36, 20});
  nums(21, QStringLiteral("Large"), {370, 123, 35, 20});
  // The box has no text of its own; label 28, "Start on C", sits just below it as its caption.
  BoxIntStartC = checkBox(w, QString(), {428, 104, 20, 20}, kSystem12);
  nums(28, QStringLiteral("Start on C"), {413, 118, 51, 17}, {"Optima", 11});
  // Its 29 by 19 size matches halfAt, whose two 14-pixel halves cover x 1 to 28.
  ShFlButton1 = new ShFlButton(w);
  ShFlButton1->setGeometry(423, 68, 29, 19);
  connect(ShFlButton1, &ShFlButton::action, this, &RowSettingsPanel::enharmonicsChanged);
  nums(30, QStringLiteral("Enharmonics"), {406, 84, 62, 17}, {"Optima", 11});

  nums(26, QStringLiteral("Tempo:"), {140, 174, 53, 18}, {"Optima", 12}, kRight);
  // Tempo runs from 100 to 3000. Nothing here links the slider to the B.P.M. read-out, which
  // starts showing 60.
  SliderTempo = slider(w, {205, 160, 183, 16}, 100, 3000);
  nums(22, QStringLiteral("Slow"), {202, 172, 31, 20});
  nums(23, QStringLiteral("Fast"), {370, 172, 28, 20});
  // This small group box frames the B.P.M. number and its caption, and it carries their tooltip.
  GroupBPM = groupBox(w, {417, 160, 40, 32});
  StaticText1 = label(w, QStringLiteral("60"), {418, 164, 34, 11}, {"Times New Roman", 10}, Qt::AlignHCenter | Qt::AlignTop);
  nums(29, QStringLiteral("B.P.M."), {423, 177, 34, 13}, {"Times New Roman", 10});
  nums(27, QStringLiteral("Repeat:"), {140, 212, 53, 20}, {"Optima", 12}, kRight);
  // Repeat runs from 0 to 9, matching the tick labels 0 to 9 under it.
  SliderRepeat = slider(w, {205, 196, 185, 17}, 0, 9);

  // Tick labels 1 to 10 for the intervals slider go into slots 0 to 9, 19 pixels apart from x 209.
  // Two are moved: label 8 (k 7) sits at 341 instead of 342, and label 10 (k 9) sits at 376
  // instead of 380, 16 wide for its two digits.
  for (int k = 0; k < 10; ++k) {
    const int left = k == 7 ? 341 : (k == 9 ? 376 : 209 + 19 * k);
    // The first label is one pixel lower, one shorter and two wider than the others.
    const QRect at = k == 0 ? QRect(left, 89, 11, 19) : QRect(left, 88, k == 9 ? 16 : 9, 20);
    nums(k, QString::number(k + 1), at);
  }
  // Tick labels 0 to 9 for the repeat slider go into slots 10 to 19, also 19 pixels apart from x
  // 209, with only the first one 11 wide.
  for (int k = 0; k < 10; ++k)
    nums(10 + k, QString::number(k), k == 0 ? QRect(209, 211, 11, 19) : QRect(209 + 19 * k, 211, 9, 20));

  // The signals drop the new value, so handlers must read it from SliderInt, SliderRange,
  // BoxIntStartC, SliderTempo or SliderRepeat.
  connect(SliderInt, &QSlider::valueChanged, this, &RowSettingsPanel::intervalCountChanged);
  connect(SliderRange, &QSlider::valueChanged, this, &RowSettingsPanel::rangeChanged);
  connect(BoxIntStartC, &QCheckBox::toggled, this, &RowSettingsPanel::startOnCToggled);
  connect(SliderTempo, &QSlider::valueChanged, this, &RowSettingsPanel::tempoChanged);
  connect(SliderRepeat, &QSlider::valueChanged, this, &RowSettingsPanel::repeatChanged);

  ControlNames::nameAfterMembers({CONTROL_NAMED(ButtonNew), CONTROL_NAMED(ButtonPlay), CONTROL_NAMED(ButtonStop),
                                  CONTROL_NAMED(SliderInt), CONTROL_NAMED(SliderRange), CONTROL_NAMED(BoxIntStartC),
                                  CONTROL_NAMED(ShFlButton1), CONTROL_NAMED(GroupBox3), CONTROL_NAMED(SliderTempo),
                                  CONTROL_NAMED(GroupBPM), CONTROL_NAMED(StaticText1), CONTROL_NAMED(SliderRepeat)});
  // The caption labels are named as elements of the array rather than one by one.
  ControlNames::nameElements(StaticTextnumsArray, "StaticTextnums");

  // The descriptions name the N and space bar shortcuts that the window's keys provide.
  nameForScreenReaders(ButtonNew, QStringLiteral("New"), QStringLiteral("Makes a new tone row (key N)"));
  nameForScreenReaders(ButtonPlay, QStringLiteral("Play"), QStringLiteral("Plays the row (space bar)"));
  nameForScreenReaders(ButtonStop, QStringLiteral("Stop"), QStringLiteral("Stops the row (space bar)"));
  nameForScreenReaders(SliderInt, QStringLiteral("Number of Intervals"));
  nameForScreenReaders(SliderRange, QStringLiteral("Range"), QStringLiteral("How far the notes may lie from middle C"));
  nameForScreenReaders(BoxIntStartC, QStringLiteral("Start on C"), QStringLiteral("Rows start on a C"));
  // The picture switch gets an accessible press action. A press flips the spelling, from sharps
  // (State 1) to flats and from flats to sharps, through choose, which also raises action().
  AccessibleControls::makePressable(ShFlButton1, QAccessible::Button, QStringLiteral("Enharmonics"), [this] {
    ShFlButton1->choose(ShFlButton1->State() == 1 ? ShFlButton::Half::Flats : ShFlButton::Half::Sharps);
  });
  nameForScreenReaders(SliderTempo, QStringLiteral("Tempo"));
  // The tempo number is exposed as a read-out named Beats per minute.
  AccessibleControls::makeReadout(StaticText1, QStringLiteral("Beats per minute"));
  nameForScreenReaders(SliderRepeat, QStringLiteral("Repeat"), QStringLiteral("How often each interval is played"));
}

std::vector<QWidget*> RowSettingsPanel::focusChain() const {
  // The switch comes before Start on C here, although it was created after it; group boxes and
  // labels are left out.
  return {ButtonNew, SliderInt, SliderRange, ShFlButton1, BoxIntStartC, ButtonPlay, ButtonStop, SliderTempo, SliderRepeat};
}

// Ten controls get tips. The tempo read-out's tip sits on its group box GroupBPM rather than on
// the number label itself.
WindowPanel::Tips RowSettingsPanel::tips() const {
  return {
      {ButtonNew, QStringLiteral("Creates a new, random tone row with the currently set number of intervals.")},
      {ButtonPlay, QStringLiteral("Starts/repeats playback of the tone row.  The spacebar will also start (and stop) "
                                  "playback.")},
      {ButtonStop, QStringLiteral("Stops playback of the tone row.  The spacebar will also stop (and start) playback.")},
      {SliderInt, QStringLiteral("Sets the number of intervals played.  Up to ten intervals (11 notes) can be "
                                 "practiced.")},
      {SliderRange, QStringLiteral("Sets the overall potential range of the tone row.  \"Small\" = 2 octaves, "
                                   "\"Large\" = 6 octaves.")},
      {SliderTempo, QStringLiteral("Sets the note playback speed.")},
      {SliderRepeat, QStringLiteral("Sets the number of times each interval is played.")},
      {BoxIntStartC, QStringLiteral("When checked, creates tone rows that always begin on middle C.")},
      {ShFlButton1, QStringLiteral("Sets whether sharps or flats will be used for note names.")},
      {GroupBPM, QStringLiteral("The note playback speed in beats per minute (B.P.M.).")},
  };
}
