// Our own PulseAudio output against FluidSynth's own PulseAudio driver with the same buffer (a
// period of 256 frames, 20 ms queued), under loads that might separate them. Run it on a
// PulseAudio server with a null sink, once for each output, alternating:
//   scripts/with-null-sink.sh build/tests/bench_outputs ours|fluidsynth [takes]
// Each take is a sustained church organ row (20 notes at 120 B.P.M., no rest between them) played
// by the note player alone, recorded from the sink's monitor, under each load in turn: both cores
// busy, disk writes (512 MB files written and synced in a loop), memory churn (1 GB mapped,
// written and unmapped in a loop), and a second sound stream on the same sink (pacat of digital
// silence at 20 ms, so that the recording still shows our stream's gaps). A dropout is a run of
// digital silence of at least 1 ms with loud sound on both sides (HeardRow::dropoutsInSound).
// Prints one line per load and take: the output, the share of sounding time lost, the dropouts,
// and how busy the machine was meanwhile.
#include "BusyCores.h"
#include "HeardRow.h"
#include "MachineLoad.h"
#include "MonitorRecorder.h"
#include "ShellLoad.h"
#include "sound/FluidAudioOutput.h"
#include "sound/FluidSynthPlayer.h"
#include "sound/PulseAudioOutput.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

constexpr int kChurchOrgan = 20, kNotes = 20;
constexpr double kPeriodMs = 500;

struct Load {
  const char* name;
  std::function<std::shared_ptr<void>()> start;  // the load, running while the result lives
};

std::vector<Load> loads() {
  const QString file = QDir::tempPath() + QStringLiteral("/vantelo-bench-disk");
  return {
      {"both cores busy", [] { return std::make_shared<BusyCores>(2); }},
      {"disk writes",
       [file] {
         auto* writes = new ShellLoad(
             QStringLiteral("while :; do dd if=/dev/zero of=%1 bs=1M count=512 conv=fsync status=none; rm -f %1; done")
                 .arg(file));
         return std::shared_ptr<void>(writes, [file](void* load) {
           delete static_cast<ShellLoad*>(load);
           QFile::remove(file);
         });
       }},
      {"memory churn", [] { return std::make_shared<MemoryChurn>(1024); }},
      {"second stream",
       [] {
         return std::make_shared<ShellLoad>(QStringLiteral(
             "exec pacat --playback --latency-msec=20 --format=float32le --channels=2 --rate=44100 /dev/zero"));
       }},
  };
}

// Plays the row and returns what it lost.
HeardRow::SoundLost playTake(FluidSynthPlayer& player, MonitorRecorder& recorder) {
  const long long from = recorder.frames();
  const std::int64_t start = player.nowMs() + 300;
  for (int i = 0; i < kNotes; ++i) {
    const int note = 60 + (i * 5) % 12;
    player.playNoteAt(note, 100, start + std::int64_t(i * kPeriodMs));
    player.playNoteAt(note, 0, start + std::int64_t((i + 1) * kPeriodMs));
  }
  QTest::qWait(int(300 + kNotes * kPeriodMs + 800));
  const std::vector<float> sound = recorder.samples(from, recorder.frames());
  const int rate = recorder.sampleRate();
  const auto loud = [](float x) { return std::fabs(x) > 1e-3f; };
  const int first = int(std::find_if(sound.begin(), sound.end(), loud) - sound.begin());
  const int last = int(std::find_if(sound.rbegin(), sound.rend(), loud).base() - sound.begin());
  HeardRow::SoundLost lost;
  if (first >= last) return lost;
  lost.soundingFrames = last - first;
  for (const HeardRow::Dropout& gap : HeardRow::dropoutsInSound(sound, rate, first, last)) {
    lost.lostFrames += gap.frames;
    ++lost.dropouts;
  }
  return lost;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QString output = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
  const int takes = argc > 2 ? std::max(1, atoi(argv[2])) : 1;
  FluidSynthPlayer::Options options;
  if (output == QLatin1String("ours")) {
    options.openOutput = PulseAudioOutput::factory(QueueLength::kRule);
  } else if (output == QLatin1String("fluidsynth")) {
    FluidAudioOutput::prepareEnvironment(FluidAudioOutput::kBuffer);
    options.openOutput = FluidAudioOutput::factory(FluidAudioOutput::kBuffer);
  } else {
    std::printf("usage: bench_outputs ours|fluidsynth [takes]\n");
    return 2;
  }
  MonitorRecorder recorder;
  if (!recorder.start()) {
    std::printf("parec could not be started: run this under scripts/with-null-sink.sh\n");
    return 1;
  }
  // A null sink paces its streams only once the recording's sound flows.
  QElapsedTimer waited;
  waited.start();
  while (recorder.frames() < recorder.sampleRate() / 2 && waited.elapsed() < 10000) QTest::qWait(20);
  FluidSynthPlayer player(options);
  while (!player.isReady() && !player.hasFailed() && waited.elapsed() < 30000) QTest::qWait(20);
  if (!player.isReady()) {
    std::printf("no sound: no SoundFont or no audio device\n");
    return 1;
  }
  player.setInstrument(kChurchOrgan);
  playTake(player, recorder);  // the instrument's samples read in, the device opened once
  for (int take = 0; take < takes; ++take)
    for (const Load& load : loads()) {
      const MachineLoad machine;
      HeardRow::SoundLost lost;
      {
        const std::shared_ptr<void> running = load.start();
        QTest::qWait(500);
        lost = playTake(player, recorder);
      }
      std::printf("%-10s %-16s lost %.3f %% (%d dropouts) of %.1f s; %s\n", qPrintable(output), load.name,
                  lost.soundingFrames > 0 ? 100.0 * lost.lostFrames / lost.soundingFrames : 0.0, lost.dropouts,
                  double(lost.soundingFrames) / recorder.sampleRate(), qPrintable(machine.describe()));
      std::fflush(stdout);
    }
  recorder.stop();
  return 0;
}
