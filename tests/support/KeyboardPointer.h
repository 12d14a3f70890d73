#pragma once

#include <QPoint>

class Window1;

// The pointer on the main window's keyboard. Presses go where a real press goes first: the keyboard
// picture lying over the keys. Points are in the window's layout coordinates.
namespace KeyboardPointer {

void press(Window1* w, QPoint at);
void release(Window1* w, QPoint at);

// The middle of the part of key i that is seen: a black key's centre, a white key's lower half.
QPoint visibleCentre(int keyIndex);

}  // namespace KeyboardPointer
