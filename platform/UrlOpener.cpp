#include "platform/UrlOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace {
UrlOpener::Opener& replacement() {
  static UrlOpener::Opener opener;
  return opener;
}
}  // namespace

namespace UrlOpener {

bool open(const QString& url) {
  if (replacement()) return replacement()(url);
  return QDesktopServices::openUrl(QUrl(url, QUrl::TolerantMode));
}

void setOpener(Opener opener) { replacement() = std::move(opener); }

}  // namespace UrlOpener
