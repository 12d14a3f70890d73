#pragma once

#include "engine/ProgressSummary.h"

#include <QDate>
#include <QString>

#include <vector>

// The days along a Progress graph: one column per day from first() to last(), across a band of
// pixels. The last 90 days run to today; all time runs from the first day with checks, or 90 days
// back when the history is shorter, so that a few days do not spread over the whole width, to today
// or to a later day with checks (made while the clock was set ahead).
class DayAxis {
 public:
  DayAxis() = default;
  DayAxis(QDate first, QDate last, double left, double width);

  // The axis of a span, for its day rows.
  static DayAxis forSpan(const std::vector<ProgressSummary::DayRow>& rows, QDate today, ProgressSummary::Span span,
                         double left, double width);

  QDate first() const { return first_; }
  QDate last() const { return last_; }
  int days() const { return days_; }
  double columnWidth() const { return width_ / days_; }
  // The middle of the day's column.
  double x(QDate day) const;

  // A grid line at a day, with its label (none for a line alone). Over a few months, the 1st and
  // the 15th ("Oct 1", "Oct 15"); over longer spans months ("Mar"), a year's first month by the
  // year ("2026"), as many months apart as keeps the labels apart.
  struct Tick {
    QDate day;
    QString label;
  };
  std::vector<Tick> ticks() const;

 private:
  QDate first_;
  QDate last_;
  int days_ = 1;
  double left_ = 0;
  double width_ = 1;
};
