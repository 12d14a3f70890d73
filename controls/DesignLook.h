#pragma once

// The application's widget style: Fusion everywhere, with disabled texts dimmed but still legible
// over the window backgrounds.
void applyDesignLook();
