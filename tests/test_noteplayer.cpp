// The synthesizer set-up heard through offline rendering: pitches, releases, and notes placed on
// the sample clock by FluidSynth's sequencer.

#include "sound/SoundFontFile.h"
#include "support/AudioAnalysis.h"
#include "support/OfflineRenderer.h"

#include <QFile>
#include <QtTest>

#include <cmath>

namespace {

// Plays `note` from silence for `held` seconds, releases it, and returns `total` seconds of sound.
std::vector<float> renderNote(OfflineRenderer& synth, int note, double held, double total) {
  synth.playNote(note, 100);
  std::vector<float> out = synth.render(synth.frames(held));
  synth.playNote(note, 0);
  const std::vector<float> tail = synth.render(synth.frames(total - held));
  out.insert(out.end(), tail.begin(), tail.end());
  return out;
}

struct Event {
  int note, velocity, atMs;
};

}  // namespace

Q_DECLARE_METATYPE(std::vector<Event>)
Q_DECLARE_METATYPE(std::vector<int>)

// Skips the rest of the calling test function (a QSKIP inside a helper would end the helper only).
#define REQUIRE_SOUNDFONT() \
  do {                      \
    if (!synth_) QSKIP("no SoundFont at $VANTELO_SOUNDFONT or the default path"); \
  } while (false)

class TestNotePlayer : public QObject {
  Q_OBJECT

  std::unique_ptr<OfflineRenderer> synth_;  // shared, loaded once; each test leaves it silent

 private slots:
  void initTestCase() {
    // $VANTELO_SOUNDFONT when set, as in the application, else the default.
    if (!QFile::exists(SoundFontFile(QString()).path())) return;
    synth_ = std::make_unique<OfflineRenderer>();
    QVERIFY(synth_->soundReady());
  }

  void cleanup() {
    if (!synth_) return;
    synth_->cancelScheduled();
    for (int note = 0; note < 128; ++note) synth_->playNote(note, 0);
    synth_->setInstrument(1);
    synth_->render(synth_->frames(4.0));
  }

  // The estimator itself, on tones whose pitch is known exactly, including one without its fundamental.
  void estimatorFindsFundamental_data() {
    QTest::addColumn<double>("hz");
    QTest::addColumn<int>("firstHarmonic");
    QTest::addColumn<int>("lastHarmonic");
    QTest::newRow("A4 sine") << 440.0 << 1 << 1;
    QTest::newRow("C1 without fundamental") << 32.703 << 2 << 9;
    QTest::newRow("C1 full series") << 32.703 << 1 << 12;
    QTest::newRow("C7 sine") << 2093.0 << 1 << 1;
    QTest::newRow("G2 odd harmonics") << 97.999 << 1 << 9;
  }
  void estimatorFindsFundamental() {
    QFETCH(double, hz);
    QFETCH(int, firstHarmonic);
    QFETCH(int, lastHarmonic);
    const int rate = 44100;
    std::vector<float> tone(rate / 2);
    for (size_t i = 0; i < tone.size(); ++i)
      for (int h = firstHarmonic; h <= lastHarmonic; ++h)
        if (QByteArray(QTest::currentDataTag()).contains("odd") ? h % 2 == 1 : true)
          tone[i] += float(0.3 / h * std::sin(2 * M_PI * hz * h * double(i) / rate + h));
    const double found = AudioAnalysis::fundamentalHz(tone, rate, 1000, 8192);
    QVERIFY2(std::fabs(found / hz - 1.0) < 0.002, qPrintable(QString::number(found)));
  }

  void notesSoundAtTheirPitch_data() {
    QTest::addColumn<int>("program");
    QTest::addColumn<int>("note");
    QTest::newRow("piano A4") << 1 << 69;
    QTest::newRow("piano C1") << 1 << 24;
    QTest::newRow("piano C4") << 1 << 60;
    QTest::newRow("piano C7") << 1 << 96;
    QTest::newRow("violin A4") << 41 << 69;
    QTest::newRow("flute C6") << 74 << 84;
  }
  void notesSoundAtTheirPitch() {
    REQUIRE_SOUNDFONT();
    QFETCH(int, program);
    QFETCH(int, note);
    synth_->setInstrument(program);
    const std::vector<float> sound = renderNote(*synth_, note, 0.6, 0.6);
    const double expected = AudioAnalysis::noteHz(note);
    const double found = AudioAnalysis::fundamentalHz(sound, synth_->sampleRate(), synth_->frames(0.15), 8192);
    QVERIFY2(std::fabs(found / expected - 1.0) < 0.01,
             qPrintable(QStringLiteral("expected %1 Hz, found %2 Hz").arg(expected).arg(found)));
  }

  void releasedNoteFadesWhileHeldNoteSounds() {
    REQUIRE_SOUNDFONT();
    const std::vector<float> released = renderNote(*synth_, 60, 0.3, 2.5);
    cleanup();
    const std::vector<float> held = renderNote(*synth_, 60, 2.5, 2.5);
    const int at = synth_->frames(1.8), span = synth_->frames(0.2);
    const double heldLevel = AudioAnalysis::rms(held, at, span);
    const double releasedLevel = AudioAnalysis::rms(released, at, span);
    const double attackLevel = AudioAnalysis::rms(released, 0, synth_->frames(0.3));
    QVERIFY2(heldLevel > 0.05 * attackLevel, qPrintable(QString::number(heldLevel / attackLevel)));
    QVERIFY2(releasedLevel < 0.01 * attackLevel, qPrintable(QString::number(releasedLevel / attackLevel)));
  }

