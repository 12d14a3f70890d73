#include "progress/DayAxis.h"

#include <QLocale>

#include <algorithm>

namespace {
constexpr double kDaysPerMonth = 30.44;
// The least room between two labelled months, in pixels.
constexpr double kLabelRoom = 40;
// Above this width of a month the 15th is marked too.
constexpr double kWideMonth = 120;

QString dayLabel(QDate day, const char* format) { return QLocale::c().toString(day, QString::fromLatin1(format)); }
}  // namespace

DayAxis::DayAxis(QDate first, QDate last, double left, double width)
    : first_(first), last_(std::max(first, last)), days_(int(first_.daysTo(last_)) + 1), left_(left), width_(width) {}

DayAxis DayAxis::forSpan(const std::vector<ProgressSummary::DayRow>& rows, QDate today, ProgressSummary::Span span,
                         double left, double width) {
  QDate first = today.addDays(-(ProgressSummary::kSpanDays - 1));
  QDate last = today;
  if (span == ProgressSummary::Span::AllTime && !rows.empty()) {
    first = std::min(first, rows.front().day);
    last = std::max(last, rows.back().day);
  }
  return DayAxis(first, last, left, width);
}

double DayAxis::x(QDate day) const { return left_ + (double(first_.daysTo(day)) + 0.5) * columnWidth(); }

std::vector<DayAxis::Tick> DayAxis::ticks() const {
  std::vector<Tick> ticks;
  if (!first_.isValid() || !last_.isValid()) return ticks;
  const double monthWidth = kDaysPerMonth * columnWidth();
  if (monthWidth >= kWideMonth) {
    for (QDate day(first_.year(), first_.month(), 1); day <= last_; day = day.addMonths(1)) {
      for (QDate mark : {day, day.addDays(14)})
        if (mark >= first_ && mark <= last_) ticks.push_back({mark, dayLabel(mark, "MMM d")});
    }
    return ticks;
  }
  int step = 12;
  for (int months : {1, 2, 3, 6, 12}) {
    if (months * monthWidth >= kLabelRoom) {
      step = months;
      break;
    }
  }
  for (QDate day(first_.year(), 1, 1); day <= last_; day = day.addMonths(step)) {
    if (day < first_) continue;
    ticks.push_back({day, day.month() == 1 ? dayLabel(day, "yyyy") : dayLabel(day, "MMM")});
  }
  return ticks;
}
