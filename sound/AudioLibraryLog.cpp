/*
 * Collects the sound libraries' messages in one process-wide list of the latest 200 lines, under a
 * mutex, and also prints each to stderr when verbose. ALSA's messages arrive through a handler
 * that install sets once; other libraries call add directly, and messages returns a copy taken
 * under the lock.
 */
#include "sound/AudioLibraryLog.h"

#include <alsa/asoundlib.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace {

constexpr int kKept = 200;

// Function-local statics are built on first use, so add works whenever a library first complains.
std::mutex& guard() {
  static std::mutex mutex;
  return mutex;
}

QStringList& kept() {
  static QStringList list;
  return list;
}

// ALSA's handler; every ALSA call on any thread may come here.
void fromAlsa(const char* file, int line, const char* function, int, const char* format, ...) {
  // vsnprintf cuts longer messages to 511 characters and always ends the text.
  char text[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  AudioLibraryLog::add("ALSA", QStringLiteral("%1:%2:(%3) %4")
                                   .arg(QString::fromUtf8(file ? file : "?"))
                                   .arg(line)
                                   .arg(QString::fromUtf8(function ? function : "?"), QString::fromUtf8(text)));
}

}  // namespace

namespace AudioLibraryLog {

void install() {
  static std::once_flag once;
  std::call_once(once, [] { snd_lib_error_set_handler(&fromAlsa); });
}

bool verbose() { return qEnvironmentVariableIntValue("VANTELO_VERBOSE") != 0; }

void add(const char* library, const QString& message) {
  QString line = QStringLiteral("%1: %2").arg(QLatin1String(library), message.trimmed());
  // Messages about damaged files quote the file's bytes; keep control characters off the terminal.
  for (QChar& c : line)
    if (c.category() == QChar::Other_Control) c = QChar(u'?');
  // The terminal write happens before the lock is taken, so it never holds up other threads' add.
  if (verbose()) std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
  std::lock_guard<std::mutex> lock(guard());
  kept().append(line);
  // When a 201st line arrives, the oldest is dropped, so the list stays at 200.
  if (kept().size() > kKept) kept().removeFirst();
}

QStringList messages() {
  std::lock_guard<std::mutex> lock(guard());
  return kept();
}

}  // namespace AudioLibraryLog
