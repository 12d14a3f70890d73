// The record of a check that the learner's history keeps.
#include "mainwindow/Window1.h"

#include "engine/Tempo.h"
#include "engine/Vocabulary.h"
#include "mainwindow/RowSettingsPanel.h"
#include "mainwindow/ShFlButton.h"

#include <QCheckBox>
#include <QSlider>

namespace {
// The pitch class (C = 0) a note pop-up index names, or CheckRecord::kNoNote for "--".
int pitchClassOfNoteIndex(int index) {
  for (int pitchClass = 0; pitchClass < 12; ++pitchClass)
    if (Vocabulary::noteMenuIndex(pitchClass) == index) return pitchClass;
  return CheckRecord::kNoNote;
}
}  // namespace

CheckRecord Window1::checkRecord(const QDateTime& now, const ResultsSeries::Check& scored) const {
  CheckRecord record;
  record.checkedUtc = now.toUTC();
  record.localDay = now.toLocalTime().date();

  record.tickedSizes = tickedSizes();
  const int n = session_.NumInts();
  record.intervals = n;
  record.range = session_.Range();
  record.tempo = Tempo::beatsPerMinute(Tempo::periodMs(settings_->SliderTempo->value()));
  record.repeats = settings_->SliderRepeat->value();
  record.instrument = instrument_;
  record.sharps = settings_->ShFlButton1->State() == 1;
  record.startOnC = session_.startOnC();

  // The row as it was judged: the intervals the answers were scored against.
  const ToneRow& row = session_.row();
  record.firstNote = row.ActualNote[1];
  for (int k = 1; k <= n; ++k) record.rowIntervals.push_back(row.NOffset[std::size_t(k)]);

  const Judging::Answers& answers = session_.answers();
  for (int k = 0; k < n; ++k) {
    record.intervalAnswers.push_back(answers.interval[std::size_t(k)]);
    record.intervalRight.push_back(answers.intervalRight[std::size_t(k)]);
  }
  for (int c = 0; c <= n; ++c) {
    record.noteAnswers.push_back(pitchClassOfNoteIndex(answers.note[std::size_t(c)]));
    record.noteRight.push_back(c > 0 && answers.noteRight[std::size_t(c)]);  // the first note is given
  }

  record.score = scored.score;
  record.secondsTo100 = scored.secondsTo100;
  // The row is the one New made last: its first check is what was heard, the later ones follow mending.
  record.checkOfRow = session_.checksOfRow();
  return record;
}
