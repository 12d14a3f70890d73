#include "platform/UserNotices.h"

#include <QMutex>
#include <QSet>

#include <cstdio>

namespace {
QMutex mutex;  // the SoundFont is loaded on a worker thread
QSet<QString> keysSeen;
QStringList pending;
QStringList everything;
std::function<void()> listener;
}  // namespace

namespace UserNotices {

void report(const QString& key, const QString& plainText) {
  QMutexLocker lock(&mutex);
  if (keysSeen.contains(key)) return;
  keysSeen.insert(key);
  pending.append(plainText);
  everything.append(plainText);
  std::fprintf(stderr, "vantelo: %s\n", qPrintable(QString(plainText).replace('\n', ' ')));
  if (listener) listener();
}

void setListener(std::function<void()> newListener) {
  QMutexLocker lock(&mutex);
  listener = std::move(newListener);
}

QStringList takePending() {
  QMutexLocker lock(&mutex);
  QStringList out;
  out.swap(pending);
  return out;
}

QStringList all() {
  QMutexLocker lock(&mutex);
  return everything;
}

void clearForTests() {
  QMutexLocker lock(&mutex);
  keysSeen.clear();
  pending.clear();
  everything.clear();
}

}  // namespace UserNotices
