#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

// Where windows open and how a command brings one back. Every window opens whole on the free area of
// its screen (inside panels and docks), frame included; a window that is shown again comes back from
// minimised and in front, wherever the user has moved it since.
namespace WindowPlacement {

// The frame rectangle a window takes: the designed one where it lies inside the available area, else
// moved inside. The windows keep their designed size (their controls do not follow a smaller one), so
// a window larger than the area keeps its top-left corner, with its title and menu, on the screen.
QRect fitInside(QRect frame, QRect available);

// Places a window that is about to be shown for the first time: centred over the active window, or
// on the screen when there is none, and fitted inside the screen's available area.
void place(QWidget* window);

// Shows a window (placed the first time), restored from minimised, raised and active.
void bringToFront(QWidget* window);

}  // namespace WindowPlacement
