#include "engine/CheckCsv.h"

#include "engine/Vocabulary.h"
#include "platform/Midi.h"

#include <cmath>

namespace CheckCsv {

namespace {

// Written in the first note's place in the note answers and marks: that note is given, not answered.
const QString kGiven = QStringLiteral("given");

QString noteName(int pitchClass, bool sharps) {
  const QStringList& names = sharps ? Vocabulary::noteNamesSharp() : Vocabulary::noteNamesFlat();
  return names[pitchClass == CheckRecord::kNoNote ? 0 : Vocabulary::noteMenuIndex(pitchClass)];
}

// "C4", "Eb3": the name in the check's spelling and the octave, middle C being C4.
QString noteWithOctave(int note, bool sharps) {
  return noteName(((note % 12) + 12) % 12, sharps) + QString::number(Vocabulary::octaveOf(note));
}

QString intervalAnswer(int interval) {
  return interval == Vocabulary::kNoInterval ? Vocabulary::intervalMenuItems()[Vocabulary::kNoIntervalIndex]
                                             : Vocabulary::convertInterval(interval);
}

QStringList marks(const std::vector<bool>& right, std::size_t from) {
  QStringList words;
  for (std::size_t i = from; i < right.size(); ++i) words << (right[i] ? QStringLiteral("right") : QStringLiteral("wrong"));
  return words;
}

QString instrumentName(int program) {
  return Midi::isProgram(program) ? QString::fromLatin1(Midi::programName(program)) : QString();
}

}  // namespace

QStringList header() {
  return {QStringLiteral("checked (UTC)"),   QStringLiteral("day"),
          QStringLiteral("interval sizes"),  QStringLiteral("intervals"),
          QStringLiteral("range"),           QStringLiteral("tempo"),
          QStringLiteral("repeats"),         QStringLiteral("instrument"),
          QStringLiteral("instrument (program)"), QStringLiteral("spelling"),
          QStringLiteral("start on C"),      QStringLiteral("first note (middle C = C4)"),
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
  // The first note is given: its place holds kGiven, so every list lines up with "notes".
  QStringList noteAnswers = {kGiven};
  for (std::size_t c = 1; c < check.noteAnswers.size(); ++c) noteAnswers << noteName(check.noteAnswers[c], check.sharps);
  // The moment without a zone letter (the column's name says UTC): with one, a spreadsheet may read
  // the cell as a date and show the day alone.
  return {check.checkedUtc.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")),
          check.localDay.toString(Qt::ISODate),
          sizes.join(' '),
          QString::number(check.intervals),
          QString::number(check.range),
          QString::number(check.tempo),
          QString::number(check.repeats),
          instrumentName(check.instrument),
          QString::number(check.instrument),
          check.sharps ? QStringLiteral("sharps") : QStringLiteral("flats"),
          check.startOnC ? QStringLiteral("yes") : QStringLiteral("no"),
          noteWithOctave(check.firstNote, check.sharps),
          QString::number(check.firstNote),
          row.join(' '),
          notes.join(' '),
          intervalAnswers.join(' '),
          marks(check.intervalRight, 0).join(' '),
          noteAnswers.join(' '),
          (QStringList{kGiven} + marks(check.noteRight, 1)).join(' '),
          QString::number(std::round(check.score * 10) / 10),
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
