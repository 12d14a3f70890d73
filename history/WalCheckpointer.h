#pragma once

#include <QString>

#include <condition_variable>
#include <mutex>
#include <thread>

// Folds the log of an SQLite file in WAL mode into the file itself, on a thread and a connection of
// its own, after each request: the file alone then holds everything written, for a backup or a copy
// taken at any moment, while the disk syncs a fold costs (milliseconds, at times tens of them)
// never hold up the thread that asks. Requests made while a fold runs are served by one more fold.
class WalCheckpointer {
 public:
  explicit WalCheckpointer(const QString& path);
  // Waits for a fold under way; one only asked for is left to the closing of the file.
  ~WalCheckpointer();
  WalCheckpointer(const WalCheckpointer&) = delete;
  WalCheckpointer& operator=(const WalCheckpointer&) = delete;

  void request();

 private:
  void run();

  const QString path_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool requested_ = false;
  bool stopping_ = false;
  std::thread thread_;
};
