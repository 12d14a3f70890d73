// The pitch tracker on generated sound whose pitch is known at every instant.

#include "TestSignals.h"

#include "listening/FourierTransform.h"
#include "listening/PitchTracker.h"
#include "listening/YinFrameAnalysis.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <numbers>
#include <random>

using TestSignals::Tone;

// Registers Tone with Qt's meta-type system so it can be a QTest data column; both addColumn<Tone>
// and QFETCH(Tone, ...) depend on this.
Q_DECLARE_METATYPE(Tone)

namespace {

// Feeds the samples to one tracker in pieces of `chunk` samples, the last piece possibly shorter
// (1000 samples in pieces of 512 go in as 512 then 488). Frames from every push collect in one
// vector, and no flush follows the last push.
std::vector<PitchFrame> track(int rate, const std::vector<float>& samples, std::size_t chunk = 512) {
  PitchTracker tracker(rate);
  std::vector<PitchFrame> frames;
  for (std::size_t at = 0; at < samples.size(); at += chunk)
    tracker.push(samples.data() + at, std::min(chunk, samples.size() - at), frames);
  return frames;
}

// The frames whose whole frame lies inside [from, to) seconds.
std::vector<PitchFrame> framesWithin(const std::vector<PitchFrame>& frames, double from, double to, int rate) {
  // Frame geometry assumed here: 2048 samples up to 50 kHz and 4096 above, with a hop of an eighth
  // of that. At 44.1 kHz this is 2048 and 256, the counts framesDoNotDependOnHowTheSoundIsCut
  // checks.
  const double length = double(rate > 50000 ? 4096 : 2048) / rate;
  const double hop = length / 8;
  std::vector<PitchFrame> inside;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    // Frame i's start comes from its index rather than its seconds, because seconds is the instant
    // the frame is heard at, not where it starts. At 44.1 kHz frame 10 covers 2560 to 4608
    // samples, about 58 ms to 104.5 ms.
    const double start = double(i) * hop;
    if (start >= from && start + length <= to) inside.push_back(frames[i]);
  }
  return inside;
}

}  // namespace

class TestPitchTracker : public QObject {
  Q_OBJECT

 private slots:
  void fourierTransformMatchesTheSum();
  void differenceFromTheFftMatchesTheDirectSum();
  void framesDoNotDependOnHowTheSoundIsCut();

  void pitchedSound_data();
  void pitchedSound();
  void sixteenBitSamplesAreHeardAsFloats();

  void unpitchedSound_data();
  void unpitchedSound();
};

void TestPitchTracker::fourierTransformMatchesTheSum() {
  const std::size_t n = 64;
  // A fixed seed gives the same complex input on every run.
  std::mt19937 random(7);
  std::uniform_real_distribution<double> uniform(-1, 1);
  std::vector<std::complex<double>> data(n);
  for (auto& value : data) value = {uniform(random), uniform(random)};
  const auto original = data;
  FourierTransform fft(n);
  fft.forward(data);
  for (std::size_t k = 0; k < n; ++k) {
    std::complex<double> sum;
    for (std::size_t j = 0; j < n; ++j)
      sum += original[j] * std::polar(1.0, -2 * std::numbers::pi * double(j * k % n) / double(n));
    QVERIFY2(std::abs(sum - data[k]) < 1e-9, qPrintable(QString("bin %1").arg(k)));
  }
  // Inverting the forward result must give back the input itself, so the forward/inverse pair
  // together carries the 1/n scaling.
  fft.inverse(data);
  for (std::size_t j = 0; j < n; ++j) QVERIFY(std::abs(data[j] - original[j]) < 1e-12);
}

