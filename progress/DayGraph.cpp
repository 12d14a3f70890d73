#include "progress/DayGraph.h"

#include "controls/DesignFont.h"
#include "engine/DayRuns.h"
#include "engine/GraphGeometry.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

using ProgressSummary::DayRow;

namespace {

// The statistics graphs' colours.
const QColor kBackground(0xF6, 0xF6, 0xF6);
const QColor kGrid(0xD3, 0xD5, 0xC7);
const QColor kShadow(0xC3, 0xC7, 0xC7);
const QColor kCaption(0x38, 0x38, 0x38);
const QColor kBars(0x4A, 0x78, 0xB0);
constexpr int kGridSteps = 4;
// Beyond a day's column, what reaches out from its point: a dot's radius, the line's width and its shadow.
constexpr int kDirtyMargin = 6;

const QFont& captionFont() {
  static const QFont font = designFont(QStringLiteral("System"), 12, true);
  return font;
}
const QFont& figureFont() {
  static const QFont font = designFont(QStringLiteral("System"), 12);
  return font;
}
const QFont& labelFont() {
  static const QFont font = designFont(QStringLiteral("Times new roman"), 11);
  return font;
}

// The least top of four equal steps, each one of `steps` (or a multiple of the last), that holds `most`.
double scaleTop(double most, std::initializer_list<double> steps) {
  double step = *(steps.end() - 1);
  for (double candidate : steps) {
    if (kGridSteps * candidate >= most) {
      step = candidate;
      break;
    }
  }
  while (kGridSteps * step < most) step *= 2;
  return kGridSteps * step;
}

QColor toColor(GraphGeometry::Rgb rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

}  // namespace

QString DayGraph::Scale::label(double value) const {
  if (!minutes) return QString::number(value);
  if (value == 0) return QStringLiteral("0");
  if (value < 60) return QString::number(value) + QLatin1Char('s');
  return QString::number(value / 60) + QLatin1Char('m');
}

DayGraph::DayGraph(Measure measure, const QString& caption, QWidget* parent)
    : QWidget(parent), measure_(measure), caption_(caption) {
  setFocusPolicy(Qt::NoFocus);
  setRows({}, QDate(), QDate(), {});
}

void DayGraph::setRows(std::vector<DayRow> rows, QDate first, QDate last, const QString& figure) {
  const std::vector<DayRow> before = std::exchange(rows_, std::move(rows));
  const QString figureBefore = std::exchange(figure_, figure);
  const DayAxis axisBefore = std::exchange(axis_, DayAxis(first, last, kLeft, width() - kLeft - kRightMargin));
  const Scale scaleBefore = scale_;
  double most = 0;
  for (const DayRow& row : rows_)
    if (const std::optional<double> value = valueOf(row)) most = std::max(most, *value);
  switch (measure_) {
    case Measure::Score: scale_ = Scale{100, false}; break;
    case Measure::TimeTo100: scale_ = Scale{scaleTop(most, {15, 30, 60, 120, 300, 600, 900, 1800}), true}; break;
    case Measure::Checks: scale_ = Scale{scaleTop(most, {1, 2, 5, 10, 25, 50, 100, 250}), false}; break;
  }
  if (axis_.first() != axisBefore.first() || axis_.last() != axisBefore.last() || scale_.top != scaleBefore.top)
    return update();
  // A Check changes the last day or two and the figure: only those are painted again, so that a
  // Check with the window open stays within a frame however long the history is.
  if (figure_ != figureBefore) update(figureRect());
  const std::size_t same = std::mismatch(before.begin(), before.end(), rows_.begin(), rows_.end()).first - before.begin();
  if (same == before.size() && same == rows_.size()) return;
  // From the first day that changed, less a column: the line joins following days only, so what
  // moves with a day reaches no further back than its neighbour's point.
  double from = width();
  for (const std::vector<DayRow>* list : std::array<const std::vector<DayRow>*, 2>{&before, &rows_})
    if (same < list->size()) from = std::min(from, axis_.x((*list)[same].day));
  const int left = std::max(0, int(std::floor(from - axis_.columnWidth() - kDirtyMargin)));
  update(QRect(left, 0, width() - left, height()));
}

QRect DayGraph::figureRect() const { return QRect(width() / 2, 4, width() / 2 - kRightMargin, 18); }

std::optional<double> DayGraph::valueOf(const DayRow& row) const {
  switch (measure_) {
    case Measure::Score: return row.meanScore;
    case Measure::TimeTo100: return row.meanSecondsTo100;
    case Measure::Checks: return row.checks;
  }
  return std::nullopt;
}

double DayGraph::yOf(double value) const {
  const double top = kTop;
  const double bottom = height() - kBottomMargin;
  const double share = std::clamp(value / scale_.top, 0.0, 1.0);
  // Times stand the other way up: a quick one high.
  return measure_ == Measure::TimeTo100 ? top + share * (bottom - top) : bottom - share * (bottom - top);
}

QColor DayGraph::colourOf(double value) const {
  // As in the statistics graphs: ten minutes and more is poor.
  const double height = measure_ == Measure::TimeTo100 ? std::clamp(100 - value / 6, 0.0, 100.0) : value;
  // In steps of 2, too fine to see, so that neighbouring steps of a line share a pen.
  return toColor(GraphGeometry::dotColour(std::round(height / 2) * 2));
}

void DayGraph::resizeEvent(QResizeEvent*) {
  axis_ = DayAxis(axis_.first(), axis_.last(), kLeft, width() - kLeft - kRightMargin);
}

void DayGraph::paintEvent(QPaintEvent*) {
  QPainter g(this);
  g.setRenderHint(QPainter::Antialiasing);
  drawFrame(g);
  if (measure_ == Measure::Checks)
    drawBars(g);
  else
    drawLine(g);
}

void DayGraph::drawFrame(QPainter& g) const {
  g.setPen(Qt::NoPen);
  g.setBrush(kBackground);
  g.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);

