/*
 * Keeps held notes as (channel, note) pairs and pedalled channels as sets, so releaseAll can turn
 * them into note-offs and pedal-ups.
 */
#include "midiin/HeldInputNotes.h"

void HeldInputNotes::follow(const MidiEvent& event) {
  switch (event.type) {
    // A repeated note-on stays one entry, so a single note-off ends it.
    case MidiEvent::Type::NoteOn: notes_.insert({event.channel, event.note}); break;
    case MidiEvent::Type::NoteOff: notes_.erase({event.channel, event.note}); break;
    case MidiEvent::Type::Sustain:
      if (event.pedalDown) pedals_.insert(event.channel);
      else pedals_.erase(event.channel);
      break;
  }
}

std::vector<MidiEvent> HeldInputNotes::releaseAll() {
  std::vector<MidiEvent> ends;
  // Set order: note-offs by channel then note, then pedals by channel.
  for (const auto& [channel, note] : notes_) ends.push_back(MidiEvent::noteOff(channel, note));
  for (int channel : pedals_) ends.push_back(MidiEvent::sustain(channel, false));
  notes_.clear();
  pedals_.clear();
  return ends;
}
