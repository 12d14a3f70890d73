#pragma once

#include <QStringList>

// Collects the errors and warnings FluidSynth logs on the current thread while an instance is alive,
// so that a failed call can be explained to the user in FluidSynth's own words. FluidSynth calls its
// log function on the thread doing the work (loading a SoundFont, opening a driver), so captures on
// different threads do not see each other's messages. Captures nest; the innermost one collects.
// Messages logged while no capture is alive on the thread are dropped (FluidSynth would otherwise
// print them to stderr).
class FluidLogCapture {
 public:
  FluidLogCapture();
  ~FluidLogCapture();
  FluidLogCapture(const FluidLogCapture&) = delete;
  FluidLogCapture& operator=(const FluidLogCapture&) = delete;

  // The messages so far, oldest first, without trailing punctuation or newlines.
  QStringList messages() const;
  // The messages joined into one clause ("a; b"), or `fallback` when there are none.
  QString summary(const QString& fallback) const;
  void clear();

  // Installs the process-wide FluidSynth log handler (idempotent; done by the constructor).
  static void install();

 private:
  friend struct FluidLogSink;
  QStringList messages_;
  FluidLogCapture* outer_ = nullptr;
};
