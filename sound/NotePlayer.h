#pragma once

#include "platform/Midi.h"

#include <cstdint>
#include <functional>
#include <memory>

// The General MIDI note player the windows play through, on one MIDI channel. A velocity above 0
// (the windows play Midi::kVelocity) starts a note, velocity 0 stops it; notes and programs outside
// Midi::isNote and Midi::isProgram are ignored. Every call returns at once: the calling (GUI)
// thread never waits for the player, and a call made before the player is ready is dropped.
//
// Playback of a row is timed by the player's own clock, not by the caller: the caller asks for
// notes a little ahead (playNoteAt), so a late caller does not move an onset.
class NotePlayer {
 public:
  virtual ~NotePlayer() = default;

  virtual void setInstrument(int program) = 0;

  // Starts or stops a note now.
  virtual void playNote(int note, int velocity) = 0;

  // The player's clock, in milliseconds: the synthesizer's sample clock while sound flows, the
  // wall clock while the audio path rests. Scheduled notes are placed on it.
  virtual std::int64_t nowMs() = 0;

  // Starts or stops a note at the moment atMs of the player's clock; a moment already past plays
  // at once. Events for the same moment keep their order for one note: a stop and a start of the
  // same pitch at the same moment restrike it.
  virtual void playNoteAt(int note, int velocity, std::int64_t atMs) = 0;

  // Drops every scheduled event that has not happened yet. Notes already started keep sounding
  // until they are stopped.
  virtual void cancelScheduled() = 0;
};

// Makes the player a new main window plays through: handed to the application and the main window
// (an empty one means FluidSynth's), so that tests hand in a recorder through the same door.
using NotePlayerFactory = std::function<std::unique_ptr<NotePlayer>()>;
