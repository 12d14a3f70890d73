#pragma once

#include <QString>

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

// A letter A to G, then nothing, a sharp ("#" or "♯") or a flat ("b" or "♭"), in any letter case:
// every such spelling names its pitch class, also E# (F), B# (C), Fb (E) and Cb (B). "--" is kNoNote.
Reading readNote(const QString& text);

// An item of the interval pop-up ("+M3", "-P5", "----" for Vocabulary::kNoInterval), or an
// interval's name without its sign ("M3"), read in the direction given (below 0: down, else up).
// "m" and "M" are told apart by their case; the other letters may be typed in either case.
Reading readInterval(const QString& text, int direction);

}  // namespace Spelling
