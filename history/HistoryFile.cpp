#include "history/HistoryFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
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

QString moveAside(const QString& path, const QDate& day, QString* why) {
  const QString base = path + QStringLiteral(".damaged-") + day.toString(Qt::ISODate);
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

}  // namespace HistoryFile
