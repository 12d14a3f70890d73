#include "mainwindow/HeldNotes.h"

#include "mainwindow/HoldBreaks.h"
#include "platform/Midi.h"
#include "sound/NotePlayer.h"

#include <algorithm>

HeldNotes::HeldNotes(NotePlayer& player, QWidget* window)
    : player_(player), breaks_(std::make_unique<HoldBreaks>(window, [this] { releaseAll(); })) {}

HeldNotes::~HeldNotes() = default;

void HeldNotes::start(const QObject* control, int note) {
  release(control);
  holds_.push_back({control, note});
  player_.playNote(note, Midi::kVelocity);
  breaks_->setArmed(true);
}

bool HeldNotes::release(const QObject* control) {
  const auto hold = std::find_if(holds_.begin(), holds_.end(), [control](const Hold& h) { return h.control == control; });
  if (hold == holds_.end()) return false;
  end(hold);
  return true;
}

void HeldNotes::releaseAll() {
  while (!holds_.empty()) end(holds_.end() - 1);
}

bool HeldNotes::sounds(int note) const {
  return std::any_of(holds_.begin(), holds_.end(), [note](const Hold& h) { return h.note == note; });
}

void HeldNotes::end(std::vector<Hold>::iterator hold) {
  const Hold ending = *hold;
  holds_.erase(hold);
  // One stop ends every voice of a pitch: a pitch another press still holds sounds on.
  if (!sounds(ending.note)) player_.playNote(ending.note, 0);
  if (holds_.empty()) breaks_->setArmed(false);
  emit ended(ending.control);
}
