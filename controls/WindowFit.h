#pragma once

#include <QSize>

class ContentScroller;
class QWidget;

// How large a window of designed content is on a screen. Where the screen's free area holds the
// whole window, the window keeps its designed size and nothing else changes. Where it does not, the
// content (a main window's central widget, or the one widget of a window's layout) is put in a scroll
// area and the window is cut to the area: the designed layout is kept at its size and scrolls.
namespace WindowFit {

// The window size for a designed size in room for it (both without the frame): the designed size
// where it fits, else cut to the room, with space for the scroll bar that a cut in one direction
// lays across the other where the room allows.
QSize fittedSize(QSize designed, QSize room, int scrollBarExtent);

// The scroll area the window's content stands in, or null while the whole window has been shown.
ContentScroller* scrollerOf(const QWidget* window);

// The size the window is designed to have: that of its whole content, scroll area or not (of a
// window the user may resize, the size it had when it was cut).
QSize designedSize(const QWidget* window);

// Sizes the window for room (its screen's free area less the frame), as the namespace describes.
// A fixed-size window stays fixed; a window the user may resize keeps its size where it fits.
void fitInto(QWidget* window, QSize room);

}  // namespace WindowFit
