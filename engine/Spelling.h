#pragma once

#include "engine/NoteNaming.h"

#include <QString>

#include <vector>

// Reading an answer typed key by key: how far the text has got and what it names. A note is read as
// its pitch class (C = 0), an interval as its signed size in semitones (Vocabulary's codes).
namespace Spelling {

enum class Progress {
  Nothing,   // begins no spelling: no further key can make it an answer
  Partial,   // begins a spelling but names nothing yet ("+M", "-")
  Open,      // names an answer and also begins a longer spelling ("B", which may go on to "Bb")
  Complete,  // names an answer and begins no longer spelling ("Bb", "+M3")
};

struct Reading {
  Progress progress = Progress::Nothing;
  int value = 0;  // what the text names, while it is Open or Complete
  bool names() const { return progress == Progress::Open || progress == Progress::Complete; }
};

constexpr int kNoNote = -1;  // "--", the no-answer item of a note pop-up

// A note's name in the style given, in any of its spellings and any letter case where that names one
// note only (NoteNaming::ownSpellings), and in other styles than English also every English
// spelling that the style cannot misread: German takes "B" as B flat and so takes no English
// spelling of B ("B", "Bb", "B#"); "--" is kNoNote. English takes A to G, then nothing, a sharp
// ("#" or "♯") or a flat ("b" or "♭"): every such spelling names its pitch class, also E# (F),
// B# (C), Fb (E) and Cb (B).
Reading readNote(const QString& text, NamingStyle style = NamingStyle::English);

// The notes a whole typed name stands for in the other styles, where that differs from what it
// names in `style` ("B" in German is B flat; in English and Dutch it is B): the pop-up's tip says
// which one it took. Empty when the name means the same note, or nothing, elsewhere.
struct OtherMeaning {
  NamingStyle style;
  int pitchClass;
};
std::vector<OtherMeaning> otherMeanings(const QString& text, NamingStyle style);

// An item of the interval pop-up ("+M3", "-P5", "----" for Vocabulary::kNoInterval), or an
// interval's name without its sign ("M3"), read in the direction given (below 0: down, else up).
// "m" and "M" are told apart by their case; the other letters may be typed in either case.
Reading readInterval(const QString& text, int direction);

}  // namespace Spelling
