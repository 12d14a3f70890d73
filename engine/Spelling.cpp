#include "engine/Spelling.h"

#include "engine/Vocabulary.h"

#include <optional>
#include <vector>

namespace Spelling {
namespace {

struct Spelled {
  QString text;
  int value;
};

// The reading of text against a table of spellings. A spelling of exactly this text names its
// value; otherwise one that differs from it only in letter case does, unless two such spellings
// name different values.
Reading read(const QString& text, const std::vector<Spelled>& spellings) {
  std::optional<int> exact;
  std::optional<int> folded;
  bool foldedDisagree = false;
  bool longer = false;
  for (const Spelled& s : spellings) {
    if (!s.text.startsWith(text, Qt::CaseInsensitive)) continue;
    if (s.text.size() > text.size()) {
      longer = true;
    } else if (s.text == text) {
      exact = s.value;
    } else {
      if (folded && *folded != s.value) foldedDisagree = true;
      folded = s.value;
    }
  }
  const std::optional<int> named = exact ? exact : foldedDisagree ? std::nullopt : folded;
  if (named) return {longer ? Progress::Open : Progress::Complete, *named};
  return {longer ? Progress::Partial : Progress::Nothing, 0};
}

const std::vector<Spelled>& noteSpellings() {
  static const std::vector<Spelled> spellings = [] {
    struct Sign {
      QString text;
      int step;
    };
    const Sign signs[] = {{QString(), 0},
                          {QStringLiteral("#"), 1},
                          {QString(QChar(0x266F)), 1},
                          {QStringLiteral("b"), -1},
                          {QString(QChar(0x266D)), -1}};
    const std::pair<char, int> letters[] = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
    std::vector<Spelled> list{{QStringLiteral("--"), kNoNote}};
    for (const auto& [letter, pitch] : letters)
      for (const Sign& sign : signs) list.push_back({QChar::fromLatin1(letter) + sign.text, (pitch + sign.step + 12) % 12});
    return list;
  }();
  return spellings;
}

}  // namespace

Reading readNote(const QString& text) { return read(text, noteSpellings()); }

Reading readInterval(const QString& text, int direction) {
  std::vector<Spelled> spellings;
  for (const QString& item : Vocabulary::intervalMenuItems()) spellings.push_back({item, Vocabulary::convertBackInterval(item)});
  const int sign = direction < 0 ? -1 : 1;
  for (int size = 1; size <= 12; ++size) spellings.push_back({Vocabulary::intervalName(size), sign * size});
  return read(text, spellings);
}

}  // namespace Spelling