// The difference at every lag, summed sample by sample, against the one the analysis computes
// through the FFT, on a frame of noise (no structure to hide a misplaced lag or energy term).
void TestPitchTracker::differenceFromTheFftMatchesTheDirectSum() {
  const std::size_t n = 256;
  std::mt19937 random(3);
  std::uniform_real_distribution<float> uniform(-1, 1);
  std::vector<float> frame(n);
  for (float& s : frame) s = uniform(random);
  YinFrameAnalysis analysis(n, 4, 100);
  analysis.analyse(frame.data());
  const std::vector<double>& difference = analysis.difference();
  // Each lag compares the frame's first half (n/2 samples) with that half shifted by lag. The
  // largest lag, n/2 - 1, reads frame[n - 2], so the direct sum stays inside the frame.
  QCOMPARE(difference.size(), n / 2);
  double running = 0;
  for (std::size_t lag = 0; lag < n / 2; ++lag) {
    double direct = 0;
    for (std::size_t j = 0; j < n / 2; ++j) direct += std::pow(double(frame[j]) - frame[j + lag], 2);
    // The tolerance is relative (1 + direct) because sums over 128 squared differences of values
    // up to 2 reach the hundreds.
    QVERIFY2(std::abs(direct - difference[lag]) < 1e-6 * (1 + direct), qPrintable(QString("lag %1").arg(lag)));
    // The normalised difference is checked only from lag 1. There it equals difference × lag ÷
    // (sum of differences over lags 1..lag), so at lag 1 it is exactly 1 for any nonzero
    // difference.
    if (lag == 0) continue;
    running += direct;
    QVERIFY(std::abs(analysis.normalisedDifference()[lag] - direct * double(lag) / running) < 1e-6);
  }
}

void TestPitchTracker::framesDoNotDependOnHowTheSoundIsCut() {
  const int rate = 44100;
  const auto samples = TestSignals::render(rate, {Tone{.hz = 330, .seconds = 0.4}});
  // The same sound in one piece and in pieces of 97 samples, an odd size, so frames straddle many
  // piece boundaries.
  const auto whole = track(rate, samples, samples.size());
  const auto cut = track(rate, samples, 97);
  // The count of whole 2048-sample frames at a hop of 256, with no partial frame at the end.
  QCOMPARE(whole.size(), (samples.size() - 2048) / 256 + 1);
  QCOMPARE(cut.size(), whole.size());
  for (std::size_t i = 0; i < whole.size(); ++i) {
    QCOMPARE(cut[i].seconds, whole[i].seconds);
    QCOMPARE(cut[i].hz, whole[i].hz);
  }
  // A frame is heard at the middle of its first half and that half one period on.
  QVERIFY(std::abs(whole[10].seconds - (10 * 256 + (1024.0 + rate / 330.0) / 2) / rate) < 0.5 / rate);
  // Consecutive frames are one hop (256 samples) apart.
  QVERIFY(std::abs(whole[11].seconds - whole[10].seconds - 256.0 / rate) < 0.01 / rate);
}

