/*
 * Finds a row's notes in recorded mono sound, using AudioAnalysis for attacks and pitch and its
 * own scan for runs of exact zeros. onsets() and notesHeard() start the grid at the first attack
 * and match each later note to the nearest attack within a tolerance; notesHeard() also moves
 * expected places past dropouts and restarts its measuring after one. dropoutsInSound() and
 * soundLost() build on dropouts(), and playedOrder() ticks a Sequencer to list the notes a take
 * should hold.
 */
#include "HeardRow.h"

#include "AudioAnalysis.h"
#include "engine/Sequencer.h"

#include <algorithm>
#include <cmath>

namespace HeardRow {

namespace {

// The attack nearest `place`, within a quarter period (at most 50 ms) either side; -1 when none.
int nearestAttack(const std::vector<int>& attacks, double place, int sampleRate, double periodMs) {
  // Example: a 500 ms period gives min(125, 50) = 50 ms, 2400 frames at 48000 Hz. The bound
  // shrinks with each match, so the closest attack wins, and a later attack at an equal distance
  // replaces an earlier one.
  double nearest = std::min(periodMs / 4, 50.0) * sampleRate / 1000;
  int found = -1;
  for (int attack : attacks) {
    const double distance = std::abs(attack - place);
    if (distance <= nearest) {
      nearest = distance;
      found = attack;
    }
  }
  return found;
}

// Half-open overlap: a gap covers [frame, frame + frames) and counts when it meets [from, to) at
// all.
bool anyWithin(const std::vector<Dropout>& gaps, int from, int to) {
  return std::any_of(gaps.begin(), gaps.end(),
                     [&](const Dropout& gap) { return gap.frame < to && gap.frame + gap.frames > from; });
}

}  // namespace

std::vector<int> onsets(const std::vector<float>& sound, int sampleRate, int notes, double periodMs) {
  std::vector<int> found(notes, -1);
  const std::vector<int> attacks = AudioAnalysis::onsets(sound, sampleRate);
  // With no attack at all every note stays -1.
  if (attacks.empty() || notes == 0) return found;
  found[0] = attacks.front();
  for (int i = 1; i < notes; ++i)
    found[i] = nearestAttack(attacks, found[0] + i * periodMs * sampleRate / 1000, sampleRate, periodMs);
  return found;
}

std::vector<NoteHeard> notesHeard(const std::vector<float>& sound, int sampleRate, int notes, double periodMs) {
  std::vector<NoteHeard> heard(notes);
  const std::vector<int> attacks = AudioAnalysis::onsets(sound, sampleRate);
  if (attacks.empty() || notes == 0) return heard;
  const double period = periodMs * sampleRate / 1000;
  const int lead = sampleRate / 50;  // 20 ms before an attack: a dropout there may be what looks like it
  // Digital silence before the first note is only the silence before the row.
  const std::vector<Dropout> gaps = dropouts(sound, sampleRate, attacks.front(), int(sound.size()));
  int anchor = attacks.front(), anchorIndex = 0;
  for (int i = 0; i < notes; ++i) {
    // Where it should be, moved on by the dropouts since the anchor.
    double place = anchor + (i - anchorIndex) * period;
    // Example: anchor 0, note 2, period 12000: place 24000, and a 500-frame gap at 10000 moves it
    // to 24500; since place grows inside the loop, a later gap can then also fall before it.
    for (const Dropout& gap : gaps)
      if (gap.frame > anchor && gap.frame < place) place += gap.frames;
    NoteHeard& note = heard[i];
    note.onset = i == 0 ? anchor : nearestAttack(attacks, place, sampleRate, periodMs);
    if (note.onset < 0) continue;
    // Whole only when no gap touches the span from 20 ms before the attack to one period after it.
    note.whole = !anyWithin(gaps, note.onset - lead, note.onset + int(period));
    if (!note.whole) continue;
    // A gap between the anchor and this note breaks the measurement, so this note becomes the new
    // anchor and is itself left untimed unless a later note is measured from it.
    if (anyWithin(gaps, anchor, note.onset - lead)) {
      anchor = note.onset;  // measured afresh from here on
      anchorIndex = i;
      continue;
    }
    note.timed = true;
    // Example: anchor 0, this note two periods on, period 12000, onset 24240: 240 frames off, 5 ms
    // at 48000 Hz.
    note.offGridMs = ((note.onset - anchor) - (i - anchorIndex) * period) * 1000.0 / sampleRate;
    heard[anchorIndex].timed = true;  // its distance to this note has been measured
  }
  return heard;
}

double pitchHz(const std::vector<float>& sound, int sampleRate, int onset, double periodMs, double expectedHz) {
  // Example: a 400 ms period at 48000 Hz measures 7200 frames (150 ms) starting 9600 frames after
  // the onset.
  const int begin = onset + static_cast<int>(periodMs / 2 * sampleRate / 1000);
  const int count = static_cast<int>(periodMs * 3 / 8 * sampleRate / 1000);
  return AudioAnalysis::fundamentalHz(sound, sampleRate, begin, count, expectedHz / 1.5, expectedHz * 1.5);
}

std::vector<Dropout> dropouts(const std::vector<float>& sound, int sampleRate, int from, int to, double minMs) {
  std::vector<Dropout> found;
  const int end = std::min(to, static_cast<int>(sound.size()));
  // At least one frame; the 1 ms default is 48 frames at 48000 Hz.
  const int shortest = std::max(1, static_cast<int>(minMs * sampleRate / 1000));
  for (int i = std::max(0, from); i < end;) {
    if (sound[i] != 0.0f) {
      ++i;
      continue;
    }
    int j = i;
    while (j < end && sound[j] == 0.0f) ++j;
    if (j - i >= shortest) found.push_back({i, j - i});
    i = j;
  }
  return found;
}

std::vector<Dropout> dropoutsInSound(const std::vector<float>& sound, int sampleRate, int from, int to, double minMs,
                                     float loud, double edgeMs) {
  // The 5 ms default is 240 frames at 48000 Hz; the lambda below clamps its range to the
  // recording.
  const int edge = std::max(1, static_cast<int>(edgeMs * sampleRate / 1000));
  const auto loudWithin = [&](int begin, int end) {
    begin = std::max(0, begin);
    end = std::min(end, static_cast<int>(sound.size()));
    for (int i = begin; i < end; ++i)
      if (std::fabs(sound[i]) > loud) return true;
    return false;
  };
  std::vector<Dropout> found;
  for (const Dropout& gap : dropouts(sound, sampleRate, from, to, minMs))
    if (loudWithin(gap.frame - edge, gap.frame) && loudWithin(gap.frame + gap.frames, gap.frame + gap.frames + edge))
      found.push_back(gap);
  return found;
}

std::vector<int> playedOrder(const ToneRow& row, int intervals, int repeat) {
  Sequencer sequencer;
  sequencer.setRepeat(repeat);
  sequencer.start(0);
  std::vector<int> order;
  // The guard stops after 1000 ticks if the sequencer never reports the row's end.
  for (int guard = 0; guard < 1000; ++guard) {
    const Sequencer::Step step = sequencer.tick(row, intervals);
    // The step that ends the row is kept too, as its note still plays.
    order.push_back(step.note);
    if (step.rowEnds) break;
  }
  return order;
}

SoundLost soundLost(const std::vector<float>& sound, int sampleRate, int notes, double periodMs) {
  constexpr float kSounding = 1e-3f;
  const auto loud = [](float x) { return std::fabs(x) > kSounding; };
  const auto first = std::find_if(sound.begin(), sound.end(), loud);
  // A recording with no sample above the threshold loses nothing and sounds for zero frames.
  if (first == sound.end()) return {};
  const auto last = std::find_if(sound.rbegin(), sound.rend(), loud).base();
  const int from = int(first - sound.begin());
  // Capped at the row's length from the first sound, e.g. 12 notes of 250 ms at 48000 Hz is 144000
  // frames.
  const int to = std::min(int(last - sound.begin()), from + int(notes * periodMs * sampleRate / 1000));
  SoundLost lost;
  lost.soundingFrames = to - from;
  for (const Dropout& gap : dropouts(sound, sampleRate, from, to)) {
    lost.lostFrames += gap.frames;
    ++lost.dropouts;
  }
  return lost;
}

}  // namespace HeardRow
