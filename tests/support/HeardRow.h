#pragma once

#include <vector>

class ToneRow;

// A row of notes on a fixed grid as found in a recording (mono float audio): where each note
// starts, the pitch it sounds, and where the sound dropped out. Positions are in frames.
namespace HeardRow {

// The first onset from silence starts the grid; each later note is the attack nearest its place on
// the grid, within a quarter period (at most 50 ms) either side, so that a note heard a little early
// is found as surely as one heard a little late. -1 for a note with no attack near its place.
std::vector<int> onsets(const std::vector<float>& sound, int sampleRate, int notes, double periodMs);

// The fundamental of the note starting at `onset`, measured in the second half of its period, when
// the previous note's release has died away, and searched within a fifth of `expectedHz`, so that
// the blend of two tails cannot pass for a low common tone.
double pitchHz(const std::vector<float>& sound, int sampleRate, int onset, double periodMs, double expectedHz);

struct Dropout {
  int frame;   // where the digital silence begins
  int frames;  // how long it lasts
};
// Runs of digital silence (every sample exactly 0) of at least `minMs` within [from, to): what a
// sound server plays for a stream that ran dry. A sounding instrument never gives exact zeros for
// that long.
std::vector<Dropout> dropouts(const std::vector<float>& sound, int sampleRate, int from, int to, double minMs = 1.0);
// Those of dropouts() with loud sound (above `loud`) within `edgeMs` on both sides: the sound ran
// dry in the middle of a note. A quiet attack or release that a 16-bit recording rounds to exact
// zero, at a row's start or end or between detached notes, is not one.
std::vector<Dropout> dropoutsInSound(const std::vector<float>& sound, int sampleRate, int from, int to,
                                     double minMs = 1.0, float loud = 0.01f, double edgeMs = 5.0);

// One note of a take as far as a dropout lets it be judged. A sound server that ran dry plays
// digital silence and then the rest of the stream that much later, so a dropout shifts every
// later note and may pass for an attack where the sound resumes.
struct NoteHeard {
  int onset = -1;      // its attack, the one nearest its place; -1 when none lies near it
  bool whole = false;  // no dropout at its attack or in its period: its pitch can be judged
  // Whole, and no dropout between it and the note its place is measured from (the last whole note
  // after a dropout, or the first), or it is that note and a later one was measured from it.
  bool timed = false;
  double offGridMs = 0;  // when timed: how far it starts from its place on the grid
};
// The notes of a row on a grid of `periodMs`, found as onsets() does, but measured after a dropout
// from the first whole note that follows it.
std::vector<NoteHeard> notesHeard(const std::vector<float>& sound, int sampleRate, int notes, double periodMs);

// The notes a row of `intervals` intervals plays with the Repeat setting `repeat`, in order, as the
// sequencer ticks them: what a recording of the row should hold.
std::vector<int> playedOrder(const ToneRow& row, int intervals, int repeat);

// Sound lost to dropouts in a recording of a sustained row (an organ, which never rests between
// notes): the digital silence from the first sounding sample to the row's end (or the last
// sounding sample, if sooner).
struct SoundLost {
  int soundingFrames = 0;
  int lostFrames = 0;
  int dropouts = 0;
};
SoundLost soundLost(const std::vector<float>& sound, int sampleRate, int notes, double periodMs);

}  // namespace HeardRow