// Each frame well inside the tone must be pitched, within the tolerance of the true pitch at the
// frame's middle (for a moving pitch the frame hears a stretch of it, hence the wider tolerances).
void TestPitchTracker::pitchedSound_data() {
  QTest::addColumn<int>("rate");
  QTest::addColumn<Tone>("tone");
  QTest::addColumn<double>("snrDb");
  QTest::addColumn<double>("clipLevel");
  QTest::addColumn<double>("toleranceCents");

  // Each list gives harmonic amplitudes with the fundamental first, so a leading 0 removes the
  // fundamental entirely.
  const std::vector<double> weakFundamental = {0.03, 1, 0.8, 0.6, 0.4, 0.3};
  const std::vector<double> noFundamental = {0, 1, 1, 0.7, 0.5};
  const std::vector<double> strongSecond = {0.3, 1, 0.2, 0.1};
  const std::vector<double> vowel = {0.4, 0.5, 1, 0.8, 0.2, 0.1, 0.3, 0.2};  // a formant near the third
  struct Case {
    const char* name;
    int rate;
    Tone tone;
    // Zero means off for snrDb and clip; cents is the pass tolerance, 3 unless a case sets it.
    double snrDb = 0;  // 0: no noise
    double clip = 0;
    double cents = 3;
  };
  const Case cases[] = {
      {"sine 65 Hz", 44100, {.hz = 65.41}},
      {"sine 110 Hz", 44100, {.hz = 110}},
      {"sine 440 Hz", 44100, {.hz = 440}},
      {"sine 440 Hz at 48 kHz", 48000, {.hz = 440}},
      {"sine 62 Hz at 48 kHz", 48000, {.hz = 62}},
      {"sine 987 Hz", 44100, {.hz = 987.77}},
      {"sine 1400 Hz", 44100, {.hz = 1400}, 0, 0, 5},
      {"sawtooth 82 Hz", 44100, {.hz = 82.41, .harmonics = TestSignals::sawtooth()}},
      {"sawtooth 196 Hz", 44100, {.hz = 196, .harmonics = TestSignals::sawtooth()}},
      {"sawtooth 523 Hz at 48 kHz", 48000, {.hz = 523.25, .harmonics = TestSignals::sawtooth()}},
      {"weak fundamental 98 Hz", 44100, {.hz = 98, .harmonics = weakFundamental}},
      {"weak fundamental 247 Hz", 44100, {.hz = 246.94, .harmonics = weakFundamental}},
      {"missing fundamental 131 Hz", 44100, {.hz = 130.81, .harmonics = noFundamental}},
      {"strong second harmonic 220 Hz", 44100, {.hz = 220, .harmonics = strongSecond}},
      {"vowel-like 175 Hz", 44100, {.hz = 174.61, .harmonics = vowel}},
      {"vibrato 5.5 Hz 40 cents 262 Hz", 44100,
       {.hz = 261.63, .seconds = 1, .harmonics = vowel, .vibratoHz = 5.5, .vibratoCents = 40}, 0, 0, 12},
      {"vibrato 6 Hz 40 cents 660 Hz", 44100,
       {.hz = 660, .seconds = 1, .vibratoHz = 6, .vibratoCents = 40}, 0, 0, 12},
      {"glide up an octave 220 Hz", 44100,
       {.hz = 220, .seconds = 1, .harmonics = vowel, .endHz = 440}, 0, 0, 12},
      {"glide down a fifth 784 Hz", 44100, {.hz = 784, .seconds = 0.8, .endHz = 523.25}, 0, 0, 12},
      {"sine 330 Hz, 20 dB noise", 44100, {.hz = 330, .amplitude = 0.3}, 20, 0, 8},
      {"sawtooth 147 Hz, 20 dB noise", 44100,
       {.hz = 146.83, .amplitude = 0.5, .harmonics = TestSignals::sawtooth()}, 20, 0, 8},
      {"sine 440 Hz clipped to a third", 44100, {.hz = 440, .amplitude = 0.9}, 0, 0.3},
      {"vowel 110 Hz clipped", 44100, {.hz = 110, .amplitude = 1, .harmonics = vowel}, 0, 0.25},
      {"quiet sine 220 Hz at -50 dBFS", 44100, {.hz = 220, .amplitude = 0.0045}},
  };
  for (const Case& c : cases) {
    Tone tone = c.tone;
    // Any tone of exactly 0.5 s is rendered at 0.6 s, which yields more whole frames inside the
    // margins.
    if (tone.seconds == 0.5) tone.seconds = 0.6;
    QTest::newRow(c.name) << c.rate << tone << c.snrDb << c.clip << c.cents;
  }
}

