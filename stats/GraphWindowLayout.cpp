// The statistics window's controls at their designed places, in window pixels.
#include "stats/GraphWindow.h"

#include "controls/AutoButton.h"
#include "controls/ControlNames.h"
#include "controls/DesignFont.h"
#include "controls/PictureCanvas.h"
#include "controls/ShapeWidget.h"
#include "resources/Pictures.h"
#include "stats/GraphCanvas.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace {

// The dark grey of the options panel, used again for the read-out's value box.
const QColor kPanel(0x58, 0x58, 0x58);

QFont system12(bool bold = false) { return designFont(QStringLiteral("System"), 12, bold); }

// Builds a white caption in the panel's font at its designed place, aligned top-left unless told
// otherwise.
QLabel* panelText(QWidget* parent, const QString& text, QRect at, Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(at);
  label->setFont(system12());
  label->setAlignment(align);
  // The designed widths were measured for a narrower face: a caption is never cut short.
  label->resize(std::max(at.width(), label->sizeHint().width()), at.height());
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, Qt::white);
  label->setPalette(palette);
  return label;
}

// A caption-less 20 × 20 box; its caption is a separate label beneath it.
QCheckBox* optionBox(QWidget* parent, QPoint at, bool checked) {
  auto* box = new QCheckBox(parent);
  box->setGeometry(QRect(at, QSize(20, 20)));
  box->setChecked(checked);
  return box;
}

}  // namespace

void GraphWindow::buildGraphs() {
  for (int k = 0; k < 4; ++k) {
    auto* canvas = new ::GraphCanvas(k, content_);
    // The four graphs stack 136 pixels apart, with their tops at 14, 150, 286 and 422.
    canvas->setGeometry(43, 14 + 136 * k, GraphGeometry::kWidth, GraphGeometry::kHeight);
    // The handlers capture this; the canvases are children of the content canvas and are destroyed
    // with the window.
    canvas->onPaint = [this](int index, QPainter& g) { GraphCanvas_Paint(index, g); };
    canvas->onMouseMove = [this](int index, int x, int y) { GraphCanvas_MouseMove(index, x, y); };
    canvas->onMouseExit = [this](int index) { GraphCanvas_MouseExit(index); };
    GraphCanvases[k] = canvas;
  }
}

