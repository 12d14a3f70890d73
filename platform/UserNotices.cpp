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

void report(const QString& key, const QString& plainText, const QString& details) {
  QMutexLocker lock(&mutex);
  if (keysSeen.contains(key)) return;
  keysSeen.insert(key);
  pending.append(plainText);
  everything.append(plainText);
  QString line = QString(plainText).replace('\n', ' ');
  if (!details.isEmpty()) line += QStringLiteral(" [%1]").arg(details);
  std::fprintf(stderr, "vantelo: %s\n", qPrintable(line));
  if (listener) listener();
}

void forget(const QString& key) {
  QMutexLocker lock(&mutex);
  keysSeen.remove(key);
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

QString seconds(int count) {
  return count == 1 ? QStringLiteral("1 second") : QStringLiteral("%1 seconds").arg(count);
}

}  // namespace UserNotices
