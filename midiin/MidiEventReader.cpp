#include "midiin/MidiEventReader.h"

namespace {

constexpr std::uint8_t kSystemExclusive = 0xF0;
constexpr std::uint8_t kEndOfExclusive = 0xF7;
constexpr std::uint8_t kFirstRealTime = 0xF8;
constexpr int kSustainController = 64;

// The data bytes a channel message carries: program change and channel pressure one, the rest two.
int dataBytesOf(std::uint8_t status) {
  const int kind = status & 0xF0;
  return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

// The data bytes of a system-common message (0xF1 … 0xF6).
int systemDataBytesOf(std::uint8_t status) {
  switch (status) {
    case 0xF1: case 0xF3: return 1;  // time code quarter frame, song select
    case 0xF2: return 2;             // song position
    default: return 0;               // tune request and the undefined ones
  }
}

}  // namespace

std::vector<MidiEvent> MidiEventReader::read(const std::uint8_t* bytes, std::size_t count) {
  std::vector<MidiEvent> events;
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t byte = bytes[i];
    if (byte >= kFirstRealTime) continue;  // may come between any two bytes and changes nothing
    if (byte & 0x80) statusByte(byte);
    else dataByte(byte, events);
  }
  return events;
}

void MidiEventReader::statusByte(std::uint8_t status) {
  // Any status byte ends a system-exclusive dump and drops a message not yet complete.
  inSystemExclusive_ = false;
  systemDataLeft_ = 0;
  dataCount_ = 0;
  if (status < kSystemExclusive) {
    status_ = status;
    return;
  }
  status_ = 0;  // system messages cancel running status
  if (status == kSystemExclusive) inSystemExclusive_ = true;
  else if (status != kEndOfExclusive) systemDataLeft_ = systemDataBytesOf(status);
}

void MidiEventReader::dataByte(std::uint8_t data, std::vector<MidiEvent>& events) {
  if (inSystemExclusive_) return;
  if (systemDataLeft_ > 0) {
    --systemDataLeft_;
    return;
  }
  if (status_ == 0) return;  // no status to read it by
  data_[dataCount_++] = data;
  if (dataCount_ < dataBytesOf(status_)) return;
  dataCount_ = 0;  // the next data bytes begin a message of the same status

  const int channel = status_ & 0x0F;
  switch (status_ & 0xF0) {
    case 0x80: events.push_back(MidiEvent::noteOff(channel, data_[0])); break;
    case 0x90:
      events.push_back(data_[1] == 0 ? MidiEvent::noteOff(channel, data_[0])
                                     : MidiEvent::noteOn(channel, data_[0], data_[1]));
      break;
    case 0xB0:
      if (data_[0] == kSustainController && pedalDown_[channel] != (data_[1] >= 64)) {
        pedalDown_[channel] = !pedalDown_[channel];
        events.push_back(MidiEvent::sustain(channel, pedalDown_[channel]));
      }
      break;
    default: break;  // pressure, programs, pitch bend: nothing a note answer needs
  }
}
