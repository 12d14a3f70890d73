#pragma once

class Window1;

// Wires the statistics window to the main window: the Stats button and its key chords, repainting on
// a new check, closing on entering Practice mode, the main window's StatsOpen flag and its mouse-tips
// switch.
namespace StatisticsLink {

void connect(Window1* main);

}  // namespace StatisticsLink
