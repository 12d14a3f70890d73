#pragma once

class QWidget;

// Takes the collapse (minimise) button off a window's frame, keeping its title and close button.
// Call it before the window is first shown.
void removeCollapseBox(QWidget* window);
