#pragma once

#include <QColor>
#include <QImage>

// Faces of the picture buttons and switches, and the instrument list's highlight bar.
namespace ButtonFaces {

// Stats (50 × 51) and its lit look; the caption is a label laid over the plain area at (14, 13).
// background is the colour the button sits on.
QImage stats(bool lit, const QColor& background);

// The help button's "?" face, 32 × 32: light for the main window, grey for the statistics panel.
QImage questionLight(bool lit, const QColor& background);
QImage questionGrey(bool lit, const QColor& background);

// The sharp/flat switch, 29 × 19: sharps half x 1..14, flats half x 15..28. under is the backdrop
// patch the switch covers (its rounded corners show it).
enum class SwitchFace { Sharps, Flats, SharpsPressed, FlatsPressed };
QImage sharpFlatSwitch(SwitchFace face, const QImage& under);

// Highlightpic: the bar behind the chosen instrument, 154 × 13 (scaled to each row).
QImage listHighlight();

}  // namespace ButtonFaces
