#pragma once

#include <QString>

#include <functional>

// Hands a URL to the desktop, which opens it with the user's default application for its kind
// (a mailto: URL opens the mail program).
namespace UrlOpener {

using Opener = std::function<bool(const QString& url)>;

// Opens url unchanged; false when the desktop could not hand it to any application.
bool open(const QString& url);

// Replaces the desktop's opener (tests); an empty function brings the desktop's back.
void setOpener(Opener opener);

}  // namespace UrlOpener
