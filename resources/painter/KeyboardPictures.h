#pragma once

#include <QImage>

// The main window's keyboard picture and the small keyboard icon beside "Show Notes".
namespace KeyboardPictures {

// Keyboard3, 687 × 88: every key lies exactly over its hit area from KeyboardGeometry. Only the
// instrument (KeyboardGeometry::kBody) is painted; the rest of the canvas is left clear.
QImage keyboard();

// smallKBD7, 37 × 33, painted over the patch of the main window backdrop it covers.
QImage smallKeyboard(const QImage& mainBackdrop);

}  // namespace KeyboardPictures
