#include "engine/Vocabulary.h"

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
  return index == kNoIntervalIndex ? kNoInterval : 12 - index;
}

const QStringList& noteNamesFlat() {
  static const QStringList names = {"--", "Ab", "G", "Gb", "F", "E", "Eb", "D", "Db", "C", "B", "Bb", "A"};
  return names;
}

const QStringList& noteNamesSharp() {
  static const QStringList names = {"--", "G#", "G", "F#", "F", "E", "D#", "D", "C#", "C", "B", "A#", "A"};
  return names;
}

int noteMenuIndex(int note) { return 12 - (((note + 3) % 12) + 12) % 12; }

QString cheatText(const int* intervals, int count) {
  QString text;
  for (int i = 0; i < count; ++i) text += convertInterval(intervals[i]) + QStringLiteral("  ");
  return text;
}

}  // namespace Vocabulary
