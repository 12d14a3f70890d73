#include "engine/Vocabulary.h"

#include "engine/NoteNaming.h"

#include <cstdlib>

namespace Vocabulary {
namespace {
const QStringList kNames = {"m2", "M2", "m3", "M3", "P4", "tt", "P5", "m6", "M6", "m7", "M7", "P8"};
}

QString intervalName(int size) {
  if (size < 1 || size > 12) return {};
  return kNames[size - 1];
}

QString convertInterval(int n) { return (n > 0 ? QStringLiteral("+") : QStringLiteral("-")) + intervalName(std::abs(n)); }

QString spokenIntervalSize(int size) {
  static const char* const kSpoken[12] = {"minor second", "major second", "minor third", "major third",
                                          "perfect fourth", "tritone", "perfect fifth", "minor sixth",
                                          "major sixth", "minor seventh", "major seventh", "octave"};
  if (size < 1 || size > 12) return {};
  return QString::fromLatin1(kSpoken[size - 1]);
}

QString spokenInterval(const QString& code) {
  const int n = convertBackInterval(code);
  if (n == 0 || n == kNoInterval) return QStringLiteral("no interval");
  return (n > 0 ? QStringLiteral("up ") : QStringLiteral("down ")) + spokenIntervalSize(std::abs(n));
}

QString spokenNoteName(const QString& name) {
  if (name.isEmpty() || name.startsWith(QLatin1Char('-'))) return QStringLiteral("no note");
  QString spoken = name.left(1);
  if (name.size() > 1) spoken += name.at(1) == QLatin1Char('#') ? QStringLiteral(" sharp") : QStringLiteral(" flat");
  return spoken;
}

QString spokenKey(int note) {
  static const char* const kNames[12] = {"C", "C sharp", "D", "D sharp", "E", "F",
                                         "F sharp", "G", "G sharp", "A", "A sharp", "B"};
  const int pitchClass = ((note % 12) + 12) % 12;
  const QString name = QString::fromLatin1(kNames[pitchClass]);
  return name + (name.size() > 1 ? QStringLiteral(" ") : QString()) + QString::number(octaveOf(note));
}

int octaveOf(int note) {
  const int pitchClass = ((note % 12) + 12) % 12;
  return (note - pitchClass) / 12 - 1;
}

const QStringList& intervalMenuItems() {
  static const QStringList items = [] {
    QStringList list;
    for (int i = 0; i < kIntervalMenuSize; ++i)
      list << (i == kNoIntervalIndex ? QStringLiteral("----") : convertInterval(12 - i));
    return list;
  }();
  return items;
}

int convertBackInterval(const QString& text) {
  const int index = intervalMenuItems().indexOf(text);  // exact, case-sensitive
  if (index < 0) return 0;
  return index == kNoIntervalIndex ? kNoInterval : 12 - index;  // the inverse of intervalMenuIndex
}

int intervalMenuIndex(int interval) { return interval == kNoInterval ? kNoIntervalIndex : 12 - interval; }

const QStringList& noteNamesFlat() {
  static const QStringList names = NoteNaming::menuNames(NamingStyle::English, false);
  return names;
}

const QStringList& noteNamesSharp() {
  static const QStringList names = NoteNaming::menuNames(NamingStyle::English, true);
  return names;
}

int noteMenuIndex(int note) { return 12 - (((note + 3) % 12) + 12) % 12; }

QString cheatText(const int* intervals, int count) {
  QString text;
  for (int i = 0; i < count; ++i) text += convertInterval(intervals[i]) + QStringLiteral("  ");
  return text;
}

}  // namespace Vocabulary
