#pragma once

#include "midiin/MidiEvent.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Reads a MIDI byte stream into notes and the sustain pedal, whatever else the stream carries and
// however it is cut into messages: running status, note-on at velocity 0 as note-off, any channel;
// real-time bytes (clock, active sensing …) anywhere, even inside a message, are passed over, as
// are system-exclusive dumps (also split over several messages), system-common messages and every
// other channel message; a message cut short by a status byte is dropped; stray data bytes are
// passed over. The pedal is reported only when it goes down or up, however many controller
// values a half-pedalling foot sends.
class MidiEventReader {
 public:
  // Reads the next bytes of the stream; returns the events they complete, in order.
  std::vector<MidiEvent> read(const std::uint8_t* bytes, std::size_t count);
  std::vector<MidiEvent> read(const std::vector<std::uint8_t>& bytes) { return read(bytes.data(), bytes.size()); }

 private:
  void statusByte(std::uint8_t status);
  void dataByte(std::uint8_t data, std::vector<MidiEvent>& events);

  std::uint8_t status_ = 0;   // the channel status in force (running status), 0 when none
  bool inSystemExclusive_ = false;
  int systemDataLeft_ = 0;    // data bytes of a system-common message still to pass over
  std::uint8_t data_[2] = {0, 0};
  int dataCount_ = 0;
  bool pedalDown_[16] = {};
};
