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

std::vector<Spelled> ownSpellings(NamingStyle style) {
  std::vector<Spelled> list{{QStringLiteral("--"), kNoNote}};
  for (const NoteNaming::Spelled& own : NoteNaming::ownSpellings(style)) list.push_back({own.text, own.pitchClass});
  return list;
}

// The spellings a style reads: its own and "--", and in the other styles the English spellings
// that it cannot misread: neither the whole text nor its letter alone names another note there.
std::vector<Spelled> noteSpellings(NamingStyle style) {
  std::vector<Spelled> list = ownSpellings(style);
  if (style == NamingStyle::English) return list;
  const std::vector<Spelled> own = list;
  const std::vector<Spelled> english = ownSpellings(NamingStyle::English);
  for (const Spelled& spelled : english) {
    if (spelled.value == kNoNote) continue;
    const QString letter = spelled.text.left(1);
    const Reading ownLetter = read(letter, own), ownWhole = read(spelled.text, own);
    const bool letterMisread = ownLetter.names() && ownLetter.value != read(letter, english).value;
    const bool wholeMisread = ownWhole.names() && ownWhole.value != spelled.value;
    if (!letterMisread && !wholeMisread) list.push_back(spelled);
  }
  return list;
}

const std::vector<Spelled>& noteSpellingsOf(NamingStyle style) {
  static const std::vector<Spelled> lists[] = {noteSpellings(NamingStyle::English), noteSpellings(NamingStyle::German),
                                               noteSpellings(NamingStyle::Dutch), noteSpellings(NamingStyle::FixedDo)};
  return lists[static_cast<int>(style)];
}

}  // namespace

Reading readNote(const QString& text, NamingStyle style) { return read(text, noteSpellingsOf(style)); }

std::vector<OtherMeaning> otherMeanings(const QString& text, NamingStyle style) {
  std::vector<OtherMeaning> others;
  const Reading taken = readNote(text, style);
  if (!taken.names()) return others;
  for (NamingStyle other : NoteNaming::kStyles) {
    if (other == style) continue;
    // Only a style's own names count: every style reads most English spellings the same.
    const Reading there = read(text, ownSpellings(other));
    if (there.names() && there.value != taken.value) others.push_back({other, there.value});
  }
  return others;
}

Reading readInterval(const QString& text, int direction) {
  std::vector<Spelled> spellings;
  for (const QString& item : Vocabulary::intervalMenuItems()) spellings.push_back({item, Vocabulary::convertBackInterval(item)});
  const int sign = direction < 0 ? -1 : 1;
  for (int size = 1; size <= 12; ++size) spellings.push_back({Vocabulary::intervalName(size), sign * size});
  return read(text, spellings);
}

}  // namespace Spelling
