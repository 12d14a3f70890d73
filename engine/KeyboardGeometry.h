#pragma once

#include <QRect>

// Where the keys of the main window's six-octave keyboard lie, in window coordinates.
// Key i stands for MIDI note i + 24 (key 36 is middle C); the keyboard picture is drawn from
// the same table so that every key of the picture lies over its hit area.
namespace KeyboardGeometry {

constexpr int kKeyCount = 73;
constexpr int kLowestNote = 24;
constexpr int kHighestNote = 96;
constexpr QRect kCanvas{37, 421, 687, 88};  // the keyboard picture's canvas
constexpr QRect kBody{37, 421, 674, 81};    // the instrument within it, inside the Show Notes frame

bool isBlackKey(int keyIndex);
QRect keyRect(int keyIndex);

// The key whose hit area holds the window point, black keys first; -1 when none does.
int keyAt(QPoint windowPoint);

// The note dot for MIDI note m (already transposed): its left edge and its top.
int dotLeft(int m);
int dotTop(int m);

// The key-press marker for key i.
QRect markerRect(int keyIndex);

}  // namespace KeyboardGeometry
