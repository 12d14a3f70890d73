/*
 * push() sends each frame one of three ways. A frame near the note's median and pitched at least
 * kHoldingProbability holds the current note. An unpitched frame counts as a dropout. Any other
 * frame grows run_, a steady stretch outside the note, which can start a new note or fold back
 * into the current one. notePitches_ and noteLevels_ hold the current note's voting pitches and
 * its levels, for its median and the onset test.
 */
#include "listening/NoteSegmenter.h"

#include <algorithm>
#include <cmath>

namespace {

// Takes a copy, since nth_element reorders it. An odd size gives the middle value; an even size
// averages the upper middle with the largest value below it. For {1,2,3,4}: 3 and 2 give 2.5.
double medianOf(std::vector<double> values) {
  const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  if (values.size() % 2) return *middle;
  return 0.5 * (*middle + *std::max_element(values.begin(), middle));
}

std::size_t framesIn(double seconds, double hopSeconds) {
  // The small subtraction keeps a quotient that lands a hair above a whole number from rounding up
  // a frame: 0.06 s at a 0.01 s hop gives 6.
  return std::max<std::size_t>(1, std::size_t(std::ceil(seconds / hopSeconds - 1e-9)));
}

}  // namespace

NoteSegmenter::NoteSegmenter(double hopSeconds)
    : minSteadyFrames_(framesIn(kMinSteadySeconds, hopSeconds)),
      longestDropoutFrames_(framesIn(kLongestDropoutSeconds, hopSeconds)),
      onsetFrames_(framesIn(kOnsetSeconds, hopSeconds)),
      leapSteadyFrames_(framesIn(kLeapSteadySeconds, hopSeconds)) {}

void NoteSegmenter::push(const PitchFrame& frame, std::vector<SungNote>& told) {
  // A frame below the voiced threshold still holds the note while its pitch stays within the step
  // of the note's median.
  bool holds = inNote_ && frame.hz > 0 && frame.voicedProbability >= kHoldingProbability &&
               std::abs(frame.midi() - noteMedian()) < stepNeeded();
  // A held frame that is an onset ends the note, then goes on as a frame with no note held, so it
  // can begin the next note's run.
  if (holds && isOnset(frame)) {
    endNote(told);
    holds = false;
  }
  if (!frame.voiced() && !holds) {
    run_.clear();
    // Dropouts are counted only inside a note, and the note ends once they exceed
    // longestDropoutFrames_; outside one, an unpitched frame only breaks the run.
    if (inNote_ && ++dropoutFrames_ > longestDropoutFrames_) endNote(told);
    return;
  }
  dropoutFrames_ = 0;
  if (holds) {
    run_.clear();
    addToNote(frame, frame.voiced());
    // Told a second time only once, on the first frame at which the note spans kSettledSeconds.
    if (!note_.settled && note_.endSeconds - note_.startSeconds >= kSettledSeconds) {
      note_.settled = true;
      note_.midi = noteMedian();
      told.push_back(note_);
    }
    return;
  }
  growRun(frame);
  // While the run is too short, the current note stays on, though this frame strayed from it.
  if (!runHasHeldLongEnough()) return;
  if (inNote_) {
    // Frames that strayed one by one but hold, together, near the note are the note's own.
    if (std::abs(runMedian() - noteMedian()) < stepNeeded()) {
      for (const PitchFrame& held : run_) addToNote(held, true);
      run_.clear();
      return;
    }
    // The run has held far from the note: the old note ends and the run begins the next.
    endNote(told);
  }
  startNote(told);
}

double NoteSegmenter::stepNeeded() const {
  return note_.endSeconds - note_.startSeconds < kYoungNoteSeconds ? kYoungStepSemitones : kStepSemitones;
}

double NoteSegmenter::runMedian() const {
  std::vector<double> pitches;
  for (const PitchFrame& frame : run_) pitches.push_back(frame.midi());
  return medianOf(pitches);
}

