#pragma once

#include "midiin/MidiEvent.h"

#include <map>
#include <set>

class NotePlayer;

// The sound of a MIDI keyboard played into the application: a key sounds its note at the played
// velocity until it is let up, or, while a sustain pedal is down, until the pedal comes up. Notes
// from every channel share the player's one channel, so a pitch held on two keys ends with the last.
class KeyboardSound {
 public:
  // The player the notes sound on; null plays nothing (the window is gone).
  void setPlayer(NotePlayer* player) { player_ = player; }

  // A note-on sounds only when `audible` (Test mode mutes the keyboard unless asked otherwise);
  // note-offs and the pedal are always followed, so that nothing started here is left sounding.
  void play(const MidiEvent& event, bool audible);
  // Ends every note sounding here (the pedal's state is kept: it is still down under the foot).
  void releaseAll();
  // Whether a note started here sounds now.
  bool sounds(int note) const { return keys_.count(note) > 0 || sustained_.count(note) > 0; }

 private:
  void stop(int note);

  NotePlayer* player_ = nullptr;
  std::map<int, int> keys_;   // pitch -> keys holding it down
  std::set<int> sustained_;   // pitches let up while a pedal was down
  std::set<int> pedals_;      // channels with the pedal down
};
