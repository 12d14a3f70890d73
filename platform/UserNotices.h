#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Problems with the surroundings (sound, SoundFont, pictures) that the user should hear about once.
// Each is written to stderr when first reported; the application shows the collected texts in one
// message box after the splash screen. Reporting the same key twice keeps the first text only.
namespace UserNotices {

void report(const QString& key, const QString& plainText);

// The texts reported so far and not yet shown; taking them empties the list.
QStringList takePending();

// Everything reported during this run, shown or not (for tests).
QStringList all();

void clearForTests();

// Called (on the reporting thread) after each new report; the application uses it to show late
// reports, such as a SoundFont that failed after the splash had gone.
void setListener(std::function<void()> listener);

}  // namespace UserNotices
