#pragma once

#include "sound/NotePlayer.h"
#include "sound/SoundFontFile.h"
#include "sound/SynthCore.h"

#include <QString>

#include <vector>

// A note player for sound tests that renders on the caller's thread, as fast as it can: no device,
// no real time. It is the application's synthesizer set-up (SynthCore) with the SoundFont loaded
// in the constructor; its clock moves only as frames are rendered, so notes placed with
// playNoteAt() land on exact frames.
//
//   OfflineRenderer synth;            // the default SoundFont; soundReady() says whether it loaded
//   synth.setInstrument(74);
//   synth.playNote(60, 100);
//   std::vector<float> sound = synth.render(44100);
class OfflineRenderer : public NotePlayer {
 public:
  explicit OfflineRenderer(const QString& soundFontPath = {});

  bool soundReady() const { return problem_ == SoundFontFile::Problem::None; }
  SoundFontFile::Problem problem() const { return problem_; }
  int sampleRate() const { return core_.sampleRate(); }
  int frames(double seconds) const;

  // The next `frames` frames, mono (the mean of left and right). Silence when no SoundFont loaded.
  std::vector<float> render(int frames);

  void setInstrument(int program) override;
  void playNote(int note, int velocity) override;
  std::int64_t nowMs() override;
  void playNoteAt(int note, int velocity, std::int64_t atMs) override;
  void cancelScheduled() override;

 private:
  SynthCore core_{PlayerClock::WhenSilent::StandsStill};
  SoundFontFile::Problem problem_;
};
