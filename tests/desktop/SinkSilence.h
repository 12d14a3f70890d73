#pragma once

#include <QString>

// Listens at a PulseAudio sink's monitor for the sound to fall silent: a note that is let go rings
// on for its release and the reverberation, then nothing more may be heard.
class SinkSilence {
 public:
  struct Heard {
    bool silent = false;
    double loudestDb = -200.0;  // of the last stretch heard, in dB of full scale
    int note = 0;               // the MIDI note it sounded like, 0 when no pitch was found
    int listenedMs = 0;
    QString describe() const;
  };

  // Records the monitor until a stretch of 100 ms lies under the silence level, or `boundMs` has
  // passed. When nothing could be recorded, the reason is in `error`.
  static Heard waitForSilence(const QString& monitor, int boundMs, QString* error);

  // -60 dB of full scale: far under any note, far over FluidSynth's own noise (none at all).
  static constexpr double kSilenceRms = 0.001;
};
