/*
 * Builds the score area on the window's canvas. It holds the score read-out, the test-time and
 * average rows, the Practice/Test pair with Check, the running-time line, and the Stats picture
 * button, which starts hidden. Backdrops such as the group boxes, the rounded rectangles and the
 * sunken well are created before what lies on them, so they stack underneath. Mode switches, Check
 * and the Stats button are passed on as the panel's signals, and the labels are public so the
 * window's handlers can fill them. Screen-reader names are set last; focusChain and tips give the
 * Tab order and the hover help.
 */
#include "mainwindow/ScorePanel.h"

#include "controls/AccessibleControls.h"
#include "controls/AutoButton.h"
#include "controls/ControlNames.h"
#include "controls/ShapeWidget.h"
#include "controls/WidgetFactory.h"
#include "resources/Pictures.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace WidgetFactory;

namespace {
constexpr FontSpec kLucida12{"Lucida Grande", 12};
constexpr FontSpec kSystem12{"System", 12};

// Both name and description are always set, and every call in this file passes a non-empty
// description.
void nameForScreenReaders(QWidget* control, const QString& name, const QString& description) {
  control->setAccessibleName(name);
  control->setAccessibleDescription(description);
}
}  // namespace

// Every widget is a child of the canvas except three captions. StaticText41 lies in GroupTestTime,
// and the two Stats captions lie in PushStats.
ScorePanel::ScorePanel(QWidget* canvas, QObject* parent) : WindowPanel(parent) {
  setObjectName(QStringLiteral("ScorePanel"));
  QWidget* w = canvas;
  // Frames the whole score area, 170 by 226 from 541,13. It is created first so everything else
  // lies over it.
  GroupBox9 = groupBox(w, {541, 13, 170, 226});
  // A sunken panel behind the Score caption and its value.
  ImageWell1 = new QFrame(w);
  ImageWell1->setGeometry(544, 17, 164, 33);
  ImageWell1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  StaticText13 = label(w, QStringLiteral("Score:"), {597, 25, 58, 20}, {"Lucida Grande", 16});
  // The value is bold and red, starts as ---%, and is disabled, so it shows greyed until enabled.
  StaticScore = label(w, QStringLiteral("---%"), {645, 25, 55, 20}, {"Lucida Grande", 16, true}, Qt::AlignLeft | Qt::AlignTop,
                      QColor(0xFF, 0x00, 0x00));
  StaticScore->setEnabled(false);

  // A light rounded backdrop for the test-time row, one pixel inside the edges of the group box
  // made next.
  RoundRectangle4 = roundRect(w, {550, 56, 155, 26}, QColor(0xEE, 0xEE, 0xEE), QColor(0xEA, 0xEA, 0xEA), 1, 16);
  GroupTestTime = groupBox(w, {549, 55, 157, 28});
  // The caption lies in its group box, so it is dimmed and lit with the group.
  StaticText41 = label(GroupTestTime, QStringLiteral("Time to 100%:"), QRect(559, 58, 90, 21).translated(-GroupTestTime->pos()),
                       kLucida12);
  // Unlike its caption, the time value is a child of the canvas, so disabling GroupTestTime greys
  // the caption but not the time.
  StaticTestTime = label(w, QString(), {645, 58, 88, 21}, kLucida12, Qt::AlignLeft | Qt::AlignTop, QColor(0xFF, 0x00, 0x00));
  // The average rows repeat the layout. Each group box is 157 by 28 and sits 32 pixels below the
  // previous one (55, 87, 119), with the caption at the left and the value at x 645.
  GroupAvScore = groupBox(w, {549, 87, 157, 28});
  StaticText15 = label(w, QStringLiteral("Average Score:"), {556, 90, 90, 21}, kLucida12);
  StaticAvScore = label(w, QString(), {645, 90, 66, 21}, kLucida12);
  GroupAvTime = groupBox(w, {549, 119, 157, 28});
  StaticText14 = label(w, QStringLiteral("Av. 100% Time:"), {553, 122, 93, 21}, kLucida12);
  StaticAvTime = label(w, QString(), {645, 122, 88, 21}, kLucida12);

  // A dark backdrop with exactly the rectangle of the Practice/Test group box that follows.
  RoundRectangle1 = roundRect(w, {544, 150, 164, 54}, QColor(0x8F, 0x8F, 0x8F), QColor(0x8F, 0x8F, 0x8F), 1, 16);
  GroupPracticeTest = groupBox(w, {544, 150, 164, 54});
  // The radio buttons carry no text; the labels beside them show Practice and Test.
  RadioPractice = radioButton(w, QString(), {551, 159, 19, 19}, kSystem12);
  StaticPractice = label(w, QStringLiteral("Practice"), {571, 159, 52, 20}, kLucida12);
  RadioTest = radioButton(w, QString(), {551, 178, 19, 19}, kSystem12);
  StaticTest = label(w, QStringLiteral("Test"), {571, 178, 30, 19}, kLucida12);
  // An exclusive button group owned by the panel: checking one mode unchecks the other.
  auto* modes = new QButtonGroup(this);
  modes->addButton(RadioPractice);
  modes->addButton(RadioTest);
  // A mode switch toggles both buttons, so modeToggled is emitted twice, once with on false and
  // once with on true.
  for (QRadioButton* button : {RadioPractice, RadioTest})
    connect(button, &QRadioButton::toggled, this, [this, button](bool on) { emit modeToggled(button, on); });
  // Two one-pixel lines at y 187 and 188 make a two-pixel rule from x 600 to 635, between Test and
  // Check.
  Line1 = new ShapeWidget(ShapeWidget::Kind::Line, w);
  Line1->setLine({600, 188}, {635, 188});
  Line2 = new ShapeWidget(ShapeWidget::Kind::Line, w);
  Line2->setLine({600, 187}, {635, 187});
  ButtonCheck = pushButton(w, QStringLiteral("Check"), {639, 177, 60, 20}, kLucida12);
  connect(ButtonCheck, &QPushButton::clicked, this, &ScorePanel::checkClicked);

  // A group box framing the running-time line.
  GroupBox1 = groupBox(w, {549, 207, 157, 28});
  // Starts at "Running for 0 minutes", centred and grey in its 150-pixel box.
  StaticMinutes = label(w, QStringLiteral("Running for 0 minutes"), {552, 210, 150, 21}, kLucida12, Qt::AlignHCenter | Qt::AlignTop,
                        QColor(0x49, 0x49, 0x49));

  // The Stats button sits just left of the score frame: it starts at 488, is 50 wide, and ends at
  // 538, before 541.
  PushStats = new AutoButton(w);
  PushStats->setGeometry(488, 153, 50, 51);
  PushStats->setBackdrop(Pictures::Stats());
  // Both AutoButton signals are passed on: opened as statsOpened, and action as statsPressed.
  connect(PushStats, &AutoButton::opened, this, &ScorePanel::statsOpened);
  connect(PushStats, &AutoButton::action, this, &ScorePanel::statsPressed);
  // The caption is embossed: a light copy one pixel right and down.
  StaticText4 = label(PushStats, QStringLiteral("Stats"), {14, 13, 32, 22}, kSystem12);
  StaticText5 = label(PushStats, QStringLiteral("Stats"), {15, 14, 32, 22}, kSystem12, Qt::AlignLeft | Qt::AlignTop,
                      QColor(0xE6, 0xE6, 0xE6));
  // Clicks pass through both captions to the button beneath them.
  for (QLabel* caption : {StaticText4, StaticText5}) caption->setAttribute(Qt::WA_TransparentForMouseEvents);
  StaticText5->stackUnder(StaticText4);  // the light copy is the relief, the dark text reads over it
  // The button starts hidden; nothing in this panel shows it.
  PushStats->hide();

  // The list includes the captions whose parents are GroupTestTime and PushStats, not the canvas.
  ControlNames::nameAfterMembers({
      CONTROL_NAMED(GroupBox9), CONTROL_NAMED(ImageWell1), CONTROL_NAMED(StaticText13), CONTROL_NAMED(StaticScore),
      CONTROL_NAMED(RoundRectangle4), CONTROL_NAMED(GroupTestTime), CONTROL_NAMED(StaticText41),
      CONTROL_NAMED(StaticTestTime), CONTROL_NAMED(GroupAvScore), CONTROL_NAMED(StaticText15),
      CONTROL_NAMED(StaticAvScore), CONTROL_NAMED(GroupAvTime), CONTROL_NAMED(StaticText14), CONTROL_NAMED(StaticAvTime),
      CONTROL_NAMED(RoundRectangle1), CONTROL_NAMED(GroupPracticeTest), CONTROL_NAMED(RadioPractice),
      CONTROL_NAMED(StaticPractice), CONTROL_NAMED(RadioTest), CONTROL_NAMED(StaticTest), CONTROL_NAMED(Line1),
      CONTROL_NAMED(Line2), CONTROL_NAMED(ButtonCheck), CONTROL_NAMED(GroupBox1), CONTROL_NAMED(StaticMinutes),
      CONTROL_NAMED(PushStats), CONTROL_NAMED(StaticText4), CONTROL_NAMED(StaticText5),
  });

  // The four result values are exposed as read-outs, named after their on-screen captions.
  AccessibleControls::makeReadout(StaticScore, QStringLiteral("Score"));
  AccessibleControls::makeReadout(StaticTestTime, QStringLiteral("Time to 100%"));
  AccessibleControls::makeReadout(StaticAvScore, QStringLiteral("Average Score"));
  AccessibleControls::makeReadout(StaticAvTime, QStringLiteral("Av. 100% Time"));
  nameForScreenReaders(RadioPractice, QStringLiteral("Practice"), QStringLiteral("Marks every answer at once"));
  nameForScreenReaders(RadioTest, QStringLiteral("Test"), QStringLiteral("Marks the answers at Check and scores them"));
  nameForScreenReaders(ButtonCheck, QStringLiteral("Check"), QStringLiteral("Marks and scores the answers (Test mode)"));
  nameForScreenReaders(PushStats, QStringLiteral("Stats"), QStringLiteral("Shows the statistics window"));
}

