#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Problems with the surroundings (sound, SoundFont, pictures) that the user should hear about once.
// Each is written to stderr when first reported; the application shows the collected texts in one
// message box after the splash screen. Reporting the same key twice keeps the first text only.
namespace UserNotices {

// `plainText` is for the user. `details` (a library's own words) goes to stderr only.
void report(const QString& key, const QString& plainText, const QString& details = {});

// Lets `key` be reported again: the problem it names has gone, and a new one of its kind is news.
void forget(const QString& key);

// The texts reported so far and not yet shown; taking them empties the list.
QStringList takePending();

// Everything reported during this run, shown or not (for tests).
QStringList all();

void clearForTests();

// "1 second", "8 seconds": for texts that say how long something has taken.
QString seconds(int count);

// Called (on the reporting thread) after each new report; the application uses it to show late
// reports, such as a SoundFont that failed after the splash had gone.
void setListener(std::function<void()> listener);

}  // namespace UserNotices
