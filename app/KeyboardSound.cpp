#include "app/KeyboardSound.h"

#include "sound/NotePlayer.h"

void KeyboardSound::play(const MidiEvent& event, bool audible) {
  switch (event.type) {
    case MidiEvent::Type::NoteOn:
      if (!audible || player_ == nullptr) return;
      sustained_.erase(event.note);
      ++keys_[event.note];
      player_->playNote(event.note, event.velocity);
      return;
    case MidiEvent::Type::NoteOff: {
      const auto held = keys_.find(event.note);
      if (held == keys_.end()) return;  // not started here (muted, or ended already)
      if (--held->second > 0) return;
      keys_.erase(held);
      if (pedals_.empty())
        stop(event.note);
      else
        sustained_.insert(event.note);
      return;
    }
    case MidiEvent::Type::Sustain:
      if (event.pedalDown) {
        pedals_.insert(event.channel);
        return;
      }
      pedals_.erase(event.channel);
      if (!pedals_.empty()) return;
      for (int note : sustained_) stop(note);
      sustained_.clear();
      return;
  }
}

void KeyboardSound::releaseAll() {
  for (const auto& [note, count] : keys_) stop(note);
  for (int note : sustained_) stop(note);
  keys_.clear();
  sustained_.clear();
}

void KeyboardSound::stop(int note) {
  if (player_ != nullptr) player_->playNote(note, 0);
}
