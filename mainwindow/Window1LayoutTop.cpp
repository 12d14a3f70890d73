// The upper half of the main window: interval selection, row settings and playback, and the score panel.
#include "mainwindow/Window1.h"

#include "controls/AutoButton.h"
#include "controls/DesignFont.h"
#include "controls/PictureCanvas.h"
#include "controls/ShapeWidget.h"
#include "controls/WidgetFactory.h"
#include "engine/Vocabulary.h"
#include "mainwindow/IntSelBox.h"
#include "mainwindow/ShFlButton.h"
#include "mainwindow/StaticTextnums.h"
#include "resources/Pictures.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

using namespace WidgetFactory;

namespace {
// Font and alignment specs shared by the factory calls below; kRight aligns the slider captions
// flush against the sliders to their right.
constexpr FontSpec kLucida12{"Lucida Grande", 12};
constexpr FontSpec kSystem12{"System", 12};
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignTop;
}  // namespace

// Builds twelve interval tick boxes in two staggered rows inside GroupIntSel, then the All and
// None buttons beside them. Each box passes its press, release and toggle to the window's
// handlers, tagged with its index.
void Window1::buildSelectionArea() {
  QWidget* w = content_;
  GroupIntSel = groupBox(w, {57, 20, 407, 40});
  for (int k = 0; k < 12; ++k) {
    auto* box = new ::IntSelBox(w, k);
    // The window decides whether the box takes a press: claimPress returns what
    // IntSelBox_MouseDown returns, and the point is split into x and y to fit that handler.
    box->claimPress = [this](int i, QPoint p) { return IntSelBox_MouseDown(i, p.x(), p.y()); };
    connect(box->presses(), &PressSignals::released, this, [this](int i, QPoint p) { IntSelBox_MouseUp(i, p.x(), p.y()); });
    // The bool that toggled carries is dropped; the handler gets only the captured index k.
    connect(box, &QCheckBox::toggled, this, [this, k] { IntSelBox_Action(k); });
    // Vocabulary::intervalName counts from 1, so box 0 shows interval name 1 and box 11 shows name
    // 12.
    box->setText(Vocabulary::intervalName(k + 1));
    box->setFont(designFont(QStringLiteral("Lucida Grande"), 12));
    // Boxes 4, 6 and 11 are 34 pixels wide, box 5 is 36, and every other box is 38.
    const int width = (k == 4 || k == 6 || k == 11) ? 34 : (k == 5 ? 36 : 38);
    // Even boxes sit on the lower row at y 43 and odd boxes on the upper row at y 24, 29 pixels
    // further right. For example, k = 2 gives x 119 and k = 3 gives 148, so each upper box falls
    // between two lower ones, and each row steps 52 pixels.
    if (k % 2 == 0)
      box->setGeometry(67 + 26 * k, 43, width, 14);
    else
      box->setGeometry(96 + 26 * (k - 1), 24, width, 14);
    // IntSelBoxes needs room for twelve entries, indexed 0 to 11 as the handlers address them.
    IntSelBoxes[k] = box;
  }
  Separator12 = separator(w, {386, 23, 8, 34});
  ButtonAll = radioButton(w, QStringLiteral("All"), {401, 24, 36, 16}, kLucida12);
  ButtonNone = radioButton(w, QStringLiteral("None"), {401, 42, 50, 16}, kLucida12);
  // All and None can both be cleared by a click on an interval box, so they are not auto-exclusive.
  for (QRadioButton* button : {ButtonAll, ButtonNone}) {
    button->setAutoExclusive(false);
    connect(button, &QRadioButton::clicked, this, [this, button] { selectRadio(button); });
  }
  // setChecked emits no clicked signal, so selectRadio does not run for this starting state.
  ButtonAll->setChecked(true);
}

