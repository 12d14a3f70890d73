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
  QString label() const;
  bool operator==(const MidiSource&) const = default;

  // The name of a port as RtMidi gives it, without what changes when the keyboard is plugged in
  // again: ALSA's names end in the client and port numbers ("Keys:Keys MIDI 1 24:0").
  static QString stableName(System system, const QString& portName);
};
