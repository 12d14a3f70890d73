#include "history/HistoryFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace HistoryFile {

namespace {
const QStringList kCompanions = {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")};

QString systemReason() { return QString::fromLocal8Bit(std::strerror(errno)); }
}  // namespace

bool prepareFolder(const QString& folder, QString* why) {
  const QString absolute = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
  // Each missing folder from the top down, so that the one that fails says why.
  QStringList missing;
  for (QString at = absolute; !QFileInfo::exists(at) && at != QDir::rootPath(); at = QFileInfo(at).path()) missing.prepend(at);
  for (const QString& dir : missing) {
    if (::mkdir(QFile::encodeName(dir).constData(), 0700) != 0 && errno != EEXIST) {
      if (why) *why = systemReason();
      return false;
    }
  }
  struct stat info {};
  if (::stat(QFile::encodeName(absolute).constData(), &info) != 0) {
    if (why) *why = systemReason();
    return false;
  }
  if (!S_ISDIR(info.st_mode)) {
    errno = ENOTDIR;
    if (why) *why = systemReason();
    return false;
  }
  if (::access(QFile::encodeName(absolute).constData(), W_OK | X_OK) != 0) {
    if (why) *why = systemReason();
    return false;
  }
  return true;
}

QString moveAside(const QString& path, const QString& label, const QDate& day, QString* why) {
  const QString base = path + QLatin1Char('.') + label + QLatin1Char('-') + day.toString(Qt::ISODate);
  const auto taken = [&](const QString& name) {
    for (const QString& suffix : kCompanions)
      if (QFileInfo::exists(name + suffix)) return true;
    return false;
  };
  QString target = base;
  for (int n = 2; taken(target); ++n) target = base + QStringLiteral("-%1").arg(n);
  for (const QString& suffix : kCompanions) {
    if (!QFileInfo::exists(path + suffix)) continue;
    if (std::rename(QFile::encodeName(path + suffix).constData(), QFile::encodeName(target + suffix).constData()) != 0) {
      if (why) *why = systemReason();
      return {};
    }
  }
  return target;
}

QStringList companionsPresent(const QString& path) {
  QStringList present;
  for (const QString& suffix : {QStringLiteral("-wal"), QStringLiteral("-shm")})
    if (QFileInfo::exists(path + suffix)) present << suffix;
  return present;
}

void removeCompanionsMadeByReading(const QString& path, const QStringList& before) {
  const QString wal = path + QStringLiteral("-wal");
  if (before.contains(QStringLiteral("-wal")) || !QFileInfo::exists(wal) || QFileInfo(wal).size() != 0) return;
  QFile::remove(wal);
  if (!before.contains(QStringLiteral("-shm"))) QFile::remove(path + QStringLiteral("-shm"));
}

bool noRoomAt(const QString& path) {
  // Less than a few pages: too little for a check's pages in the log and the index.
  constexpr unsigned long long kRoomNeeded = 64 * 1024;
  // The nearest folder that is there: the file itself may not be.
  QString at = QFileInfo(path).absoluteFilePath();
  while (!QFileInfo::exists(at) && at != QDir::rootPath()) at = QFileInfo(at).path();
  struct statvfs info {};
  if (::statvfs(QFile::encodeName(at).constData(), &info) != 0) return false;
  return static_cast<unsigned long long>(info.f_bavail) * info.f_frsize < kRoomNeeded;
}

QString notAFileToWrite(const QString& file) {
  struct stat info {};
  // stat, not lstat: a link to a regular file is written through, as the file dialog expects.
  if (::stat(QFile::encodeName(file).constData(), &info) != 0) return {};  // a new name
  if (S_ISREG(info.st_mode)) return {};
  if (S_ISDIR(info.st_mode)) return QStringLiteral("Nothing was written: %1 is a folder. Choose a file name inside it.").arg(file);
  return QStringLiteral("Nothing was written: %1 is not an ordinary file but a device, a pipe or a socket, which "
                        "Vantelo never writes over. Choose another name.").arg(file);
}

}  // namespace HistoryFile
