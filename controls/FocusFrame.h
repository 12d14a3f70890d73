#pragma once

#include <QRect>

class QPainter;
class QWidget;

// Outlines rect while widget has the keyboard focus, for the controls that paint themselves, in the
// look the style gives a focused pop-up. Only once the focus has been moved with the keyboard, so a
// mouse user sees nothing new.
void drawKeyboardFocus(const QWidget* widget, QPainter& painter, const QRect& rect);
