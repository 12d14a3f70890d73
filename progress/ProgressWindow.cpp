// The Progress window's life, its keys, and what it shows for the span chosen.
#include "progress/ProgressWindow.h"

#include "controls/PictureCanvas.h"
#include "controls/SharedMenuBar.h"
#include "controls/WindowFrame.h"
#include "controls/WindowPlacement.h"
#include "engine/Scoring.h"
#include "engine/TimeText.h"
#include "progress/ConfusionList.h"
#include "progress/DayAxis.h"
#include "progress/DayGraph.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

#include <algorithm>

using ProgressSummary::Span;

namespace {

QPointer<ProgressWindow> theWindow;

QString counted(int n, const char* one, const char* many) {
  return QString::number(n) + QLatin1Char(' ') + QString::fromLatin1(n == 1 ? one : many);
}

QString percent(double value) { return QString::number(Scoring::roundHalfUp(value)) + QLatin1Char('%'); }

QString dateText(QDate day) { return QLocale::c().toString(day, QStringLiteral("MMM d, yyyy")); }

}  // namespace

ProgressWindow* ProgressWindow::instance() {
  if (!theWindow) theWindow = new ProgressWindow;
  return theWindow;
}

ProgressWindow* ProgressWindow::existing() { return theWindow; }

ProgressWindow::ProgressWindow(QWidget* parent) : QMainWindow(parent), today_(QDate::currentDate()) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Progress"));
  content_ = new PictureCanvas(this);
  content_->setFillColor(Qt::white);
  setCentralWidget(content_);

  buildPanel();
  buildGraphs();
  buildLists();
  buildFocusAim();
  const std::array<QWidget*, 5> tabOrder = {last90Days_, allTime_, intervals_, notes_, closeButton_};
  for (std::size_t i = 1; i < tabOrder.size(); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);
  placeControls();
  SharedMenuBar::install(this, SharedMenuBar::mainWindowCommands());
  removeCollapseBox(this);

  for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
    connect(new QShortcut(keys, this), &QShortcut::activated, this, &QWidget::close);
  connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
  for (QRadioButton* choice : {last90Days_, allTime_})
    connect(choice, &QRadioButton::toggled, this, [this](bool on) {
      if (on) refresh();
    });
  refresh();
}

void ProgressWindow::bringUp() { WindowPlacement::bringToFront(this); }

void ProgressWindow::setData(const ProgressData& data, const QDate& today, const QString& readOnlyNote) {
  data_ = data;
  today_ = today;
  readOnlyNote_->setText(readOnlyNote);
  readOnlyNote_->setVisible(!readOnlyNote.isEmpty());
  placeControls();
  refresh();
}

void ProgressWindow::setFocusAim(const QStringList& lines) {
  if (lines == focusAim_) return;
  focusAim_ = lines;
  focusLines_->setText(lines.join(QLatin1Char('\n')));
  focusLines_->setAccessibleDescription(lines.join(QLatin1Char(' ')));
  focusHeading_->setVisible(!lines.isEmpty());
  focusLines_->setVisible(!lines.isEmpty());
  placeControls();
}

void ProgressWindow::addCheck(const CheckRecord& check) {
  data_.add(check);
  refresh();
}

Span ProgressWindow::span() const { return allTime_->isChecked() ? Span::AllTime : Span::Last90Days; }

QString ProgressWindow::emptyText() const {
  const bool anyCheck = std::any_of(data_.days.begin(), data_.days.end(), [](const DayTotals& d) { return d.checks > 0; });
  if (!anyCheck) return QStringLiteral("No checks yet. Checks made in Test mode appear here, by day.");
  return QStringLiteral("No checks in the last 90 days. Choose \"All time\" to see the earlier ones.");
}

void ProgressWindow::refresh() {
  const Span chosen = span();
  std::vector<ProgressSummary::DayRow> rows = ProgressSummary::dayRows(data_.days, today_, chosen);
  const ProgressSummary::SpanTotals sum = ProgressSummary::totals(data_.days, today_, chosen);
  const DayAxis days = DayAxis::forSpan(rows, today_, chosen, 0, 1);
  spanDates_->setText(today_.isValid() ? dateText(days.first()) + QStringLiteral(" to ") + dateText(days.last())
                                       : QString());

  QString scoreFigure;
  QString timeFigure;
  QString checksFigure;
  QString rechecksFigure;
  if (sum.checks > 0) {
    scoreFigure = sum.firstChecks > 0 ? percent(sum.meanScore) + QStringLiteral(" over ") +
                                            counted(sum.firstChecks, "first check", "first checks")
                                      : QStringLiteral("no first check");
    // Scores leave re-checks out; how many it took to reach 100 % is told beside them.
    if (sum.meanRechecksTo100)
      rechecksFigure = QStringLiteral("Re-checks to 100%: ") + QString::number(*sum.meanRechecksTo100, 'f', 1) +
                       QStringLiteral(" on average");
    timeFigure = sum.meanSecondsTo100
                     ? TimeText::rounded(*sum.meanSecondsTo100) + QStringLiteral(" over ") +
                           counted(sum.timedChecks, "check", "checks") + QStringLiteral(" at 100%")
                     : QStringLiteral("no check reached 100%");
    checksFigure = counted(sum.checks, "check", "checks") + QStringLiteral(" on ") + counted(sum.days, "day", "days");
  }
  const std::array<QString, 3> figures = {scoreFigure, timeFigure, checksFigure};
  for (std::size_t k = 0; k < graphs_.size(); ++k) {
    graphs_[k]->setRows(rows, days.first(), days.last(), figures[k]);
    graphs_[k]->setAccessibleDescription(figures[k].isEmpty() ? QStringLiteral("No checks") : figures[k]);
  }
  rechecksFigure_->setText(rechecksFigure);
  QString scoreDescription = graphs_[0]->accessibleDescription();
  if (!rechecksFigure.isEmpty()) scoreDescription += QStringLiteral(". ") + rechecksFigure;
  graphs_[0]->setAccessibleDescription(scoreDescription + QStringLiteral(". ") + scoreRule_->text());

  emptyText_->setText(emptyText());
  emptyText_->setVisible(rows.empty());
  const QString noAnswers = QStringLiteral("No answers in this span.");
  intervals_->setConfusions(ProgressSummary::confusions(data_.answers, AnswerCount::Kind::Interval, today_, chosen),
                            rows.empty() ? noAnswers : QStringLiteral("No interval confused in this span."));
  notes_->setConfusions(ProgressSummary::confusions(data_.answers, AnswerCount::Kind::Note, today_, chosen),
                        rows.empty() ? noAnswers : QStringLiteral("No note confused in this span."));
}

void ProgressWindow::keyPressEvent(QKeyEvent* event) {
  // "Close" is the window's default button.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    closeButton_->click();
    return;
  }
  QMainWindow::keyPressEvent(event);
}