// Only controls that act take the focus; labels, group boxes and shapes are skipped.
std::vector<QWidget*> ScorePanel::focusChain() const {
  // Practice and Test are one radio group: Tab stops at the chosen one, the arrow keys switch.
  return {RadioPractice, RadioTest, ButtonCheck, PushStats};
}

// Tips sit on labels and group boxes as well as controls. Pointing at the Practice or Test text
// shows the same help as its radio button, and the score's tip lies on the well behind it.
WindowPanel::Tips ScorePanel::tips() const {
  return {
      {ImageWell1, QStringLiteral("Displays the score when the \"Check\" button is pressed.")},
      {RadioPractice, QStringLiteral("Push to switch to Practice mode.")},
      {StaticPractice, QStringLiteral("Push to switch to Practice mode.")},
      {RadioTest, QStringLiteral("Push to switch to Test mode.")},
      {StaticTest, QStringLiteral("Push to switch to Test mode.")},
      {ButtonCheck, QStringLiteral("Push to score your test.")},
      {GroupAvTime, QStringLiteral("Displays the average time it took to score 100% on tests.")},
      {GroupAvScore, QStringLiteral("Displays the average test scores.")},
      {GroupTestTime, QStringLiteral("Displays the time it took to reach a score of 100%.")},
      {StaticMinutes, QStringLiteral("Displays the total time the Z.O.R.V. application has been running.")},
  };
}