  g.setPen(kCaption);
  g.setFont(captionFont());
  g.drawText(QRect(12, 4, width() / 2, 18), Qt::AlignLeft | Qt::AlignVCenter, caption_);
  g.setFont(figureFont());
  g.drawText(figureRect(), Qt::AlignRight | Qt::AlignVCenter, figure_);

  const double left = kLeft;
  const double right = width() - kRightMargin;
  const double bottom = height() - kBottomMargin;
  g.setFont(labelFont());
  const QFontMetrics metrics(labelFont());
  for (int k = 0; k <= kGridSteps; ++k) {
    const double value = scale_.top * k / kGridSteps;
    const double y = std::round(yOf(value)) + 0.5;
    g.setPen(kGrid);
    g.drawLine(QPointF(left, y), QPointF(right, y));
    g.setPen(Qt::black);
    g.drawText(QRectF(0, y - 8, left - 6, 16), Qt::AlignRight | Qt::AlignVCenter, scale_.label(value));
  }
  double labelEnd = -1e9;
  for (const DayAxis::Tick& tick : axis_.ticks()) {
    const double x = std::round(axis_.x(tick.day) - axis_.columnWidth() / 2) + 0.5;
    g.setPen(kGrid);
    g.drawLine(QPointF(x, kTop), QPointF(x, bottom));
    if (tick.label.isEmpty()) continue;
    const double textWidth = metrics.horizontalAdvance(tick.label);
    // Clear of the value labels on the left and of the frame's edge on the right.
    const double start = std::clamp(x - textWidth / 2, left - 4, width() - 2 - textWidth);
    if (start < labelEnd + 8) continue;  // no label over another
    labelEnd = start + textWidth;
    g.setPen(Qt::black);
    g.drawText(QPointF(start, bottom + 14), tick.label);
  }
  g.setPen(Qt::black);
  const double baseline = std::round(bottom) + 0.5;
  g.drawLine(QPointF(left - 1, baseline), QPointF(right, baseline));
}

void DayGraph::drawLine(QPainter& g) const {
  std::vector<QPointF> points;
  std::vector<double> values;
  std::vector<QDate> days;
  for (const DayRow& row : rows_) {
    const std::optional<double> value = valueOf(row);
    if (!value) continue;
    points.emplace_back(axis_.x(row.day), yOf(*value));
    values.push_back(*value);
    days.push_back(row.day);
  }
  const std::vector<DayRuns::Run> runs = DayRuns::runsOf(days);
  // The drop shadow first, then each step in the colour of its middle, then the dots.
  g.setBrush(Qt::NoBrush);
  g.setPen(QPen(kShadow, 3, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
  g.translate(2, 2);
  for (const DayRuns::Run& run : runs)
    if (run.count > 1) g.drawPolyline(&points[run.first], int(run.count));
  g.translate(-2, -2);
  const auto stepColour = [&](std::size_t i) { return colourOf((values[i] + values[i + 1]) / 2); };
  for (const DayRuns::Run& run : runs) {
    const std::size_t end = run.first + run.count;
    for (std::size_t from = run.first; from + 1 < end;) {
      const QColor colour = stepColour(from);
      std::size_t to = from + 1;
      while (to + 1 < end && stepColour(to) == colour) ++to;
      g.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
      g.drawPolyline(&points[from], int(to - from + 1));
      from = to;
    }
  }
  // Where days lie closer than a dot, the dots would only blot the line out; a lone day, with no
  // line to show it, keeps its dot.
  const bool everyDot = axis_.columnWidth() >= 3;
  const double radius = std::clamp(axis_.columnWidth() / 2, 2.0, 3.0);
  g.setPen(QPen(Qt::black, 1));
  for (const DayRuns::Run& run : runs) {
    if (!everyDot && run.count > 1) continue;
    for (std::size_t i = run.first; i < run.first + run.count; ++i) {
      g.setBrush(colourOf(values[i]));
      g.drawEllipse(points[i], radius, radius);
    }
  }
}

void DayGraph::drawBars(QPainter& g) const {
  const double barWidth = std::clamp(axis_.columnWidth() * 0.7, 1.0, 12.0);
  const double bottom = height() - kBottomMargin;
  g.setPen(Qt::NoPen);
  // Upright edges need no smoothing, and hundreds of thin bars draw much faster without it.
  g.setRenderHint(QPainter::Antialiasing, false);
  for (const QColor& colour : {kShadow, kBars}) {
    const double shift = colour == kShadow ? 2 : 0;
    g.setBrush(colour);
    for (const DayRow& row : rows_) {
      const double top = yOf(row.checks) + shift;
      g.drawRect(QRectF(axis_.x(row.day) - barWidth / 2 + shift, top, barWidth, bottom - top));
    }
  }
}
