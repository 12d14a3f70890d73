#pragma once

#include <functional>
#include <memory>

// The General MIDI note player the windows play through. Velocity 100 starts a note,
// velocity 0 stops it; programs are numbered 1 to 128.
class NotePlayer {
 public:
  virtual ~NotePlayer() = default;
  virtual void setInstrument(int program) = 0;
  virtual void playNote(int note, int velocity) = 0;
};

using NotePlayerFactory = std::function<std::unique_ptr<NotePlayer>()>;

// The player a new main window gets. By default the FluidSynth player; tests put a recorder here.
std::unique_ptr<NotePlayer> makeNotePlayer();
void setNotePlayerFactory(NotePlayerFactory factory);