void GraphWindow::buildOptionsPanel() {
  QWidget* w = content_;
  RoundRectangle1 = new ShapeWidget(ShapeWidget::Kind::RoundRect, w);
  RoundRectangle1->setGeometry(42, 557, 634, 52);
  RoundRectangle1->setFill(kPanel);
  RoundRectangle1->setCornerSize(16, 16);
  GroupBox7 = new QGroupBox(w);
  // The group box covers the rounded panel exactly and lets the mouse through to what lies under
  // it.
  GroupBox7->setGeometry(42, 557, 634, 52);
  GroupBox7->setAttribute(Qt::WA_TransparentForMouseEvents);
  GroupBox5 = new QGroupBox(w);
  GroupBox5->setGeometry(49, 563, 194, 41);

  // Grid size: five caption-less radio buttons with their labels underneath, lines between them.
  StaticGridSizes[3] = panelText(w, QStringLiteral("Grid\nSize:"), {58, 555, 35, 47}, Qt::AlignLeft | Qt::AlignVCenter);
  // Parented to the window rather than the content canvas; it is no widget and takes no place on
  // screen.
  auto* gridGroup = new QButtonGroup(this);
  static const char* const kGridCaptions[] = {"10", "20", "33.3", "50", "Off"};
  // The caption of radio i goes to StaticGridSizes[kCaptionIndex[i]], that is slots 0, 1, 2, 4 and
  // 10, leaving 3 for "Grid Size:" and 5 to 9 for the check boxes' captions.
  static const int kCaptionIndex[] = {0, 1, 2, 4, 10};
  for (int i = 0; i < 5; ++i) {
    auto* radio = new QRadioButton(w);
    radio->setGeometry(88 + 32 * i, 566, 20, 20);
    // The group makes the five buttons exclusive and numbers them 0 to 4, in the order of kSteps
    // in options().
    gridGroup->addButton(radio, i);
    RadioGridSizes[i] = radio;
    // The wider "33.3" caption starts at 148; each other caption sits at its button's left edge,
    // for example 184 for index 3.
    const QRect captionAt = i == 2 ? QRect(148, 584, 25, 20) : QRect(88 + 32 * i, 584, 17, 20);
    StaticGridSizes[kCaptionIndex[i]] = panelText(w, QString::fromLatin1(kGridCaptions[i]), captionAt);
  }
  for (int i = 0; i < 4; ++i) {
    auto* line = new ShapeWidget(ShapeWidget::Kind::Line, w);
    line->setBorder(Qt::white, 1);
    // Each rule sits 24 pixels right of a button's left edge, between buttons i and i + 1: at 112,
    // 144, 176 and 208.
    line->setLine({112 + 32 * i, 568}, {112 + 32 * i, 598});
    Lines[i] = line;
  }
  // The button is checked before the toggled() connections exist, so this default of 20 repaints
  // nothing; it matches the default step in GraphOptions.
  RadioGridSize(1)->setChecked(true);
  for (int i = 0; i < 5; ++i)
    connect(RadioGridSize(i), &QRadioButton::toggled, this, [this, i](bool on) {
      // toggled() also fires for the button losing the check; only the one gaining it repaints.
      if (on) RadioGridSize_Action(i);
    });

  // The boxes stand 56 pixels apart, each with its caption as a label beneath it.
  CheckTicks = optionBox(w, {269, 566}, false);
  StaticGridSizes[5] = panelText(w, QStringLiteral("Ticks"), {262, 584, 35, 20});
  CheckColor = optionBox(w, {325, 566}, true);
  StaticGridSizes[6] = panelText(w, QStringLiteral("Color"), {318, 584, 35, 20});
  CheckShadow = optionBox(w, {381, 566}, true);
  StaticGridSizes[8] = panelText(w, QStringLiteral("Shadow"), {368, 584, 49, 20});
  CheckStraight = optionBox(w, {437, 566}, false);
  StaticGridSizes[7] = panelText(w, QStringLiteral("Straight"), {424, 584, 49, 20});
  // CheckMouse has no toggled() connection: the read-out checks it on each mouse move.
  CheckMouse = optionBox(w, {493, 566}, true);
  StaticGridSizes[9] = panelText(w, QStringLiteral("Mouse #s"), {480, 584, 49, 20});
  connect(CheckTicks, &QCheckBox::toggled, this, &GraphWindow::CheckTicks_Action);
  connect(CheckColor, &QCheckBox::toggled, this, &GraphWindow::CheckColor_Action);
  connect(CheckShadow, &QCheckBox::toggled, this, &GraphWindow::CheckShadow_Action);
  connect(CheckStraight, &QCheckBox::toggled, this, &GraphWindow::CheckStraight_Action);

  AutoButton1 = new AutoButton(w);
  AutoButton1->setGeometry(543, 567, 32, 32);
  AutoButton1->setBackdrop(Pictures::QuestGrey());
  connect(AutoButton1, &AutoButton::opened, this, &GraphWindow::AutoButton1_open);
  connect(AutoButton1, &AutoButton::action, this, &GraphWindow::AutoButton1_Action);

  ResetButton = new QPushButton(QStringLiteral("Close"), w);
  ResetButton->setGeometry(589, 573, 76, 20);
  ResetButton->setFont(system12());
  ResetButton->setAutoDefault(false);
  // Outside a dialog, being the default button does not make Return click it; keyPressEvent does
  // that.
  ResetButton->setDefault(true);
  connect(ResetButton, &QPushButton::clicked, this, &GraphWindow::ResetButton_Action);
}

