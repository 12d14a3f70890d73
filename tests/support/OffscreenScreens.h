#pragma once

#include <QByteArray>

class QTemporaryDir;

// Gives the offscreen platform these screens (the "screens" array of its configuration, as JSON),
// each with a frame drawn around its windows: call before the application is made. The
// configuration is written to dir, which must outlive the application.
bool useOffscreenScreens(const QTemporaryDir& dir, const QByteArray& screens);

// One screen at the origin, of the size VANTELO_TEST_SCREEN gives ("1366x768"; that without it).
bool useOffscreenScreenFromEnvironment(const QTemporaryDir& dir);

// For the screenshot tools, which show windows whole: where the offscreen platform is asked for
// without a configuration (its own screen is 800 x 600), one screen of 2560 x 1600 instead.
void useLargeOffscreenScreen(const QTemporaryDir& dir);
