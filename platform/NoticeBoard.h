#pragma once

#include <QMutex>
#include <QSet>
#include <QStringList>

#include <functional>

// Where the reports of UserNotices are collected while this board lives. The application owns one
// for its whole run; a test makes its own, and a fresh board knows of no earlier report. Boards
// nest: a new one takes the reports until it goes, then the one before it takes them again.
// Reports come from any thread (the sound threads among them); boards are made and destroyed on
// one thread, the last made first destroyed.
class NoticeBoard {
 public:
  NoticeBoard();
  ~NoticeBoard();
  NoticeBoard(const NoticeBoard&) = delete;
  NoticeBoard& operator=(const NoticeBoard&) = delete;

  // The board that takes reports now, or null when there is none (reports then go to stderr alone).
  static NoticeBoard* inUse();

  // The texts reported so far and not yet shown; taking them empties the list.
  QStringList takePending();

  // Everything reported to this board, shown or not.
  QStringList all() const;

  // Called (on the reporting thread) after each new report; the application uses it to show late
  // reports, such as a SoundFont that failed after the splash had gone.
  void setListener(std::function<void()> listener);

  // What UserNotices::report and forget do. Adding is false when the board in use has the key
  // already, and true when it is new there or no board is in use.
  static bool addToBoardInUse(const QString& key, const QString& plainText);
  static void forgetOnBoardInUse(const QString& key);

 private:
  bool add(const QString& key, const QString& plainText);
  void forget(const QString& key);

  mutable QMutex mutex_;
  QSet<QString> keysSeen_;
  QStringList pending_;
  QStringList everything_;
  std::function<void()> listener_;
  NoticeBoard* previous_;
};
