#pragma once

#include <QString>

// Problems with the surroundings (sound, SoundFont, pictures) that the user should hear about once.
// Each is written to stderr when first reported and kept on the board in use (NoticeBoard), from
// which the application shows the collected texts in one message box after the splash screen.
// Reporting the same key twice keeps the first text only. Safe to call from any thread.
namespace UserNotices {

// `plainText` is for the user. `details` (a library's own words) goes to stderr only.
void report(const QString& key, const QString& plainText, const QString& details = {});

// Lets `key` be reported again: the problem it names has gone, and a new one of its kind is news.
void forget(const QString& key);

// "1 second", "8 seconds": for texts that say how long something has taken.
QString seconds(int count);

}  // namespace UserNotices
