#pragma once

#include <QStringList>

// The sound libraries write their own complaints straight to the terminal: without a sound card
// ALSA alone prints a dozen "ALSA lib ... cannot find card" lines before the application's one
// plain notice. They are kept here instead, and printed too only in verbose mode (the --verbose
// option or VANTELO_VERBOSE=1), where a bug report can find them.
namespace AudioLibraryLog {

// Routes ALSA's error messages here (idempotent, thread-safe).
void install();

// True when the user asked for the libraries' own messages on the terminal.
bool verbose();

// Keeps one message from a sound library ("ALSA", "FluidSynth"), and prints it in verbose mode.
void add(const char* library, const QString& message);

// The messages kept so far, oldest first (at most the last 200), each with its library's name.
QStringList messages();

}  // namespace AudioLibraryLog
