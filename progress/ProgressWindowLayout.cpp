// The Progress window's controls at their places, in window pixels, with their names for screen readers.
#include "progress/ProgressWindow.h"

#include "controls/DesignFont.h"
#include "controls/PictureCanvas.h"
#include "controls/ShapeWidget.h"
#include "controls/WindowPlacement.h"
#include "progress/ConfusionList.h"
#include "progress/DayGraph.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The statistics window's panel colour and margins.
const QColor kPanel(0x58, 0x58, 0x58);
constexpr int kWidth = 690;
constexpr int kMargin = 16;
constexpr int kInner = kWidth - 2 * kMargin;
constexpr int kNoteHeight = 40;
constexpr int kPanelHeight = 40;
constexpr int kGraphHeight = 116;
constexpr int kGraphGap = 8;
constexpr int kListHeight = 158;
constexpr int kListGap = 10;
constexpr int kRuleHeight = 15;  // a line of a rule's text
constexpr int kRechecksWidth = 210;

QFont system12(bool bold = false) { return designFont(QStringLiteral("System"), 12, bold); }

void paintText(QWidget* widget, QColor colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, colour);
  widget->setPalette(palette);
}

QLabel* label(QWidget* parent, const QString& name, const QFont& font, QColor colour = Qt::black) {
  auto* text = new QLabel(parent);
  text->setObjectName(name);
  text->setFont(font);
  paintText(text, colour);
  return text;
}

// The line under a graph or a list that says what its numbers count.
QLabel* ruleLine(QWidget* parent, const QString& name, const QString& text) {
  QLabel* rule = label(parent, name, designFont(QStringLiteral("System"), 11), QColor(0x50, 0x50, 0x50));
  rule->setText(text);
  rule->setWordWrap(true);
  rule->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return rule;
}

}  // namespace

void ProgressWindow::buildPanel() {
  QWidget* w = content_;
  readOnlyNote_ = label(w, QStringLiteral("ReadOnlyNote"), system12(), QColor(0x40, 0x30, 0x00));
  readOnlyNote_->setWordWrap(true);
  readOnlyNote_->setStyleSheet(QStringLiteral(
      "QLabel { background: #FFF4C2; border: 1px solid #E0C060; border-radius: 6px; padding: 2px 8px; }"));
  readOnlyNote_->hide();

  panel_ = new ShapeWidget(ShapeWidget::Kind::RoundRect, w);
  panel_->setFill(kPanel);
  panel_->setCornerSize(16, 16);
  showLabel_ = label(w, QStringLiteral("ShowLabel"), system12(true), Qt::white);
  showLabel_->setText(QStringLiteral("Show:"));
  last90Days_ = new QRadioButton(QStringLiteral("Last 90 days"), w);
  last90Days_->setObjectName(QStringLiteral("SpanLast90Days"));
  allTime_ = new QRadioButton(QStringLiteral("All time"), w);
  allTime_->setObjectName(QStringLiteral("SpanAllTime"));
  auto* spans = new QButtonGroup(this);
  for (QRadioButton* choice : {last90Days_, allTime_}) {
    choice->setFont(system12());
    paintText(choice, Qt::white);
    choice->setAccessibleDescription(QStringLiteral("The days the graphs and the lists cover"));
    spans->addButton(choice);
  }
  last90Days_->setChecked(true);
  showLabel_->setBuddy(last90Days_);
  spanDates_ = label(w, QStringLiteral("SpanDates"), system12(), Qt::white);

  closeButton_ = new QPushButton(QStringLiteral("Close"), w);
  closeButton_->setObjectName(QStringLiteral("CloseButton"));
  closeButton_->setFont(system12());
  closeButton_->setAutoDefault(false);
  closeButton_->setDefault(true);
  closeButton_->setAccessibleDescription(QStringLiteral("Closes the Progress window"));
}

void ProgressWindow::buildGraphs() {
  static const char* const kCaptions[] = {"Mean score by day", "Mean time to 100% by day", "Checks by day"};
  static const char* const kNames[] = {"ScoreGraph", "TimeGraph", "ChecksGraph"};
  const DayGraph::Measure measures[] = {DayGraph::Measure::Score, DayGraph::Measure::TimeTo100,
                                        DayGraph::Measure::Checks};
  for (std::size_t k = 0; k < graphs_.size(); ++k) {
    const QString caption = QString::fromLatin1(kCaptions[k]);
    graphs_[k] = new DayGraph(measures[k], caption, content_);
    graphs_[k]->setObjectName(QString::fromLatin1(kNames[k]));
    graphs_[k]->setAccessibleName(caption);
  }
  scoreRule_ = ruleLine(content_, QStringLiteral("ScoreRule"),
                        QStringLiteral("Scores count each row's first check, what you heard. A note scores when it "
                                       "follows from your previous note and interval, as Check marks it."));
  rechecksFigure_ = label(content_, QStringLiteral("RechecksFigure"), designFont(QStringLiteral("System"), 11, true),
                          QColor(0x30, 0x30, 0x30));
  rechecksFigure_->setAlignment(Qt::AlignRight | Qt::AlignTop);
  emptyText_ = label(content_, QStringLiteral("EmptyText"), designFont(QStringLiteral("System"), 14));
  emptyText_->setWordWrap(true);
  emptyText_->setAlignment(Qt::AlignCenter);
  emptyText_->setStyleSheet(
      QStringLiteral("QLabel { background: white; border: 1px solid #A8AA9E; border-radius: 8px; padding: 8px; }"));
}

