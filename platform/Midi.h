#pragma once

// The General MIDI numbers the note player and its callers share.
namespace Midi {

// Every note the application starts sounds at this velocity.
constexpr int kVelocity = 100;
// The loudest velocity a note-on carries; louder requests are played at this one.
constexpr int kMaxVelocity = 127;

// A note number: 0 … 127.
constexpr bool isNote(int note) { return note >= 0 && note <= 127; }
// The General MIDI programs (instruments), which the windows count from 1: 1 … kProgramCount.
constexpr int kProgramCount = 128;
constexpr bool isProgram(int program) { return program >= 1 && program <= kProgramCount; }

}  // namespace Midi