void TestPitchTracker::pitchedSound() {
  QFETCH(int, rate);
  QFETCH(Tone, tone);
  QFETCH(double, snrDb);
  QFETCH(double, clipLevel);
  QFETCH(double, toleranceCents);

  auto samples = TestSignals::render(rate, {tone});
  // Noise RMS is the signal RMS divided by 10^(snr/20), so 20 dB gives noise at a tenth of the
  // signal's RMS.
  if (snrDb > 0) TestSignals::addNoise(samples, TestSignals::rmsOf(samples) / std::pow(10, snrDb / 20));
  if (clipLevel > 0) TestSignals::clip(samples, clipLevel);
  // Past the fades at the ends, where the sound is not yet periodic.
  const auto frames = framesWithin(track(rate, samples), 0.01, tone.seconds - 0.01, rate);
  // Requiring more than 20 frames keeps the test from passing vacuously on a too-short sound.
  QVERIFY(frames.size() > 20);
  double worst = 0;
  for (const PitchFrame& frame : frames) {
    QVERIFY2(frame.voiced(), qPrintable(QString("unpitched at %1 s (p %2)").arg(frame.seconds).arg(frame.voicedProbability)));
    // Each frame is compared with the true pitch at its own heard instant, so gliding and vibrato
    // tones are judged against where the pitch was then.
    const double cents = TestSignals::centsBetween(frame.hz, tone.hzAt(frame.seconds));
    worst = std::max(worst, std::abs(cents));
  }
  QVERIFY2(worst <= toleranceCents, qPrintable(QString("off by %1 cents").arg(worst)));
}

void TestPitchTracker::sixteenBitSamplesAreHeardAsFloats() {
  const int rate = 44100;
  const auto samples = TestSignals::render(rate, {Tone{.hz = 293.66, .seconds = 0.5, .amplitude = 0.02}});
  std::vector<std::int16_t> quantised;
  // Scales to 16-bit by 32767; an amplitude of 0.02 becomes a peak of about 655.
  for (float s : samples) quantised.push_back(std::int16_t(std::lround(s * 32767)));
  PitchTracker tracker(rate);
  std::vector<PitchFrame> frames;
  tracker.push(quantised.data(), quantised.size(), frames);
  // The int16 overload must count every sample as heard, so the heard duration equals sample count
  // ÷ rate.
  QCOMPARE(tracker.secondsHeard(), double(samples.size()) / rate);
  const auto inside = framesWithin(frames, 0.01, 0.49, rate);
  QVERIFY(!inside.empty());
  for (const PitchFrame& frame : inside) {
    QVERIFY(frame.voiced());
    QVERIFY(std::abs(TestSignals::centsBetween(frame.hz, 293.66)) < 3);
    // A sine of amplitude A has RMS A/√2, here about 0.01414, so this checks that the int16 input
    // is scaled back to the float range.
    QVERIFY(std::abs(frame.rms - 0.02 / std::sqrt(2)) < 0.001);
  }
}

// Sound without a pitch: at most a stray frame in a hundred may be taken for pitched.
void TestPitchTracker::unpitchedSound_data() {
  QTest::addColumn<std::vector<float>>("samples");
  const int rate = 44100;
  // One second of silence at 44.1 kHz; the noise rows below start from copies of it.
  std::vector<float> silence(rate, 0.0f);
  QTest::newRow("silence") << silence;
  auto noise = silence;
  TestSignals::addNoise(noise, 0.1, 5);
  QTest::newRow("white noise") << noise;
  auto loudNoise = silence;
  TestSignals::addNoise(loudNoise, 0.5, 6);
  TestSignals::clip(loudNoise, 1.0);
  QTest::newRow("loud clipped noise") << loudNoise;
  QTest::newRow("sine at -70 dBFS")
      << TestSignals::render(rate, {Tone{.hz = 440, .seconds = 1, .amplitude = 0.0003}});
  // A 40 Hz sine must read as unpitched, like the other rows.
  QTest::newRow("sine below 60 Hz")
      << TestSignals::render(rate, {Tone{.hz = 40, .seconds = 1}});
}

void TestPitchTracker::unpitchedSound() {
  QFETCH(std::vector<float>, samples);
  const auto frames = track(44100, samples);
  QVERIFY(!frames.empty());
  const auto pitched = std::count_if(frames.begin(), frames.end(), [](const PitchFrame& f) { return f.voiced(); });
  // At most one frame in a hundred may be pitched: 161 frames allow one, 200 allow two.
  QVERIFY2(pitched * 100 <= std::ptrdiff_t(frames.size()),
           qPrintable(QString("%1 of %2 frames pitched").arg(pitched).arg(frames.size())));
}

QTEST_APPLESS_MAIN(TestPitchTracker)
#include "test_pitch_tracker.moc"