void ProgressWindow::buildLists() {
  intervalsHeading_ = label(content_, QStringLiteral("IntervalsHeading"), system12(true));
  intervalsHeading_->setText(QStringLiteral("Intervals confused"));
  notesHeading_ = label(content_, QStringLiteral("NotesHeading"), system12(true));
  notesHeading_->setText(QStringLiteral("Notes confused"));
  intervals_ = new ConfusionList(QStringLiteral("Intervals confused"), content_);
  intervals_->setObjectName(QStringLiteral("IntervalConfusions"));
  notes_ = new ConfusionList(QStringLiteral("Notes confused"), content_);
  notes_->setObjectName(QStringLiteral("NoteConfusions"));
  intervalsHeading_->setBuddy(intervals_);
  notesHeading_->setBuddy(notes_);
  intervalsRule_ = ruleLine(content_, QStringLiteral("IntervalsRule"),
                            QStringLiteral("The interval played against the interval you gave, on first checks."));
  notesRule_ = ruleLine(content_, QStringLiteral("NotesRule"),
                        QStringLiteral("The note that sounded against the name you gave, on first checks."));
  intervals_->setAccessibleDescription(intervals_->accessibleDescription() + QStringLiteral(". ") + intervalsRule_->text());
  notes_->setAccessibleDescription(notes_->accessibleDescription() + QStringLiteral(". ") + notesRule_->text());
}

void ProgressWindow::buildFocusAim() {
  focusHeading_ = label(content_, QStringLiteral("FocusHeading"), system12(true));
  focusHeading_->setText(QStringLiteral("Focus on my mistakes"));
  focusLines_ = label(content_, QStringLiteral("FocusAim"), system12(), QColor(0x30, 0x30, 0x30));
  focusLines_->setWordWrap(true);
  focusLines_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  focusLines_->setAccessibleName(QStringLiteral("Focus on my mistakes aims at"));
  focusHeading_->hide();
  focusLines_->hide();
}

// Top to bottom: the note (when there is one), the panel, the three graphs with the scores' rule under
// the first, the two lists with their rules, and what Focus on my mistakes aims at (while it is on).
void ProgressWindow::placeControls() {
  int y = 10;
  if (!readOnlyNote_->isHidden()) {
    readOnlyNote_->setGeometry(kMargin, y, kInner, kNoteHeight);
    y += kNoteHeight + 8;
  }
  panel_->setGeometry(kMargin, y, kInner, kPanelHeight);
  showLabel_->setGeometry(kMargin + 14, y, 44, kPanelHeight);
  last90Days_->setGeometry(kMargin + 62, y + 10, 110, 20);
  allTime_->setGeometry(kMargin + 176, y + 10, 84, 20);
  spanDates_->setGeometry(kMargin + 276, y, 250, kPanelHeight);
  closeButton_->setGeometry(kMargin + kInner - 92, y + 9, 78, 22);
  y += kPanelHeight + 10;

  const int graphsTop = y;
  for (DayGraph* graph : graphs_) {
    graph->setGeometry(kMargin, y, kInner, kGraphHeight);
    y += kGraphHeight + kGraphGap;
    if (graph != graphs_[0]) continue;
    scoreRule_->setGeometry(kMargin + 4, y - kGraphGap + 2, kInner - kRechecksWidth - 16, 2 * kRuleHeight);
    rechecksFigure_->setGeometry(kMargin + kInner - kRechecksWidth - 4, y - kGraphGap + 2, kRechecksWidth, kRuleHeight);
    y += 2 * kRuleHeight;
  }
  const QRect graphsArea(kMargin, graphsTop, kInner, y - kGraphGap - graphsTop);
  QRect box(0, 0, 420, 72);
  box.moveCenter(graphsArea.center());
  emptyText_->setGeometry(box);

  const int half = (kInner - kListGap) / 2;
  intervalsHeading_->setGeometry(kMargin + 4, y, half, 20);
  notesHeading_->setGeometry(kMargin + half + kListGap + 4, y, half, 20);
  y += 22;
  intervals_->setGeometry(kMargin, y, half, kListHeight);
  notes_->setGeometry(kMargin + half + kListGap, y, half, kListHeight);
  y += kListHeight + 2;
  intervalsRule_->setGeometry(kMargin + 4, y, half - 8, 2 * kRuleHeight);
  notesRule_->setGeometry(kMargin + half + kListGap + 4, y, half - 8, 2 * kRuleHeight);
  y += 2 * kRuleHeight + 8;
  if (!focusLines_->isHidden()) {
    focusHeading_->setGeometry(kMargin + 4, y, kInner - 8, 20);
    y += 22;
    const int height = focusLines_->heightForWidth(kInner - 8);
    focusLines_->setGeometry(kMargin + 4, y, kInner - 8, height);
    y += height + 10;
  }

  content_->setFixedSize(kWidth, y);
  WindowPlacement::fitToContent(this);
}