// Builds New, Play and Stop, the four sliders with their captions and tick numbers, the Start on C
// box and the enharmonics button. The slider and check box handlers are connected only at the end.
void Window1::buildSettingsArea() {
  QWidget* w = content_;
  // Makes a StaticTextnums with index i and stores it at StaticTextnumsArray[i]. The indices used
  // below run from 0 to 30, so the array needs at least 31 slots. Without overrides the text is
  // Optima 12, aligned left and top.
  auto nums = [&](int i, const QString& text, QRect at, FontSpec font = {"Optima", 12},
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop) {
    auto* label = new ::StaticTextnums(w, i, text);
    label->setGeometry(at);
    label->setFont(designFont(QString::fromLatin1(font.family), font.size));
    label->setAlignment(align);
    StaticTextnumsArray[i] = label;
  };

  GroupBox3 = groupBox(w, {57, 149, 410, 85});
  ButtonNew = pushButton(w, QStringLiteral("New"), {63, 113, 60, 20}, kSystem12);
  ButtonPlay = pushButton(w, QStringLiteral("Play"), {63, 166, 60, 20}, kSystem12);
  ButtonPlay->setEnabled(false);
  ButtonStop = pushButton(w, QStringLiteral("Stop"), {63, 198, 60, 20}, kSystem12);
  ButtonStop->setEnabled(false);
  connect(ButtonNew, &QPushButton::clicked, this, &Window1::ButtonNew_Action);
  connect(ButtonPlay, &QPushButton::clicked, this, &Window1::ButtonPlay_Action);
  connect(ButtonStop, &QPushButton::clicked, this, &Window1::ButtonStop_Action);

  nums(24, QStringLiteral("Number of\nIntervals:"), {129, 76, 64, 34}, {"Optima", 12}, kRight);
  // The range 1 to 10 matches the ten tick numbers "1" to "10" placed under it, which are indices
  // 0 to 9.
  SliderInt = slider(w, {205, 75, 185, 17}, 1, 10);
  nums(25, QStringLiteral("Range:"), {149, 125, 44, 18}, {"Optima", 12}, kRight);
  SliderRange = slider(w, {205, 111, 185, 16}, 12, 36);
  nums(20, QStringLiteral("Small"), {202, 123, 36, 20});
  nums(21, QStringLiteral("Large"), {370, 123, 35, 20});
  BoxIntStartC = checkBox(w, QString(), {428, 104, 20, 20}, kSystem12);
  nums(28, QStringLiteral("Start on C"), {413, 118, 51, 17}, {"Optima", 11});
  ShFlButton1 = new ShFlButton(w);
  ShFlButton1->setGeometry(423, 68, 29, 19);
  connect(ShFlButton1, &ShFlButton::action, this, &Window1::ShFlButton1_Action);
  nums(30, QStringLiteral("Enharmonics"), {406, 84, 62, 17}, {"Optima", 11});

  nums(26, QStringLiteral("Tempo:"), {140, 174, 53, 18}, {"Optima", 12}, kRight);
  SliderTempo = slider(w, {205, 160, 183, 16}, 100, 3000);
  nums(22, QStringLiteral("Slow"), {202, 172, 31, 20});
  nums(23, QStringLiteral("Fast"), {370, 172, 28, 20});
  GroupBPM = groupBox(w, {417, 160, 40, 32});
  // The starting text is "60"; SliderTempo_ValueChanged replaces it with the beats per minute
  // worked out from the slider's period.
  StaticText1 = label(w, QStringLiteral("60"), {418, 164, 34, 11}, {"Times New Roman", 10}, Qt::AlignHCenter | Qt::AlignTop);
  nums(29, QStringLiteral("B.P.M."), {423, 177, 34, 13}, {"Times New Roman", 10});
  nums(27, QStringLiteral("Repeat:"), {140, 212, 53, 20}, {"Optima", 12}, kRight);
  // The range 0 to 9 matches the tick numbers "0" to "9", which are indices 10 to 19.
  SliderRepeat = slider(w, {205, 196, 185, 17}, 0, 9);

  for (int k = 0; k < 10; ++k) {
    // Ticks step 19 pixels from x 209, with two exceptions. Tick 7 sits at 341 rather than 342.
    // Tick 9 ("10") sits at 376 rather than 380 and is 16 pixels wide to hold two digits. Tick 0
    // is 11 wide and one pixel lower.
    const int left = k == 7 ? 341 : (k == 9 ? 376 : 209 + 19 * k);
    const QRect at = k == 0 ? QRect(left, 89, 11, 19) : QRect(left, 88, k == 9 ? 16 : 9, 20);
    nums(k, QString::number(k + 1), at);
  }
  // The repeat ticks use the same 19-pixel step at y 211; for example, "3" lands at x 266.
  for (int k = 0; k < 10; ++k)
    nums(10 + k, QString::number(k), k == 0 ? QRect(209, 211, 11, 19) : QRect(209 + 19 * k, 211, 9, 20));

  // The handlers are wired only after every slider and box exists, so no value set while building
  // reaches a handler that reads other controls.
  connect(SliderInt, &QSlider::valueChanged, this, &Window1::SliderInt_ValueChanged);
  connect(SliderRange, &QSlider::valueChanged, this, &Window1::SliderRange_ValueChanged);
  connect(BoxIntStartC, &QCheckBox::toggled, this, &Window1::BoxIntStartC_Action);
  connect(SliderTempo, &QSlider::valueChanged, this, &Window1::SliderTempo_ValueChanged);
  connect(SliderRepeat, &QSlider::valueChanged, this, &Window1::SliderRepeat_ValueChanged);
}

