/*
 * Sends every FluidSynth log message to one static sink. The sink passes warnings and worse to
 * AudioLibraryLog and to the innermost capture on the calling thread. Each capture becomes the
 * thread's innermost on construction and restores the outer one on destruction, so captures must
 * end in reverse order of creation.
 */
#include "sound/FluidLogCapture.h"

#include "sound/AudioLibraryLog.h"

#include <fluidsynth.h>

#include <mutex>

namespace {
thread_local FluidLogCapture* innermost = nullptr;
}  // namespace

struct FluidLogSink {
  static void log(int level, const char* message, void*) {
    // FluidSynth numbers its levels from panic upward, so this drops info and debug.
    if (level > FLUID_WARN || message == nullptr) return;
    AudioLibraryLog::add("FluidSynth", QString::fromUtf8(message));
    FluidLogCapture* capture = innermost;
    if (capture == nullptr) return;
    QString text = QString::fromUtf8(message).trimmed();
    // Messages about damaged files quote the file's bytes; keep control characters off the terminal.
    for (QChar& c : text)
      if (c.category() == QChar::Other_Control) c = QChar(u'?');
    while (text.endsWith('.') || text.endsWith(':')) text.chop(1);
    // Repeated messages are kept once.
    if (!text.isEmpty() && !capture->messages_.contains(text)) capture->messages_.append(text);
  }
};

FluidLogCapture::FluidLogCapture() : outer_(innermost) {
  install();
  innermost = this;
}

FluidLogCapture::~FluidLogCapture() { innermost = outer_; }

QStringList FluidLogCapture::messages() const { return messages_; }

QString FluidLogCapture::summary(const QString& fallback) const {
  return messages_.isEmpty() ? fallback : messages_.join(QStringLiteral("; "));
}

void FluidLogCapture::clear() { messages_.clear(); }

void FluidLogCapture::install() {
  static std::once_flag once;
  std::call_once(once, [] {
    for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level)
      fluid_set_log_function(level, &FluidLogSink::log, nullptr);
  });
}
