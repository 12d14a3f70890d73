#include "engine/CheckCsv.h"

#include "engine/Vocabulary.h"

namespace CheckCsv {

namespace {

QString noteName(int pitchClass, bool sharps) {
  const QStringList& names = sharps ? Vocabulary::noteNamesSharp() : Vocabulary::noteNamesFlat();
  return names[pitchClass == CheckRecord::kNoNote ? 0 : Vocabulary::noteMenuIndex(pitchClass)];
}

QString intervalAnswer(int interval) {
  return interval == Vocabulary::kNoInterval ? Vocabulary::intervalMenuItems()[Vocabulary::kNoIntervalIndex]
                                             : Vocabulary::convertInterval(interval);
}

QString marks(const std::vector<bool>& right, std::size_t from) {
  QStringList words;
  for (std::size_t i = from; i < right.size(); ++i) words << (right[i] ? QStringLiteral("right") : QStringLiteral("wrong"));
  return words.join(' ');
}

}  // namespace

QStringList header() {
  return {QStringLiteral("checked (UTC)"),   QStringLiteral("day"),
          QStringLiteral("interval sizes"),  QStringLiteral("intervals"),
          QStringLiteral("range"),           QStringLiteral("tempo"),
          QStringLiteral("repeats"),         QStringLiteral("instrument"),
          QStringLiteral("spelling"),        QStringLiteral("start on C"),
          QStringLiteral("first note (MIDI)"), QStringLiteral("row"),
          QStringLiteral("notes"),           QStringLiteral("interval answers"),
          QStringLiteral("interval marks"),  QStringLiteral("note answers"),
          QStringLiteral("note marks"),      QStringLiteral("score %"),
          QStringLiteral("seconds to 100 %")};
}

QStringList fields(const CheckRecord& check) {
  QStringList sizes;
  for (int size = 1; size <= 12; ++size)
    if (check.tickedSizes[std::size_t(size - 1)]) sizes << Vocabulary::intervalName(size);
  QStringList row;
  for (int interval : check.rowIntervals) row << Vocabulary::convertInterval(interval);
  QStringList notes;
  for (int column = 0; column <= int(check.rowIntervals.size()); ++column)
    notes << noteName(((check.rowNote(column) % 12) + 12) % 12, check.sharps);
  QStringList intervalAnswers;
  for (int answer : check.intervalAnswers) intervalAnswers << intervalAnswer(answer);
  // The first note is given: its answer and mark are not the learner's.
  QStringList noteAnswers;
  for (std::size_t c = 1; c < check.noteAnswers.size(); ++c) noteAnswers << noteName(check.noteAnswers[c], check.sharps);
  return {check.checkedUtc.toUTC().toString(Qt::ISODate),
          check.localDay.toString(Qt::ISODate),
          sizes.join(' '),
          QString::number(check.intervals),
          QString::number(check.range),
          QString::number(check.tempo),
          QString::number(check.repeats),
          QString::number(check.instrument),
          check.sharps ? QStringLiteral("sharps") : QStringLiteral("flats"),
          check.startOnC ? QStringLiteral("yes") : QStringLiteral("no"),
          QString::number(check.firstNote),
          row.join(' '),
          notes.join(' '),
          intervalAnswers.join(' '),
          marks(check.intervalRight, 0),
          noteAnswers.join(' '),
          marks(check.noteRight, 1),
          QString::number(check.score, 'g', 6),
          check.secondsTo100 ? QString::number(*check.secondsTo100) : QString()};
}

QString line(const QStringList& fields) {
  QStringList quoted;
  quoted.reserve(fields.size());
  for (const QString& field : fields) {
    const bool needsQuotes = field.contains(',') || field.contains('"') || field.contains('\n') || field.contains('\r');
    quoted << (needsQuotes ? QLatin1Char('"') + QString(field).replace('"', QStringLiteral("\"\"")) + QLatin1Char('"') : field);
  }
  return quoted.join(',') + QStringLiteral("\r\n");
}

}  // namespace CheckCsv
