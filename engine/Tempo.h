#pragma once

// The tempo slider runs 100 … 3000; a note lasts 3100 - value milliseconds.
namespace Tempo {

int periodMs(int sliderValue);

// Beats per minute for a note period, rounded to the nearest whole number, halves upward.
int beatsPerMinute(int periodMs);

}  // namespace Tempo
