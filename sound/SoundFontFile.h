#pragma once

#include <QString>

// Where the General MIDI SoundFont is, and what is wrong with it when it cannot be used, in words
// for the user.
class SoundFontFile {
 public:
  enum class Problem {
    None,
    Missing,
    Folder,
    Unreadable,
    Empty,
    NotASoundFont,
    CutShort,  // the file says it is longer than it is
    Damaged,   // it starts like a SoundFont, but FluidSynth could not read it
  };

  // `explicitPath` when given, else $VANTELO_SOUNDFONT when set, else the default path.
  explicit SoundFontFile(const QString& explicitPath = {});

  QString path() const { return path_; }

  // What can be told before FluidSynth reads the file. May block on a path that does not answer.
  Problem checkBeforeLoading() const;
  // Why a file that passed checkBeforeLoading() still did not load.
  Problem explainFailedLoad() const;

  // The notice for the user: what is wrong, with the file's path, and how to put it right.
  QString describe(Problem problem) const;
  // The notice when reading the file has not finished after `seconds`.
  QString describeNoAnswer(int seconds) const;

  static QString defaultPath();

 private:
  QString remedy(bool reinstall) const;

  QString path_;
  bool fromEnvironment_ = false;
  mutable QString readError_;
};
