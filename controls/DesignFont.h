#pragma once

#include <QFont>
#include <QString>

// The fonts of the designed layouts. Sizes were designed at 72 dpi, so a size of N points is set
// as N pixels so that the texts fit the fixed geometry. A family that is not installed falls back
// to the system font at the same size; "System" is the system font.
QFont designFont(const QString& family, int size, bool bold = false);
