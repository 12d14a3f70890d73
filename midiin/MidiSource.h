#pragma once

#include <QString>

// A MIDI source a keyboard plays into: a port of the ALSA sequencer or of a JACK server, known by
// a name that stays the same when it is unplugged and plugged in again ("USB Keyboard:USB Keyboard
// MIDI 1", "a2j:Keystation [24] (capture): Keystation MIDI 1").
struct MidiSource {
  enum class System { Alsa, Jack };
  System system = System::Alsa;
  QString name;

  // As a list of sources shows it: "ALSA: …" or "JACK: …".
  QString label() const { return (system == System::Alsa ? QStringLiteral("ALSA: ") : QStringLiteral("JACK: ")) + name; }
  bool operator==(const MidiSource&) const = default;
};
