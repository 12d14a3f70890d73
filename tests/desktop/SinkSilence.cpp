/*
 * Waits for a PulseAudio monitor to go quiet. It reads consecutive 100 ms stretches from a
 * recorder and stops at the first stretch whose RMS lies under the silence level, or when the time
 * bound runs out. The returned Heard keeps the loudness, apparent pitch and elapsed time of the
 * last stretch examined, and describe turns it into one line for a report.
 */
#include "SinkSilence.h"

#include "AudioAnalysis.h"
#include "MonitorRecorder.h"

#include <QElapsedTimer>
#include <QThread>

#include <cmath>

QString SinkSilence::Heard::describe() const {
  if (silent) return QStringLiteral("silent after %1 ms").arg(listenedMs);
  QString text = QStringLiteral("still sounding after %1 ms, at %2 dB").arg(listenedMs).arg(loudestDb, 0, 'f', 1);
  if (note > 0) text += QStringLiteral(", like MIDI note %1").arg(note);
  return text;
}

SinkSilence::Heard SinkSilence::waitForSilence(const QString& monitor, int boundMs, QString* error) {
  Heard heard;
  MonitorRecorder recorder(monitor);
  if (!recorder.start()) {
    if (error) *error = QStringLiteral("parec could not record %1").arg(monitor);
    return heard;
  }
  // A tenth of the sample rate is 100 ms of frames: at 48000 Hz, 4800 frames.
  const int stretch = recorder.sampleRate() / 10;
  QElapsedTimer clock;
  clock.start();
  long long next = 0;
  while (clock.elapsed() < boundMs) {
    // Sleeps until a whole stretch has been recorded past `next`, so no stretch is ever judged on
    // partial data.
    if (recorder.frames() < next + stretch) {
      QThread::msleep(20);
      continue;
    }
    const std::vector<float> samples = recorder.samples(next, next + stretch);
    next += stretch;
    const double rms = AudioAnalysis::rms(samples, 0, stretch);
    heard.listenedMs = static_cast<int>(clock.elapsed());
    // RMS 0.01 gives -40 dB; an RMS of exactly 0 is reported as -200 dB instead of taking
    // log10(0).
    heard.loudestDb = rms > 0 ? 20.0 * std::log10(rms) : -200.0;
    if (rms < kSilenceRms) {
      heard.silent = true;
      return heard;
    }
    const double hz = AudioAnalysis::fundamentalHz(samples, recorder.sampleRate(), 0, stretch);
    // Converts frequency to the nearest MIDI note, with 440 Hz as note 69: 880 Hz gives 69 + 12 =
    // 81.
    heard.note = hz > 0 ? static_cast<int>(std::lround(69 + 12 * std::log2(hz / 440.0))) : 0;
  }
  // Only a recorder that got no frames at all sets an error; a note still sounding at the bound
  // returns silent = false with no error.
  if (recorder.frames() == 0 && error) *error = QStringLiteral("the monitor %1 recorded nothing").arg(monitor);
  return heard;
}
