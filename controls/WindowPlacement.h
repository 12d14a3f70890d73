#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

// Where windows open and how a command brings one back. Every window opens whole on the free area of
// its screen (inside panels and docks), frame included: one larger than that area is cut to it, its
// content scrolling (WindowFit). A window that is shown again comes back from minimised and in front,
// wherever the user has moved it since.
namespace WindowPlacement {

// The frame rectangle a window takes: the designed one where it lies inside the available area, else
// moved inside. Of a frame larger than the area, the top-left corner (title and menu) stays on it.
QRect fitInside(QRect frame, QRect available);

// Places a window that is about to be shown for the first time: centred over the active window, or
// on the screen when there is none, sized for and fitted inside the screen's available area.
void place(QWidget* window);

// The room a window about to be placed has on its screen: the available area less its frame.
QSize room(const QWidget* window);

// Fixes a window of designed size to its content (and menu bar), as that content's size changes: cut
// to its screen where the screen is too small, and, shown, kept inside the screen's available area.
void fitToContent(QWidget* window);

// Shows a window (placed the first time), restored from minimised, raised and active.
void bringToFront(QWidget* window);

}  // namespace WindowPlacement
