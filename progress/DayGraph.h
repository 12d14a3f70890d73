#pragma once

#include "engine/ProgressSummary.h"
#include "progress/DayAxis.h"

#include <QWidget>

#include <vector>

// One of the Progress window's graphs by day, in the look of the statistics graphs: the mean score
// or the mean time to 100 % as a line with dots in the colours of good and poor results (up is
// better, as there: a quick time stands high), or the number of checks as bars. The line joins
// following days only: a day without a value leaves a gap. Drawn with QPainter in logical pixels,
// so it stays sharp at any pixel ratio; what it draws is worked out when the rows are set, not at
// each paint.
class DayGraph : public QWidget {
  Q_OBJECT
 public:
  enum class Measure { Score, TimeTo100, Checks };

  DayGraph(Measure measure, const QString& caption, QWidget* parent);

  // The days to draw along an axis from first to last, and the span's figure for the caption's right.
  void setRows(std::vector<ProgressSummary::DayRow> rows, QDate first, QDate last, const QString& figure);

  Measure measure() const { return measure_; }
  const std::vector<ProgressSummary::DayRow>& rows() const { return rows_; }
  const DayAxis& axis() const { return axis_; }

  // The value scale: 0 … top, a grid line every top / 4.
  struct Scale {
    double top = 100;
    QString label(double value) const;
    bool minutes = false;  // values are seconds, labelled as "30s", "2m", "1.5m"
  };
  const Scale& scale() const { return scale_; }

  // The plotting band inside the widget.
  static constexpr int kLeft = 44;
  static constexpr int kRightMargin = 14;
  static constexpr int kTop = 26;
  static constexpr int kBottomMargin = 20;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The value of a row in this graph; none where the row has none (no check reached 100 %).
  std::optional<double> valueOf(const ProgressSummary::DayRow& row) const;
  double yOf(double value) const;
  // Where the span's figure stands, right of the caption.
  QRect figureRect() const;
  // The performance colour of a value: green for good, red for poor.
  QColor colourOf(double value) const;
  void drawFrame(QPainter& g) const;
  void drawLine(QPainter& g) const;
  void drawBars(QPainter& g) const;

  Measure measure_;
  QString caption_;
  QString figure_;
  std::vector<ProgressSummary::DayRow> rows_;
  DayAxis axis_;
  Scale scale_;
};
