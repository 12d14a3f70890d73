#pragma once

#include <QString>
#include <QStringList>

// The musical vocabulary shared by the engine and the answer row: interval codes, the interval
// pop-up list and the note-name lists. Notes are MIDI numbers (middle C is 60); intervals are signed
// semitone counts from -12 to +12.
namespace Vocabulary {

constexpr int kNoInterval = 100;         // what "----" stands for: never equal to a played interval
constexpr int kNoIntervalIndex = 12;     // "----" in the interval pop-up
constexpr int kIntervalMenuSize = 25;
constexpr int kNoteMenuSize = 13;        // "--" and twelve names

// "m2" … "P8" for sizes 1 … 12, empty otherwise.
QString intervalName(int size);

// "+" for n > 0 and "-" otherwise, then the name of |n| (nothing when |n| is not 1 … 12).
QString convertInterval(int n);

// The interval a pop-up text stands for: +12 … +1, -1 … -12, 100 for "----", 0 for anything else.
// Letter case matters.
int convertBackInterval(const QString& text);

// "+P8" … "+m2", "----", "-m2" … "-P8".
const QStringList& intervalMenuItems();

// The interval pop-up index of an interval (-12 … +12 but 0) or of kNoInterval.
int intervalMenuIndex(int interval);

// "--" then the twelve English names from Ab/G# down to A (NoteNaming::menuNames for the other styles).
const QStringList& noteNamesFlat();
const QStringList& noteNamesSharp();

// The note pop-up index (1 … 12) that names MIDI note n, or pitch class n (C = 0).
int noteMenuIndex(int note);

// The octave number of MIDI note n: middle C (60) is in octave 4, note 0 in octave -1.
int octaveOf(int note);

// Names as a screen reader speaks them: "minor second" … "octave" for sizes 1 … 12; an interval
// pop-up item ("up major third", "down perfect fifth", "no interval"); a note name ("B flat",
// "F sharp", "no note" for "--"); the note of a key ("C4", "C sharp 4", octave 4 from middle C).
QString spokenIntervalSize(int size);
QString spokenInterval(const QString& code);
QString spokenNoteName(const QString& name);
QString spokenKey(int note);

// The text of the cheat display: each interval's code followed by two spaces.
QString cheatText(const int* intervals, int count);

}  // namespace Vocabulary
