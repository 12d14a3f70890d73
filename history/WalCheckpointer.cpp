#include "history/WalCheckpointer.h"

#include "history/HistoryConnection.h"
#include "history/SqlSteps.h"

WalCheckpointer::WalCheckpointer(const QString& path) : path_(path), thread_([this] { run(); }) {}

WalCheckpointer::~WalCheckpointer() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void WalCheckpointer::request() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    requested_ = true;
  }
  wake_.notify_one();
}

void WalCheckpointer::run() {
  // A connection is used on the thread that made it.
  HistoryConnection connection(path_, HistoryConnection::Mode::ReadWrite);
  std::unique_lock<std::mutex> lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return requested_ || stopping_; });
    if (stopping_) return;
    requested_ = false;
    lock.unlock();
    // Passive: it copies what no reader still needs and never waits for a lock. A fold that fails
    // (a full disk) leaves the checks in the log, from which the next one or the closing folds them.
    if (connection.isOpen()) SqlSteps::exec(connection.db(), QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)"), nullptr);
    lock.lock();
  }
}
