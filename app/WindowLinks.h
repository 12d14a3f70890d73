#pragma once

#include "sound/NotePlayer.h"

class Window1;

// The main window asks for the other windows through its signals; these connections answer them.
namespace WindowLinks {

// The main window, made if needed (playing through a player from `makePlayer`, FluidSynth's when
// empty), with its requests connected.
Window1* mainWindow(const NotePlayerFactory& makePlayer = {});

// Connects the main window's requests to the windows that answer them and its checks to the
// learner's history (once per window), and registers its menu handlers as the ones the statistics
// window shares.
void link(Window1* main);

}  // namespace WindowLinks