// Builds the score panel: the score read-out, three test statistic rows, the Practice/Test switch
// with Check, the minutes read-out and the hidden Stats button.
void Window1::buildScoreArea() {
  QWidget* w = content_;
  GroupBox9 = groupBox(w, {541, 13, 170, 226});
  ImageWell1 = new QFrame(w);
  ImageWell1->setGeometry(544, 17, 164, 33);
  ImageWell1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  StaticText13 = label(w, QStringLiteral("Score:"), {597, 25, 58, 20}, {"Lucida Grande", 16});
  // The score starts disabled and shows "---%", the same placeholder RadioPractice_Action puts
  // back.
  StaticScore = label(w, QStringLiteral("---%"), {645, 25, 55, 20}, {"Lucida Grande", 16, true}, Qt::AlignLeft | Qt::AlignTop,
                      QColor(0xFF, 0x00, 0x00));
  StaticScore->setEnabled(false);

  // Created before GroupTestTime so it lies beneath it. The group is one pixel larger on each side
  // (549,55,157,28 against 550,56,155,26).
  RoundRectangle4 = roundRect(w, {550, 56, 155, 26}, QColor(0xEE, 0xEE, 0xEE), QColor(0xEA, 0xEA, 0xEA), 1, 16);
  GroupTestTime = groupBox(w, {549, 55, 157, 28});
  // The caption lies in its group box, so it is dimmed and lit with the group.
  StaticText41 = label(GroupTestTime, QStringLiteral("Time to 100%:"), QRect(559, 58, 90, 21).translated(-GroupTestTime->pos()),
                       kLucida12);
  StaticTestTime = label(w, QString(), {645, 58, 88, 21}, kLucida12, Qt::AlignLeft | Qt::AlignTop, QColor(0xFF, 0x00, 0x00));
  GroupAvScore = groupBox(w, {549, 87, 157, 28});
  StaticText15 = label(w, QStringLiteral("Average Score:"), {556, 90, 90, 21}, kLucida12);
  StaticAvScore = label(w, QString(), {645, 90, 66, 21}, kLucida12);
  GroupAvTime = groupBox(w, {549, 119, 157, 28});
  StaticText14 = label(w, QStringLiteral("Av. 100% Time:"), {553, 122, 93, 21}, kLucida12);
  StaticAvTime = label(w, QString(), {645, 122, 88, 21}, kLucida12);

  RoundRectangle1 = roundRect(w, {544, 150, 164, 54}, QColor(0x8F, 0x8F, 0x8F), QColor(0x8F, 0x8F, 0x8F), 1, 16);
  GroupPracticeTest = groupBox(w, {544, 150, 164, 54});
  RadioPractice = radioButton(w, QString(), {551, 159, 19, 19}, kSystem12);
  StaticPractice = label(w, QStringLiteral("Practice"), {571, 159, 52, 20}, kLucida12);
  RadioTest = radioButton(w, QString(), {551, 178, 19, 19}, kSystem12);
  StaticTest = label(w, QStringLiteral("Test"), {571, 178, 30, 19}, kLucida12);
  // A QButtonGroup is exclusive by default, so checking Practice unchecks Test and the reverse.
  auto* modes = new QButtonGroup(this);
  modes->addButton(RadioPractice);
  modes->addButton(RadioTest);
  for (QRadioButton* button : {RadioPractice, RadioTest})
    connect(button, &QRadioButton::toggled, this, [this, button](bool on) {
      if (on && !selectingRadio_) selectRadio(button);
    });
  // Two one-pixel lines at y 187 and 188 together draw a two-pixel rule from x 600 to 635.
  Line1 = new ShapeWidget(ShapeWidget::Kind::Line, w);
  Line1->setLine({600, 188}, {635, 188});
  Line2 = new ShapeWidget(ShapeWidget::Kind::Line, w);
  Line2->setLine({600, 187}, {635, 187});
  ButtonCheck = pushButton(w, QStringLiteral("Check"), {639, 177, 60, 20}, kLucida12);
  connect(ButtonCheck, &QPushButton::clicked, this, &Window1::ButtonCheck_Action);

  GroupBox1 = groupBox(w, {549, 207, 157, 28});
  StaticMinutes = label(w, QStringLiteral("Running for 0 minutes"), {552, 210, 150, 21}, kLucida12, Qt::AlignHCenter | Qt::AlignTop,
                        QColor(0x49, 0x49, 0x49));

  PushStats = new AutoButton(w);
  PushStats->setGeometry(488, 153, 50, 51);
  PushStats->setBackdrop(Pictures::Stats());
  connect(PushStats, &AutoButton::opened, this, &Window1::PushStats_open);
  connect(PushStats, &AutoButton::action, this, &Window1::PushStats_Action);
  // The caption is embossed: a light copy one pixel right and down.
  StaticText4 = label(PushStats, QStringLiteral("Stats"), {14, 13, 32, 22}, kSystem12);
  StaticText5 = label(PushStats, QStringLiteral("Stats"), {15, 14, 32, 22}, kSystem12, Qt::AlignLeft | Qt::AlignTop,
                      QColor(0xE6, 0xE6, 0xE6));
  // Both captions let the mouse through, so presses on the text reach PushStats beneath.
  for (QLabel* caption : {StaticText4, StaticText5}) caption->setAttribute(Qt::WA_TransparentForMouseEvents);
  StaticText5->stackUnder(StaticText4);  // the light copy is the relief, the dark text reads over it
  PushStats->hide();
}
