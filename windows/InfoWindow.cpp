#include "windows/InfoWindow.h"

#include "controls/DesignFont.h"
#include "controls/InstrumentList.h"
#include "controls/PictureCanvas.h"
#include "controls/ControlNames.h"
#include "controls/ShapeWidget.h"
#include "controls/SharedMenuBar.h"
#include "controls/WidgetFactory.h"
#include "controls/WindowFrame.h"
#include "platform/RuntimeError.h"
#include "resources/Pictures.h"
#include "windows/AquaAboutBox.h"
#include "windows/InstructionColumns.h"
#include "windows/InstructionPages.h"
#include "windows/License.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

using namespace WidgetFactory;

namespace {

constexpr FontSpec kPageFont{"Times new roman", 13};
constexpr FontSpec kSystem12{"System", 12};
constexpr int kLeaderEnd = 128;  // the names column's leaders stop short of the explanations

QLabel* pageText(QWidget* page, const QString& text, QRect at, FontSpec font = kPageFont) {
  QLabel* result = label(page, text, at, font);
  result->setTextFormat(Qt::PlainText);
  result->setWordWrap(true);
  return result;
}

ShapeWidget* rule(QWidget* page, int fromX, int toX, int y) {
  auto* line = new ShapeWidget(ShapeWidget::Kind::Line, page);
  line->setBorder(QColor(0x99, 0x99, 0x99), 1);
  line->setLine({fromX, y}, {toX, y});
  return line;
}

PictureCanvas* picture(QWidget* page, PictureRef backdrop, QRect at, const QString& shows) {
  auto* canvas = new PictureCanvas(page);
  canvas->setAccessibleName(shows);
  canvas->setGeometry(at);
  canvas->setBackdrop(std::move(backdrop));
  return canvas;
}

void drawWithoutWhite(PictureCanvas* canvas) {
  if (const PictureRef& shown = canvas->backdrop()) shown->setTransparent(true);
}

// The two labels of a page of names and explanations, filled from the same columns.
std::pair<QLabel*, QLabel*> columnPair(QWidget* page, void (*fill)(InstructionColumns&), QRect namesAt, QRect textsAt) {
  InstructionColumns columns(designFont(QString::fromLatin1(kPageFont.family), kPageFont.size), kLeaderEnd,
                             textsAt.width());
  fill(columns);
  return {pageText(page, columns.names(), namesAt), pageText(page, columns.explanations(), textsAt)};
}

}  // namespace

InfoWindow* InfoWindow::showPage(int page) {
  InfoWindow* window = instance();
  window->TabPanel1->setCurrentIndex(page);
  return showInstance();
}

InfoWindow::InfoWindow() : DesignedWindow(QStringLiteral("Z.O.R.V. Instructions"), QSize(736, 680), Qt::white) {
  QWidget* w = content();
  TabPanel1 = new QTabWidget(w);
  TabPanel1->setGeometry(20, 14, 696, 629);
  TabPanel1->setFont(designFont(QStringLiteral("System"), 12));
  const char* const titles[] = {"General/Test Mode", "Practice Mode", "Settings", "Sound", "Test", "Help", "Stats Window",
                                "Progress Window"};
  for (const char* title : titles) TabPanel1->addTab(new QWidget, QString::fromLatin1(title));

  // Each page's controls stand in window coordinates on a transparent sheet over the tab panel, shown
  // while its tab is current; the sheets let the mouse through to the tabs.
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    auto* sheet = new QWidget(w);
    sheet->setGeometry(0, 0, 736, 680);
    sheet->setAttribute(Qt::WA_TransparentForMouseEvents);
    pages_[i] = sheet;
  }
  buildGeneralPage(pages_[0]);
  buildPracticePage(pages_[1]);
  buildSettingsPage(pages_[2]);
  buildSoundPage(pages_[3]);
  buildTestPage(pages_[4]);
  buildHelpPage(pages_[5]);
  buildStatsPage(pages_[6]);
  buildProgressPage(pages_[7]);
  connect(TabPanel1, &QTabWidget::currentChanged, this, &InfoWindow::showPageControls);
  showPageControls(TabPanel1->currentIndex());

  PushButton1 = pushButton(w, QStringLiteral("Close"), {333, 651, 70, 20}, kSystem12);
  connect(PushButton1, &QPushButton::clicked, this, &QWidget::close);

  SharedMenuBar::install(this, {
                                   .aboutZORV = [this] { aboutZORV_Action(); },
                                   .ZORVLic = [this] { ZORVLic_Action(); },
                                   .instructionsmenu = [this] { instructionsmenu_Action(); },
                                   .MouseTipsMenu = {},
                                   .EnableMenuItems = {},
                               });
  nameControls();
}

