#pragma once

#include <QString>

// Hands a URL to the desktop, which opens it with the user's default application for its kind
// (a mailto: URL opens the mail program).
namespace UrlOpener {

// Opens url unchanged; false when the desktop could not hand it to any application. The opener a
// link uses unless it is handed another (StaticURL::setOpener).
bool open(const QString& url);

}  // namespace UrlOpener
