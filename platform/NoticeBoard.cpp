#include "platform/NoticeBoard.h"

namespace {
// Guards which board is in use, and keeps a board from going while a report is made to it.
QMutex& boardsMutex() {
  static QMutex mutex;
  return mutex;
}
NoticeBoard* current = nullptr;
}  // namespace

NoticeBoard::NoticeBoard() {
  QMutexLocker lock(&boardsMutex());
  previous_ = current;
  current = this;
}

NoticeBoard::~NoticeBoard() {
  QMutexLocker lock(&boardsMutex());
  Q_ASSERT(current == this);
  current = previous_;
}

NoticeBoard* NoticeBoard::inUse() {
  QMutexLocker lock(&boardsMutex());
  return current;
}

bool NoticeBoard::addToBoardInUse(const QString& key, const QString& plainText) {
  QMutexLocker lock(&boardsMutex());
  return !current || current->add(key, plainText);
}

void NoticeBoard::forgetOnBoardInUse(const QString& key) {
  QMutexLocker lock(&boardsMutex());
  if (current) current->forget(key);
}

bool NoticeBoard::add(const QString& key, const QString& plainText) {
  QMutexLocker lock(&mutex_);
  if (keysSeen_.contains(key)) return false;
  keysSeen_.insert(key);
  pending_.append(plainText);
  everything_.append(plainText);
  if (listener_) listener_();
  return true;
}

void NoticeBoard::forget(const QString& key) {
  QMutexLocker lock(&mutex_);
  keysSeen_.remove(key);
}

void NoticeBoard::setListener(std::function<void()> listener) {
  QMutexLocker lock(&mutex_);
  listener_ = std::move(listener);
}

QStringList NoticeBoard::takePending() {
  QMutexLocker lock(&mutex_);
  QStringList out;
  out.swap(pending_);
  return out;
}

QStringList NoticeBoard::all() const {
  QMutexLocker lock(&mutex_);
  return everything_;
}
