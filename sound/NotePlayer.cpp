/*
 * Keeps one process-wide player factory; makeNotePlayer uses it when set, else builds a
 * FluidSynthPlayer, and setting an empty one restores that.
 */
#include "sound/NotePlayer.h"

#include "sound/FluidSynthPlayer.h"

namespace {
NotePlayerFactory& factorySlot() {
  static NotePlayerFactory factory;
  return factory;
}
}  // namespace

std::unique_ptr<NotePlayer> makeNotePlayer() {
  if (factorySlot()) return factorySlot()();
  return std::make_unique<FluidSynthPlayer>();
}

void setNotePlayerFactory(NotePlayerFactory factory) { factorySlot() = std::move(factory); }
