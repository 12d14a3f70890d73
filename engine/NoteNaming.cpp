#include "engine/NoteNaming.h"

#include "engine/Vocabulary.h"

namespace NoteNaming {
namespace {

const QString kSharpSign = QString(QChar(0x266F));
const QString kFlatSign = QString(QChar(0x266D));

// One letter of a style: its natural name, and its raised and lowered names with the one shown
// first. The seven letters run C D E F G A B, pitch classes 0 2 4 5 7 9 11.
struct Letter {
  QString natural;
  QStringList raised;
  QStringList lowered;
};

constexpr int kLetterPitch[7] = {0, 2, 4, 5, 7, 9, 11};

// Letters that take a sign after the name: ASCII shown in English, the symbol shown in fixed-do.
std::vector<Letter> signedLetters(const QStringList& naturals, bool symbolsShown) {
  std::vector<Letter> letters;
  for (const QString& natural : naturals) {
    const QString sharp = natural + QStringLiteral("#"), flat = natural + QStringLiteral("b");
    const QString sharpSign = natural + kSharpSign, flatSign = natural + kFlatSign;
    letters.push_back(symbolsShown ? Letter{natural, {sharpSign, sharp}, {flatSign, flat}}
                                   : Letter{natural, {sharp, sharpSign}, {flat, flatSign}});
  }
  return letters;
}

// German and Dutch: "-is" raises; "-es" lowers, with the contracted forms each language uses.
std::vector<Letter> suffixLetters(NamingStyle style) {
  const bool german = style == NamingStyle::German;
  const QString b = german ? QStringLiteral("H") : QStringLiteral("B");
  return {
      {"C", {"Cis"}, {"Ces"}},
      {"D", {"Dis"}, {"Des"}},
      {"E", {"Eis"}, german ? QStringList{"Es"} : QStringList{"Es", "Ees"}},
      {"F", {"Fis"}, {"Fes"}},
      {"G", {"Gis"}, {"Ges"}},
      {"A", {"Ais"}, german ? QStringList{"As"} : QStringList{"As", "Aes"}},
      {b, {b + "is"}, german ? QStringList{"B"} : QStringList{"Bes"}},
  };
}

const std::vector<Letter>& letters(NamingStyle style) {
  static const std::vector<Letter> english = signedLetters({"C", "D", "E", "F", "G", "A", "B"}, false);
  static const std::vector<Letter> german = suffixLetters(NamingStyle::German);
  static const std::vector<Letter> dutch = suffixLetters(NamingStyle::Dutch);
  static const std::vector<Letter> fixedDo = signedLetters({"Do", "Re", "Mi", "Fa", "Sol", "La", "Si"}, true);
  switch (style) {
    case NamingStyle::German: return german;
    case NamingStyle::Dutch: return dutch;
    case NamingStyle::FixedDo: return fixedDo;
    case NamingStyle::English: break;
  }
  return english;
}

std::vector<Spelled> spellingsOf(NamingStyle style) {
  std::vector<Spelled> list;
  const std::vector<Letter>& table = letters(style);
  for (int i = 0; i < 7; ++i) {
    const int pitch = kLetterPitch[i];
    list.push_back({table[i].natural, pitch});
    for (const QString& text : table[i].raised) list.push_back({text, (pitch + 1) % 12});
    for (const QString& text : table[i].lowered) list.push_back({text, (pitch + 11) % 12});
  }
  if (style == NamingStyle::FixedDo) {
    // French writes Re with its accent.
    const std::size_t plain = list.size();
    for (std::size_t i = 0; i < plain; ++i)
      if (list[i].text.startsWith(QStringLiteral("Re"))) list.push_back({QStringLiteral("R\u00E9") + list[i].text.mid(2), list[i].pitchClass});
  }
  return list;
}

}  // namespace

QString name(int pitchClass, NamingStyle style, bool sharps) {
  pitchClass = ((pitchClass % 12) + 12) % 12;
  const std::vector<Letter>& table = letters(style);
  for (int i = 0; i < 7; ++i)
    if (kLetterPitch[i] == pitchClass) return table[i].natural;
  // A black key: the sharp of the letter below it or the flat of the letter above it.
  for (int i = 0; i < 7; ++i) {
    if (sharps && kLetterPitch[i] == pitchClass - 1) return table[i].raised.first();
    if (!sharps && kLetterPitch[i] == pitchClass + 1) return table[i].lowered.first();
  }
  return {};
}

QStringList menuNames(NamingStyle style, bool sharps) {
  QStringList items{QStringLiteral("--")};
  // The pop-up runs down from G#/Ab to A: item i names the pitch class whose menu index is i.
  for (int index = 1; index < Vocabulary::kNoteMenuSize; ++index)
    for (int pitch = 0; pitch < 12; ++pitch)
      if (Vocabulary::noteMenuIndex(pitch) == index) items << name(pitch, style, sharps);
  return items;
}

const std::vector<Spelled>& ownSpellings(NamingStyle style) {
  static const std::vector<Spelled> lists[] = {spellingsOf(NamingStyle::English), spellingsOf(NamingStyle::German),
                                               spellingsOf(NamingStyle::Dutch), spellingsOf(NamingStyle::FixedDo)};
  return lists[static_cast<int>(style)];
}

QString key(NamingStyle style) {
  switch (style) {
    case NamingStyle::German: return QStringLiteral("german");
    case NamingStyle::Dutch: return QStringLiteral("dutch");
    case NamingStyle::FixedDo: return QStringLiteral("fixed-do");
    case NamingStyle::English: break;
  }
  return QStringLiteral("english");
}

std::optional<NamingStyle> fromKey(const QString& text) {
  for (NamingStyle style : kStyles)
    if (key(style) == text) return style;
  return std::nullopt;
}

NamingStyle defaultFor(const QLocale& locale) {
  switch (locale.language()) {
    case QLocale::German: return NamingStyle::German;
    case QLocale::French:
    case QLocale::Italian:
    case QLocale::Spanish:
    case QLocale::Portuguese: return NamingStyle::FixedDo;
    default: return NamingStyle::English;
  }
}

}  // namespace NoteNaming
