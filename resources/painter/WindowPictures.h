#pragma once

#include <QImage>

// Backdrops of the splash, about/alert and statistics windows, and the application icon.
namespace WindowPictures {

QImage splash();                 // Startup, 736 × 534
QImage aboutBackdrop();          // Instructions: about box (284 × 350) and alert (382 × 108) backdrop
QImage appIcon();                // icon64x64, white keyed out round the icon
QImage desktopIcon(int size);    // the same icon, size × size on a clear ground, for the desktop's icon theme
QImage statisticsBackdrop();     // Graphs2c, 690 × 620

}  // namespace WindowPictures
