#pragma once

#include <QString>

#include <vector>

// The reference program (tests/reference/plain_fluidsynth, built next to the benchmarks): plain
// FluidSynth playing notes through its stock PulseAudio driver with the application's buffer.
namespace PlainFluidSynth {

// Plays `notes`, one every `periodMs`, on General MIDI program `program` with the SoundFont the
// application uses, and returns once the program has ended (false: it failed; `error` says why).
// The Qt event loop runs meanwhile, so a window kept busy stays busy. The program is killed when
// the caller dies.
bool play(int program, int periodMs, const std::vector<int>& notes, QString* error = nullptr);

}  // namespace PlainFluidSynth