void InfoWindow::nameControls() {
  ControlNames::nameAfterMembers({
      CONTROL_NAMED(TabPanel1),     CONTROL_NAMED(PushButton1),  CONTROL_NAMED(StaticText1),  CONTROL_NAMED(Canvas2),
      CONTROL_NAMED(Canvas5),       CONTROL_NAMED(Line8),        CONTROL_NAMED(Line9),        CONTROL_NAMED(StaticText3),
      CONTROL_NAMED(Canvas3),       CONTROL_NAMED(Canvas6),      CONTROL_NAMED(Line5),        CONTROL_NAMED(Line11),
      CONTROL_NAMED(StaticText6),   CONTROL_NAMED(StaticText2),  CONTROL_NAMED(Canvas9),      CONTROL_NAMED(Line10),
      CONTROL_NAMED(StaticText12),  CONTROL_NAMED(StaticText13), CONTROL_NAMED(StaticText14), CONTROL_NAMED(StaticText15),
      CONTROL_NAMED(StaticText16),  CONTROL_NAMED(StaticText7),  CONTROL_NAMED(Line2),        CONTROL_NAMED(StaticText8),
      CONTROL_NAMED(StaticText4),   CONTROL_NAMED(Canvas1),      CONTROL_NAMED(Canvas8),      CONTROL_NAMED(Line7),
      CONTROL_NAMED(Line6),         CONTROL_NAMED(StaticText9),  CONTROL_NAMED(StaticText5),  CONTROL_NAMED(Canvas4),
      CONTROL_NAMED(Canvas7),       CONTROL_NAMED(Line4),        CONTROL_NAMED(StaticText10), CONTROL_NAMED(StaticText11),
      CONTROL_NAMED(Line1),         CONTROL_NAMED(Line3),        CONTROL_NAMED(ProgressNames), CONTROL_NAMED(ProgressTexts),
      CONTROL_NAMED(ProgressRule),
  });
  ControlNames::nameElements(pages_, "page");
}

void InfoWindow::Open() {
  withLocation("InfoWindow.Open", [this] { removeCollapseBox(this); });
}

void InfoWindow::showPageControls(int index) {
  for (std::size_t i = 0; i < pages_.size(); ++i) pages_[i]->setVisible(static_cast<int>(i) == index);
}

void InfoWindow::aboutZORV_Action() { AquaAboutBox::showInstance(); }

void InfoWindow::ZORVLic_Action() { License::showInstance(); }

void InfoWindow::instructionsmenu_Action() {
  // This is the instructions window already.
}

void InfoWindow::buildGeneralPage(QWidget* page) {
  StaticText1 = pageText(page, InstructionPages::generalTestMode(), {28, 47, 684, 590});
  Line8 = rule(page, 40, 704, 84);
  Line9 = rule(page, 40, 704, 256);
  Canvas2 = picture(page, Pictures::testPractice(), {275, 129, 168, 60}, QStringLiteral("The mode switch set to Test"));
  Canvas5 = picture(page, Pictures::arrow(), {246, 163, 25, 15}, QStringLiteral("Arrow"));
  // Drawn without its white. Canvas6 shows the very same picture, so this one mark serves both.
  drawWithoutWhite(Canvas5);
}

