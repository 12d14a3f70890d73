#include "history/CheckColumns.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace CheckColumns {

namespace {

const QStringList& names() {
  static const QStringList columns = {
      "checked_utc", "local_day",  "ticked_sizes",     "intervals",        "note_range",
      "tempo",       "repeats",    "instrument",       "spelling",         "start_on_c",
      "first_note",  "row_intervals", "interval_answers", "interval_marks", "note_answers",
      "note_marks",  "score",      "seconds_to_100",   "check_of_row"};
  return columns;
}

// Lists are kept as numbers separated by spaces: "4 -3 7", marks as "1 0 1".
template <typename T>
QString joined(const std::vector<T>& values) {
  QStringList parts;
  parts.reserve(qsizetype(values.size()));
  for (const T value : values) parts << QString::number(int(value));
  return parts.join(' ');
}

std::vector<int> numbers(const QVariant& text) {
  std::vector<int> values;
  for (const QString& part : text.toString().split(' ', Qt::SkipEmptyParts)) values.push_back(part.toInt());
  return values;
}

std::vector<bool> marks(const QVariant& text) {
  std::vector<bool> values;
  for (int value : numbers(text)) values.push_back(value != 0);
  return values;
}

QString tickedSizes(const std::array<bool, 12>& ticked) {
  std::vector<int> sizes;
  for (int size = 1; size <= 12; ++size)
    if (ticked[std::size_t(size - 1)]) sizes.push_back(size);
  return joined(sizes);
}

}  // namespace

QString list(bool rowPlaceKept) {
  if (rowPlaceKept) return names().join(QStringLiteral(", "));
  QStringList columns = names();
  columns.last() = QStringLiteral("1");  // every check its row's first
  return columns.join(QStringLiteral(", "));
}

QString insertStatement() {
  QStringList marks;
  for (qsizetype i = 0; i < names().size(); ++i) marks << QStringLiteral("?");
  return QStringLiteral("INSERT INTO checks (%1) VALUES (%2)").arg(list(), marks.join(QStringLiteral(", ")));
}

void bind(QSqlQuery& insert, const CheckRecord& check) {
  int at = 0;
  const auto add = [&](const QVariant& value) { insert.bindValue(at++, value); };
  add(check.checkedUtc.toUTC().toString(Qt::ISODateWithMs));
  add(check.localDay.toString(Qt::ISODate));
  add(tickedSizes(check.tickedSizes));
  add(check.intervals);
  add(check.range);
  add(check.tempo);
  add(check.repeats);
  add(check.instrument);
  add(check.sharps ? QStringLiteral("sharps") : QStringLiteral("flats"));
  add(int(check.startOnC));
  add(check.firstNote);
  add(joined(check.rowIntervals));
  add(joined(check.intervalAnswers));
  add(joined(check.intervalRight));
  add(joined(check.noteAnswers));
  add(joined(check.noteRight));
  add(check.score);
  add(check.secondsTo100 ? QVariant(*check.secondsTo100) : QVariant());  // NULL
  add(check.checkOfRow);
}

CheckRecord fromQuery(const QSqlQuery& query) {
  CheckRecord check;
  int at = 0;
  const auto next = [&] { return query.value(at++); };
  check.checkedUtc = QDateTime::fromString(next().toString(), Qt::ISODateWithMs).toUTC();
  check.localDay = QDate::fromString(next().toString(), Qt::ISODate);
  for (int size : numbers(next()))
    if (size >= 1 && size <= 12) check.tickedSizes[std::size_t(size - 1)] = true;
  check.intervals = next().toInt();
  check.range = next().toInt();
  check.tempo = next().toInt();
  check.repeats = next().toInt();
  check.instrument = next().toInt();
  check.sharps = next().toString() == QLatin1String("sharps");
  check.startOnC = next().toInt() != 0;
  check.firstNote = next().toInt();
  check.rowIntervals = numbers(next());
  check.intervalAnswers = numbers(next());
  check.intervalRight = marks(next());
  check.noteAnswers = numbers(next());
  check.noteRight = marks(next());
  check.score = next().toDouble();
  const QVariant seconds = next();
  if (!seconds.isNull()) check.secondsTo100 = seconds.toInt();
  check.checkOfRow = next().toInt();
  return check;
}

}  // namespace CheckColumns
