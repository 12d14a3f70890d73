#pragma once

#include "midiin/MidiEvent.h"

#include <set>
#include <utility>
#include <vector>

// The notes and pedals a source holds down, so that they can be ended when the source goes away
// without ending them itself.
class HeldInputNotes {
 public:
  void follow(const MidiEvent& event);
  // The events that end everything held (note-offs, then pedals up); forgets it all.
  std::vector<MidiEvent> releaseAll();

 private:
  std::set<std::pair<int, int>> notes_;  // (channel, note)
  std::set<int> pedals_;                 // channels with the pedal down
};
