#pragma once

#include <QString>

#include <array>
#include <functional>
#include <optional>

// The row being practised: a starting note and up to ten intervals, drawn at random from the
// ticked interval sizes and kept within a distance of middle C.
class ToneRow {
 public:
  using RandomSource = std::function<double()>;  // uniform numbers in [0, 1)
  using Sizes = std::array<bool, 12>;            // sizes 1 (m2) … 12 (P8) that may be drawn
  // Picks the signed interval to follow the note `offset` semitones from middle C; the row turns
  // it round if it would leave the range.
  using IntervalPicker = std::function<int(int offset)>;

  static constexpr int kMiddleC = 60;

  ToneRow();

  // [0]: the starting note's distance from middle C; [1 … intervals()]: the intervals in
  // semitones, signed. Later slots keep values of earlier rows.
  std::array<int, 13> NOffset{};
  // [1 … intervals() + 1]: the MIDI notes of the row; [0] is unused.
  std::array<int, 13> ActualNote{};
  // The start drawn for the current row while Start on C held the row on middle C.
  int StartOnC = 0;

  // Replaces the source of the random draws (tests script it).
  void setRandomSource(RandomSource random) { random_ = std::move(random); }

  // A signed interval whose size is ticked, or 0 when none is.
  int PickRnd(const Sizes& ticked) const;
  // A starting distance from middle C: -11 … +12, 0 twice as likely as any other.
  int PickRnd0() const;

  // Draws a new row of `intervals` intervals with every note within `range` of middle C; an
  // interval that would leave the range is turned round. With `startOnC` the row starts on middle
  // C and the drawn start is kept in StartOnC.
  void generate(const Sizes& ticked, int intervals, int range, bool startOnC);
  // The same row with each interval taken from `pick`: the start, Start on C and the turn at the
  // range's edge as above.
  void generateWith(const IntervalPicker& pick, int intervals, int range, bool startOnC);

  // The interval `step` from the note `offset` semitones from middle C, turned round when it
  // would leave `range`. With a range of at least 12 the turned interval always lands inside it.
  static int keptInRange(int offset, int step, int range) {
    return offset + step > range || offset + step < -range ? -step : step;
  }

  // The next number of the random source, for a draw that shares the row's source.
  double nextRandom() const { return random_(); }

  // The Start on C box changed without a new row: the row's start offset follows it; the notes
  // stay as they are until the next row.
  void startOnCChanged(bool ticked);

  // The number of intervals of the row made last (0 before the first).
  int intervals() const { return intervals_; }
  // Whether note column `column` (0-based) holds a note of the row made last.
  bool hasNote(int column) const { return intervals_ > 0 && column >= 0 && column <= intervals_; }

  // The pitch that `interval` leads to from the row's note in column `column` (0-based): none for
  // no interval (0 or Vocabulary::kNoInterval), a column without a note of the row, or a pitch
  // beyond the MIDI notes 0 … 127.
  std::optional<int> pitchAfter(int column, int interval) const;

  // How far the keyboard display moves the row's notes: with Start on C chosen, so that a row
  // drawn off middle C shows its first note there; otherwise not at all.
  int displayOffset(bool startOnC) const { return startOnC ? -NOffset[0] : 0; }

  // The Cheat display: each interval's code followed by two spaces.
  QString cheatText() const;

 private:
  RandomSource random_;
  int intervals_ = 0;
};
