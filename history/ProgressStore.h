#pragma once

#include "engine/CheckRecord.h"
#include "engine/ProgressData.h"

#include <QString>

#include <memory>
#include <vector>

// The learner's history: every Check in Test mode, kept in an SQLite file across runs.
//
// Opening never fails the application. A folder that cannot be written, a damaged file (moved aside,
// a fresh one started) or a file from a newer version (kept untouched, read only) each leave the
// store usable as far as it can be, and tell the user once, in plain words, through UserNotices. A
// check that cannot be written now is kept in memory, shown with the rest, and written with the
// next check that can be.
class ProgressStore {
 public:
  enum class State {
    Writable,   // checks are kept in the file
    ReadOnly,   // the file is from a newer version: shown, not written
    Unavailable // no file: checks are kept for this run only
  };

  // $XDG_DATA_HOME/vantelo/progress.sqlite (by default ~/.local/share/vantelo/progress.sqlite).
  static QString defaultPath();

  // True when the file at `path` is ours from an earlier version, so that opening it recounts its
  // checks (seconds, for a long history). Only reads the file.
  static bool needsBringingUpToDate(const QString& path);

  // Opens the file at `path`, making its folder and the file as needed, bringing an earlier
  // version's file up to date.
  explicit ProgressStore(const QString& path);
  ~ProgressStore();
  ProgressStore(const ProgressStore&) = delete;
  ProgressStore& operator=(const ProgressStore&) = delete;

  State state() const;
  // Why the store is not Writable, or why the last write failed, in plain words; empty otherwise.
  QString problem() const;
  QString path() const;
  // The file could not be written for a reason that may pass (a full disk, a folder that cannot be
  // written): it is opened again at the next write.
  bool triesAgain() const;

  // Keeps a check: written in one transaction, with any check kept back earlier. False when it
  // could not be written now (it stays in memory for this run).
  bool add(const CheckRecord& check);
  // Writes the checks kept back (while the file was busy, say) now. True when none are left.
  bool writePending();
  // Checks of this run not (yet) in the file.
  int pendingCount() const;

  // The history summed per day, the checks kept back included.
  ProgressData read() const;
  // The first check of each row made from `today` back over the window Focus on my mistakes reads
  // (FocusWeights::kWindowDays), at most the latest FocusWeights::kWindowRows of them, oldest first;
  // the checks kept back included. Whatever can be read when the file cannot.
  std::vector<CheckRecord> recentFirstChecks(const QDate& today) const;
  // True when another connection (another copy of Vantelo) has changed the file since the last
  // read(). One pragma that reads no table: cheap enough to ask on a timer.
  bool changedElsewhere() const;

  // Writes every check (the kept-back ones included), or the kept-back ones alone, as CSV to `file`.
  // On failure `error` says why.
  enum class Checks { All, KeptBack };
  bool exportCsv(const QString& file, QString* error, Checks which = Checks::All) const;

  // Deletes every check, in the file and in memory. On failure `error` says why.
  bool forget(QString* error);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
