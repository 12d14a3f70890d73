#pragma once

#include "listening/PitchFrame.h"
#include "listening/SungNote.h"

#include <cstddef>
#include <vector>

// Finds notes in a pitch track, frame by frame. A note begins once its pitch has held steady for
// kMinSteadySeconds; it ends at a rest (pitch lost for longer than kLongestDropoutSeconds), at a
// step to another pitch that holds steady in turn, or at a new onset (the level dropping and then
// rising sharply, as a note sung or played again). Vibrato and a wavering voice stay in one note:
// a step must leave the note's median by kStepSemitones.
//
// Each note is told as soon as it is steady (ended false: its pitch so far), again once it has
// lasted kSettledSeconds (settled true: a surer pitch) if it has, and when it ends (ended true: its
// final pitch and end), so an answer can be shown while the note is still held.
class NoteSegmenter {
 public:
  static constexpr double kMinSteadySeconds = 0.06;
  static constexpr double kSteadySemitones = 0.5;  // a steady stretch lies this close to its median
  static constexpr double kStepSemitones = 0.6;
  // A note younger than kYoungNoteSeconds (about one cycle of vibrato) knows its middle less well:
  // its median may sit in a trough of the vibrato or in the scoop of its attack, so a step from it
  // must be wider.
  static constexpr double kYoungNoteSeconds = 0.2;
  static constexpr double kYoungStepSemitones = 0.9;
  // A note is told a second time once it has lasted this long, with a median less swayed by its
  // attack; the third time when it ends.
  static constexpr double kSettledSeconds = 0.15;
  static constexpr double kLongestDropoutSeconds = 0.03;
  // A note held goes on through frames less surely pitched (an ensemble's beating, a breathy
  // voice, its own fading end) while their pitch stays with it, without a say in the note's pitch;
  // a note begins on surely pitched frames only.
  static constexpr double kHoldingProbability = 0.2;
  // An onset: the level dips to kOnsetDip of the note's earlier peak (-12 dB; an ensemble's own
  // swell stays above it), then rises by kOnsetRise (6 dB) within kOnsetSeconds.
  static constexpr double kOnsetDip = 0.25;
  static constexpr double kOnsetRise = 2.0;
  static constexpr double kOnsetSeconds = 0.03;
  // Where one note fades under the next, the two together repeat at a common, lower period: for a
  // moment the sound is an octave or more off. So a note that leaps an octave or more from the note
  // just before (ended at most kLeapAfterSeconds ago) must hold steady for kLeapSteadySeconds.
  static constexpr double kLeapSemitones = 11.5;
  static constexpr double kLeapAfterSeconds = 0.15;
  static constexpr double kLeapSteadySeconds = 0.15;

  explicit NoteSegmenter(double hopSeconds);

  // Takes the next frame of the track; appends to `told` the notes it starts or ends.
  void push(const PitchFrame& frame, std::vector<SungNote>& told);
  // The sound has stopped: ends the note held, if any.
  void finish(std::vector<SungNote>& told);
  void reset();

  bool holdingNote() const { return inNote_; }

 private:
  void growRun(const PitchFrame& frame);
  bool runIsSteady() const;
  bool runHasHeldLongEnough() const;
  bool isOnset(const PitchFrame& frame) const;
  void startNote(std::vector<SungNote>& told);
  // A frame that does not vote keeps the note going without a say in its pitch.
  void addToNote(const PitchFrame& frame, bool votes);
  void endNote(std::vector<SungNote>& told);
  double noteMedian() const;
  double runMedian() const;
  double stepNeeded() const;

  std::size_t minSteadyFrames_;
  std::size_t longestDropoutFrames_;
  std::size_t onsetFrames_;
  std::size_t leapSteadyFrames_;
  std::vector<PitchFrame> run_;  // the latest steady stretch outside any note
  bool inNote_ = false;
  SungNote note_;
  std::vector<double> notePitches_;
  std::vector<double> noteLevels_;
  std::size_t dropoutFrames_ = 0;
  int notesTold_ = 0;
  bool anyNote_ = false;  // whether lastMidi_ and lastEndSeconds_ hold a note yet
  double lastMidi_ = 0;
  double lastEndSeconds_ = 0;
};