void GraphWindow::nameControls() {
  // Object names are how the controls are found from outside, so renaming a member changes the
  // name it is found by.
  ControlNames::nameAfterMembers({
      CONTROL_NAMED(RoundRectangle1), CONTROL_NAMED(GroupBox7), CONTROL_NAMED(GroupBox5), CONTROL_NAMED(CheckTicks),
      CONTROL_NAMED(CheckColor), CONTROL_NAMED(CheckShadow), CONTROL_NAMED(CheckStraight), CONTROL_NAMED(CheckMouse),
      CONTROL_NAMED(AutoButton1), CONTROL_NAMED(ResetButton), CONTROL_NAMED(Canvas1), CONTROL_NAMED(StaticText1),
      CONTROL_NAMED(Staticnumber), CONTROL_NAMED(Oval1), CONTROL_NAMED(Line5),
  });
  content_->setObjectName(QStringLiteral("content"));
  ControlNames::nameElements(GraphCanvases, "GraphCanvas");
  ControlNames::nameElements(RadioGridSizes, "RadioGridSize");
  ControlNames::nameElements(StaticGridSizes, "StaticGridSize");
  // The panel's four rules are the designed Line1 … Line4; the read-out's line is Line5.
  for (std::size_t i = 0; i < Lines.size(); ++i) Lines[i]->setObjectName(QStringLiteral("Line%1").arg(i + 1));
}

// The radio buttons and boxes of the panel carry their captions in labels beneath them.
void GraphWindow::nameControlsForScreenReaders() {
  // The names follow canvas index k, from the top graph down.
  static const char* const kGraphs[] = {"Scores graph", "100% Time graph", "Average Scores graph", "Av. 100% Time graph"};
  for (int k = 0; k < 4; ++k) GraphCanvas(k)->setAccessibleName(QString::fromLatin1(kGraphs[k]));
  static const char* const kGrid[] = {"Grid 10", "Grid 20", "Grid 33.3", "Grid 50", "Grid off"};
  for (int i = 0; i < 5; ++i) RadioGridSize(i)->setAccessibleName(QString::fromLatin1(kGrid[i]));
  CheckTicks->setAccessibleName(QStringLiteral("Ticks"));
  CheckColor->setAccessibleName(QStringLiteral("Color"));
  CheckShadow->setAccessibleName(QStringLiteral("Shadow"));
  CheckStraight->setAccessibleName(QStringLiteral("Straight"));
  CheckMouse->setAccessibleName(QStringLiteral("Mouse #s"));
  CheckMouse->setAccessibleDescription(QStringLiteral("Shows the exact value of the entry under the mouse"));
  AutoButton1->setAccessibleName(QStringLiteral("Instructions"));
  AutoButton1->setAccessibleDescription(QStringLiteral("Shows the instructions on the statistics"));
}

void GraphWindow::buildReadout() {
  QWidget* w = content_;
  Canvas1 = new PictureCanvas(w);
  Canvas1->setGeometry(6, 542, 100, 17);
  Canvas1->setFillColor(kPanel);
  // The initial texts and places are overwritten before the read-out is first shown.
  StaticText1 = panelText(w, QStringLiteral("temp"), {6, 559, 100, 20});
  StaticText1->setFont(system12(true));
  Staticnumber = new QLabel(QStringLiteral("34"), w);
  Staticnumber->setGeometry(10, 577, 17, 10);
  Staticnumber->setFont(designFont(QStringLiteral("Times new roman"), 9));
  // The marker covers the top of its line.
  Line5 = new ShapeWidget(ShapeWidget::Kind::Line, w);
  Line5->setBorder(Qt::black, 1);
  Line5->setLine({254, 20}, {254, 120});
  Oval1 = new ShapeWidget(ShapeWidget::Kind::Oval, w);
  Oval1->setGeometry(24, 579, 7, 7);
  Oval1->setFill(Qt::white);
  Oval1->setBorder(Qt::black, 1);
  // The read-out lies over the graphs without taking the mouse from them.
  for (QWidget* part : std::initializer_list<QWidget*>{Canvas1, StaticText1, Staticnumber, Line5, Oval1}) {
    // Each part stays hidden until a mouse move over a graph has a value to show.
    part->setAttribute(Qt::WA_TransparentForMouseEvents);
    part->hide();
  }
}
