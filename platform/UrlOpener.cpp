#include "platform/UrlOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace UrlOpener {

bool open(const QString& url) { return QDesktopServices::openUrl(QUrl(url, QUrl::TolerantMode)); }

}  // namespace UrlOpener
