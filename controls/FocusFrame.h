#pragma once

#include <QRect>

class QPainter;
class QWidget;

// Draws the style's focus frame round rect while widget has the keyboard focus, for the controls
// that paint themselves. The style draws it only once the focus has been moved with the keyboard,
// so a mouse user sees nothing new.
void drawKeyboardFocus(const QWidget* widget, QPainter& painter, const QRect& rect);
