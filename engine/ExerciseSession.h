#pragma once

#include "engine/Judging.h"
#include "engine/ResultsSeries.h"
#include "engine/Sequencer.h"
#include "engine/ToneRow.h"

#include <QDateTime>
#include <QObject>

#include <functional>

// One run of the exercise, whatever shows it and whatever answers it: the mode, the row and its
// sequencer, the answers and their marks, the test's clock and the results of its checks. Answers
// come by column (the pop-ups, typed names, later a MIDI keyboard or a voice); the signals say what
// changed, so that every view can follow.
class ExerciseSession : public QObject {
  Q_OBJECT

 public:
  enum class Mode { Practice, Test };
  using Clock = std::function<QDateTime()>;

  // A check scored: when it was made and what the results series recorded of it.
  struct Scored {
    QDateTime at;
    ResultsSeries::Check check;
  };

  // Without a clock the session reads the system's time.
  explicit ExerciseSession(Clock clock = {}, QObject* parent = nullptr);

  // The clock read when a row is made (the test's start) and when it is checked.
  void setClock(Clock clock);
  // The source of the row's random draws.
  void setRandomSource(ToneRow::RandomSource random) { row_.setRandomSource(std::move(random)); }
  // Another way to draw New's rows (Focus on my mistakes); it returns false to leave the usual draw
  // to the row.
  using RowDrawer = std::function<bool(ToneRow& row, const ToneRow::Sizes& ticked, int intervals, int range, bool startOnC)>;
  void setRowDrawer(RowDrawer drawer) { rowDrawer_ = std::move(drawer); }

  // ---- Mode ----
  Mode mode() const { return mode_; }
  bool inTest() const { return mode_ == Mode::Test; }
  bool inPractice() const { return mode_ == Mode::Practice; }
  // Entering a mode (again, too) starts a new results series with the next check.
  void setMode(Mode mode);

  // ---- The settings the next row is drawn with ----
  int NumInts() const { return NumInts_; }
  void setNumInts(int intervals) { NumInts_ = intervals; }
  int Range() const { return Range_; }
  void setRange(int semitones) { Range_ = semitones; }
  bool startOnC() const { return startOnC_; }
  // The row's start offset follows at once; its notes wait for the next row.
  void setStartOnC(bool on);

  // ---- The row ----
  const ToneRow& row() const { return row_; }
  // Draws a row from the ticked sizes: the test's time starts, every answer and mark is cleared and
  // the first note's name is given. The settings changed since count from here (NumIntsDirty).
  void newRow(const ToneRow::Sizes& ticked);
  // A row made elsewhere takes the place of the one drawn last; the answers stay as they are.
  void setRow(const ToneRow& row) {
    row_ = row;
    emit rowChanged();
  }
  // The sequencer plays the row; its clock is the player's, which the view drives.
  const Sequencer& sequencer() const { return sequencer_; }
  Sequencer& sequencer() { return sequencer_; }

  // ---- Answers ----
  // Column k (0-based) of the intervals, column c (0 … NumInts) of the notes; marks as Judging says.
  const Judging::Answers& answers() const { return answers_; }
  // Interval column k answered (+4 is +M3; Vocabulary::kNoInterval for "----"): it is judged, and
  // every note after it afresh.
  void answerInterval(int column, int interval);
  // Note column c answered with a note pop-up index (Vocabulary::noteMenuIndex; 0 for "--"): the
  // notes from the last down to c are judged afresh.
  void answerNote(int column, int noteIndex);
  // The answers and marks of the row's columns back to "----" and "--", unmarked.
  void clearAnswers();
  // Whether an answer was given since the row was made or its answers cleared.
  bool Dirty() const { return Dirty_; }
  // Whether a row was made since the settings last set it aside; takes the flag down.
  bool NumIntsDirty() const { return NumIntsDirty_; }
  bool takeNumIntsDirty();

  // ---- Checking and the results ----
  // Scores the answers at the clock's time and enters the check in the results series.
  Scored check();
  int ScoreTally() const { return ScoreTally_; }
  // The checks made of the row since it was made.
  int checksOfRow() const { return checksOfRow_; }
  QDateTime TestStart() const { return TestStart_; }
  const ResultsSeries& results() const { return results_; }
  // The series as the statistics window keeps it: it fills and empties it.
  ResultsSeries& results() { return results_; }

  // ---- Time ----
  // One more minute of the program's run; returns the minutes run.
  int minuteElapsed() { return ++MinutesRun_; }
  int MinutesRun() const { return MinutesRun_; }

 signals:
  // An answer or a mark changed: by an answer, a new row or a clearing.
  void answersChanged();
  void modeChanged(ExerciseSession::Mode mode);
  void rowMade();
  // The row shown changed: a new row, one handed in, or its first note moved to C or back.
  void rowChanged();
  void checked(const ExerciseSession::Scored& scored);

 private:
  Clock clock_;
  RowDrawer rowDrawer_;
  Mode mode_ = Mode::Practice;
  ToneRow row_;
  Sequencer sequencer_;
  Judging::Answers answers_;
  ResultsSeries results_;
  int NumInts_ = 0;
  int Range_ = 0;
  bool startOnC_ = false;
  bool Dirty_ = false;
  bool NumIntsDirty_ = false;
  QDateTime TestStart_;
  int ScoreTally_ = 0;
  int checksOfRow_ = 0;
  int MinutesRun_ = 0;
};