  void notesOutsideMidiRangeAreIgnored() {
    REQUIRE_SOUNDFONT();
    for (int note : {-1, 128, 1000, -60}) {
      synth_->playNote(note, 100);
      synth_->playNoteAt(note, 100, synth_->nowMs());
    }
    synth_->playNote(60, -5);
    synth_->setInstrument(0);    // ignored: programs are 1..128
    synth_->setInstrument(129);  // ignored
    const std::vector<float> out = synth_->render(synth_->frames(0.2));
    QVERIFY2(AudioAnalysis::peak(out, 0, int(out.size())) < 1e-5,
             qPrintable(QString::number(AudioAnalysis::peak(out, 0, int(out.size())))));
  }

  // Notes placed on the clock start on their frame: the sequencer plays what is due before each
  // 64-frame block, so an onset lies 0 to 64 frames after its moment (plus the detector's few frames).
  void scheduledNotesStartAtTheirMoment_data() {
    QTest::addColumn<std::vector<Event>>("events");  // moments relative to the clock at the start
    QTest::addColumn<std::vector<int>>("onsetsMs");  // where the sound must start, relative likewise
    QTest::newRow("three notes in order")
        << std::vector<Event>{{60, 100, 100}, {60, 0, 250}, {64, 100, 300}, {64, 0, 450}, {67, 100, 700}}
        << std::vector<int>{100, 300, 700};
    QTest::newRow("asked for out of order")
        << std::vector<Event>{{67, 100, 700}, {64, 100, 300}, {60, 100, 100}, {60, 0, 250}, {64, 0, 450}}
        << std::vector<int>{100, 300, 700};
    QTest::newRow("a moment already past plays at once")
        << std::vector<Event>{{60, 100, -500}, {60, 0, 150}, {64, 100, 400}} << std::vector<int>{0, 400};
    // A stop and a start of one pitch at one moment restrike it, in whichever order they are asked for.
    QTest::newRow("restrike: stop asked first")
        << std::vector<Event>{{60, 100, 50}, {60, 0, 400}, {60, 100, 400}} << std::vector<int>{50, 400};
    QTest::newRow("restrike: start asked first")
        << std::vector<Event>{{60, 100, 50}, {60, 100, 400}, {60, 0, 400}} << std::vector<int>{50, 400};
  }
  void scheduledNotesStartAtTheirMoment() {
    REQUIRE_SOUNDFONT();
    QFETCH(std::vector<Event>, events);
    QFETCH(std::vector<int>, onsetsMs);
    synth_->setInstrument(13);  // marimba: a sharp attack from silence
    const std::int64_t start = synth_->nowMs();
    for (const Event& e : events) synth_->playNoteAt(e.note, e.velocity, start + e.atMs);
    const std::vector<float> sound = synth_->render(synth_->frames(1.2));
    const std::vector<int> found = AudioAnalysis::onsets(sound, synth_->sampleRate());
    QString text;
    for (int frame : found) text += QString::number(frame * 1000.0 / synth_->sampleRate(), 'f', 1) + " ";
    QCOMPARE(found.size(), onsetsMs.size());
    for (size_t i = 0; i < found.size(); ++i) {
      const double lateMs = found[i] * 1000.0 / synth_->sampleRate() - onsetsMs[i];
      QVERIFY2(lateMs > -0.5 && lateMs < 1.5 + 64000.0 / synth_->sampleRate(), qPrintable("onsets (ms): " + text));
    }
  }

  // Stop, a new row or closing the window: what is scheduled goes, what sounds keeps sounding until
  // it is stopped.
  void cancelDropsWhatIsScheduledOnly() {
    REQUIRE_SOUNDFONT();
    const std::int64_t start = synth_->nowMs();
    synth_->playNote(60, 100);
    synth_->playNoteAt(60, 0, start + 300);
    synth_->playNoteAt(67, 100, start + 300);
    const std::vector<float> before = synth_->render(synth_->frames(0.1));
    synth_->cancelScheduled();
    const std::vector<float> held = synth_->render(synth_->frames(0.9));
    std::vector<float> whole = before;
    whole.insert(whole.end(), held.begin(), held.end());
    QCOMPARE(AudioAnalysis::onsets(whole, synth_->sampleRate()).size(), size_t(1));  // 60, and no 67
    const double hz = AudioAnalysis::fundamentalHz(held, synth_->sampleRate(), synth_->frames(0.5), 8192);
    QVERIFY2(std::fabs(hz / AudioAnalysis::noteHz(60) - 1) < 0.01, qPrintable(QString::number(hz)));  // 60 still held
    synth_->playNote(60, 0);
    const std::vector<float> after = synth_->render(synth_->frames(2.0));
    QVERIFY(AudioAnalysis::peak(after, synth_->frames(1.5), synth_->frames(0.5)) <
            0.01 * AudioAnalysis::peak(before, 0, int(before.size())));
  }

  void clockMovesWithRenderedFramesOnly() {
    REQUIRE_SOUNDFONT();
    const std::int64_t start = synth_->nowMs();
    QTest::qWait(50);
    QCOMPARE(synth_->nowMs(), start);
    synth_->render(synth_->frames(0.5));
    QVERIFY(std::abs(synth_->nowMs() - (start + 500)) <= 1);
  }
};

QTEST_GUILESS_MAIN(TestNotePlayer)
#include "test_noteplayer.moc"