void InfoWindow::buildPracticePage(QWidget* page) {
  StaticText3 = pageText(page, InstructionPages::practiceMode(), {28, 47, 684, 578});
  Line5 = rule(page, 40, 704, 85);
  Line11 = rule(page, 40, 704, 288);
  Canvas3 = picture(page, Pictures::PracticeTest(), {277, 98, 168, 61}, QStringLiteral("The mode switch set to Practice"));
  Canvas6 = picture(page, Pictures::arrow(), {246, 111, 25, 15}, QStringLiteral("Arrow"));
}

void InfoWindow::buildSettingsPage(QWidget* page) {
  std::tie(StaticText6, StaticText2) = columnPair(page, InstructionPages::settings, {28, 72, 149, 558}, {164, 72, 548, 558});
  Line10 = rule(page, 36, 700, 101);
  Canvas9 = picture(page, Pictures::Sharps(), {465, 311, 29, 19}, QStringLiteral("The sharp/flat switch"));
}

void InfoWindow::buildSoundPage(QWidget* page) {
  StaticText12 = pageText(page, InstructionPages::soundIntroduction(), {29, 72, 679, 40});
  Line2 = rule(page, 36, 700, 119);
  // The instrument list's own names, in program order, 32 to a column. A column is a little shorter
  // than 32 lines at the font's natural spacing, so the lines stand slightly closer.
  QStringList names;
  for (const QString& row : InstrumentList::rowTexts()) names << row.trimmed().toHtmlEscaped();
  const QRect columns[] = {{38, 135, 160, 490}, {222, 135, 160, 490}, {414, 135, 160, 490}, {598, 135, 110, 490}};
  QLabel** labels[] = {&StaticText13, &StaticText14, &StaticText15, &StaticText16};
  for (int c = 0; c < 4; ++c) {
    QLabel* column = label(page, QString(), columns[c], kPageFont);
    column->setTextFormat(Qt::RichText);
    column->setText(QStringLiteral("<p style=\"line-height:95%; margin:0\">%1</p>")
                        .arg(names.mid(32 * c, 32).join(QStringLiteral("<br>"))));
    *labels[c] = column;
  }
  StaticText7 = pageText(page, QString(), {24, 160, 688, 10}, {"courier", 12});
}

void InfoWindow::buildTestPage(QWidget* page) {
  std::tie(StaticText8, StaticText4) = columnPair(page, InstructionPages::test, {28, 72, 149, 508}, {165, 72, 548, 558});
  Line7 = rule(page, 36, 700, 103);
  Line6 = rule(page, 36, 700, 335);
  Canvas1 = picture(page, Pictures::StatWins(), {40, 396, 113, 150}, QStringLiteral("The statistics window"));
  Canvas8 = picture(page, Pictures::Statshelp(), {551, 270, 53, 54}, QStringLiteral("The Stats button"));
  drawWithoutWhite(Canvas8);
}

void InfoWindow::buildHelpPage(QWidget* page) {
  std::tie(StaticText9, StaticText5) = columnPair(page, InstructionPages::help, {28, 72, 149, 558}, {163, 72, 548, 558});
  Line4 = rule(page, 36, 700, 102);
  Canvas4 = picture(page, Pictures::cheat(), {163, 143, 431, 39}, QStringLiteral("The Cheat display"));
  Canvas7 = picture(page, Pictures::MouseNum(), {221, 427, 264, 68}, QStringLiteral("A mouse tip"));
}

void InfoWindow::buildStatsPage(QWidget* page) {
  std::tie(StaticText10, StaticText11) =
      columnPair(page, InstructionPages::statsWindow, {28, 72, 149, 558}, {163, 72, 548, 558});
  Line1 = rule(page, 36, 700, 117);
  Line3 = rule(page, 36, 700, 277);
}

void InfoWindow::buildProgressPage(QWidget* page) {
  std::tie(ProgressNames, ProgressTexts) =
      columnPair(page, InstructionPages::progressWindow, {28, 72, 149, 558}, {163, 72, 548, 558});
  ProgressRule = rule(page, 36, 700, 111);
}
