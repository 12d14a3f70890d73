#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The note-naming styles a learner may choose. English letters are the style-free form: the
// history file and the CSV keep them whatever the learner sees.
enum class NamingStyle { English, German, Dutch, FixedDo };

// Names of pitch classes (C = 0) in each style, both ways: shown with sharps or with flats (the
// sharp/flat switch keeps its meaning in every style), and every form a learner may type.
namespace NoteNaming {

inline constexpr NamingStyle kStyles[] = {NamingStyle::English, NamingStyle::German, NamingStyle::Dutch,
                                          NamingStyle::FixedDo};

// The name shown for a pitch class: a white key's natural name, a black key's sharp or flat name.
// English "C#"/"Db" (ASCII signs, as the pop-ups always showed), German "Cis"/"Des", "H" and "B",
// Dutch "Cis"/"Des", "B" and "Bes", fixed-do "Do♯"/"Re♭".
QString name(int pitchClass, NamingStyle style, bool sharps);

// The note pop-up's items in a style: "--" then the twelve names from G#/Ab down to A.
QStringList menuNames(NamingStyle style, bool sharps);

// A spelling a learner may type and the pitch class it names.
struct Spelled {
  QString text;
  int pitchClass;
};

// Every spelling of the style itself, each sign in its ASCII form and its symbol: enharmonic ones
// too ("Eis", "Fes", "His", "Ces"; "E#", "Fb"; "Mi#", "Dob").
const std::vector<Spelled>& ownSpellings(NamingStyle style);

// The key a style is remembered by in the settings ("english", "german", "dutch", "fixed-do"), and
// back; nothing for an unknown key.
QString key(NamingStyle style);
std::optional<NamingStyle> fromKey(const QString& key);

// The style a learner with this system language most likely learnt: German for German speakers;
// fixed-do for French, Italian, Spanish and Portuguese; English otherwise, Dutch included (the
// language alone does not tell which style a Dutch speaker learnt).
NamingStyle defaultFor(const QLocale& locale);

}  // namespace NoteNaming