bool NoteSegmenter::runHasHeldLongEnough() const {
  if (run_.size() < minSteadyFrames_) return false;
  // A run as long as leapSteadyFrames_ may begin a note at any distance.
  if (run_.size() >= leapSteadyFrames_) return true;
  const double before = inNote_ ? noteMedian() : lastMidi_;
  // The leap rule binds a run only while a note is held or one ended at most kLeapAfterSeconds
  // before the run began. A run 12 semitones from that note must then reach leapSteadyFrames_.
  const bool afterNote = inNote_ || (anyNote_ && run_.front().seconds - lastEndSeconds_ <= kLeapAfterSeconds);
  return !afterNote || std::abs(runMedian() - before) < kLeapSemitones;
}

void NoteSegmenter::finish(std::vector<SungNote>& told) {
  if (inNote_) endNote(told);
  run_.clear();
}

void NoteSegmenter::reset() {
  run_.clear();
  inNote_ = false;
  notePitches_.clear();
  noteLevels_.clear();
  dropoutFrames_ = 0;
  notesTold_ = 0;
  anyNote_ = false;
}

// Adds the frame and lets go of the oldest frames until the rest lie close to their median.
void NoteSegmenter::growRun(const PitchFrame& frame) {
  run_.push_back(frame);
  while (run_.size() > 1 && !runIsSteady()) run_.erase(run_.begin());
}

bool NoteSegmenter::runIsSteady() const {
  std::vector<double> pitches;
  for (const PitchFrame& frame : run_) pitches.push_back(frame.midi());
  const double median = medianOf(pitches);
  return std::all_of(pitches.begin(), pitches.end(),
                     [median](double p) { return std::abs(p - median) <= kSteadySemitones; });
}

// A sharp rise after a deep dip below the note's earlier peak: the same pitch begun again. A rise
// alone is the note's own attack, and a dip alone its decay.
bool NoteSegmenter::isOnset(const PitchFrame& frame) const {
  // The note needs onsetFrames_ levels for the dip window and minSteadyFrames_ before it for an
  // earlier peak.
  if (noteLevels_.size() < minSteadyFrames_ + onsetFrames_) return false;
  const auto recent = noteLevels_.end() - std::ptrdiff_t(onsetFrames_);
  const double recentLowest = *std::min_element(recent, noteLevels_.end());
  const double earlierPeak = *std::max_element(noteLevels_.begin(), recent);
  // With an earlier peak of 0.4 and a recent low of 0.08 (at most 0.1), a frame at 0.16 or louder
  // is an onset.
  return frame.rms >= kOnsetRise * recentLowest && recentLowest <= kOnsetDip * earlierPeak;
}

void NoteSegmenter::startNote(std::vector<SungNote>& told) {
  inNote_ = true;
  notePitches_.clear();
  noteLevels_.clear();
  note_ = SungNote{};
  // Numbers start at 1 and go on across notes until reset().
  note_.number = ++notesTold_;
  note_.startSeconds = run_.front().seconds;
  for (const PitchFrame& frame : run_) addToNote(frame, true);
  run_.clear();
  note_.midi = noteMedian();
  // Told at once, ended and settled both false, its pitch the run's median.
  told.push_back(note_);
}

void NoteSegmenter::addToNote(const PitchFrame& frame, bool votes) {
  if (votes) notePitches_.push_back(frame.midi());
  noteLevels_.push_back(frame.rms);
  note_.endSeconds = frame.seconds;
}

void NoteSegmenter::endNote(std::vector<SungNote>& told) {
  inNote_ = false;
  dropoutFrames_ = 0;
  // The final pitch is taken from every voting frame, so a note's last telling may differ from its
  // first.
  note_.midi = noteMedian();
  note_.ended = true;
  told.push_back(note_);
  anyNote_ = true;
  lastMidi_ = note_.midi;
  lastEndSeconds_ = note_.endSeconds;
}

double NoteSegmenter::noteMedian() const { return medianOf(notePitches_); }
