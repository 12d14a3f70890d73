#include "platform/UserNotices.h"

#include "platform/NoticeBoard.h"

#include <cstdio>

namespace UserNotices {

void report(const QString& key, const QString& plainText, const QString& details) {
  if (!NoticeBoard::addToBoardInUse(key, plainText)) return;
  QString line = QString(plainText).replace('\n', ' ');
  if (!details.isEmpty()) line += QStringLiteral(" [%1]").arg(details);
  std::fprintf(stderr, "vantelo: %s\n", qPrintable(line));
}

void forget(const QString& key) { NoticeBoard::forgetOnBoardInUse(key); }

QString seconds(int count) {
  return count == 1 ? QStringLiteral("1 second") : QStringLiteral("%1 seconds").arg(count);
}

}  // namespace UserNotices
