#pragma once

// What a keyboard played, as the MIDI input reports it. Channels count from 0.
struct MidiEvent {
  enum class Type { NoteOn, NoteOff, Sustain };
  Type type = Type::NoteOn;
  int channel = 0;
  int note = 0;          // NoteOn, NoteOff: 0 … 127
  int velocity = 0;      // NoteOn: 1 … 127
  bool pedalDown = false;  // Sustain: controller 64 at 64 or more

  static MidiEvent noteOn(int channel, int note, int velocity) { return {Type::NoteOn, channel, note, velocity, false}; }
  static MidiEvent noteOff(int channel, int note) { return {Type::NoteOff, channel, note, 0, false}; }
  static MidiEvent sustain(int channel, bool down) { return {Type::Sustain, channel, 0, 0, down}; }
  bool operator==(const MidiEvent&) const = default;
};
