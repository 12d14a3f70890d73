/*
 * Feeds generated sines to InputLevel in 441-sample pieces and checks the blocks it completes. It
 * checks their peak and RMS in dBFS, how many come per second, and the last block's judgement for
 * quiet, clipped and recovering input. feed keeps a block only when add reports one done. sine
 * gives a 440 Hz tone with no fade, so every block sees the full amplitude.
 */
#include "TestSignals.h"

#include "listening/InputLevel.h"

#include <QtTest>

// The level meter's readings and its judgement, on generated sound fed in pieces as a stream is.
namespace {

constexpr int kRate = 44100;

struct Fed {
  std::vector<InputLevel::Block> blocks;
};

// Only pieces on which add returns true yield a block, so the block count follows the block
// length, not the piece count.
Fed feed(InputLevel& level, const std::vector<float>& samples) {
  Fed fed;
  const std::size_t piece = 441;  // 10 ms, as the server hands it over
  for (std::size_t at = 0; at < samples.size(); at += piece) {
    InputLevel::Block block;
    if (level.add(samples.data() + at, std::min(piece, samples.size() - at), block)) fed.blocks.push_back(block);
  }
  return fed;
}

std::vector<float> sine(double amplitude, double seconds) {
  return TestSignals::render(kRate, {TestSignals::Tone{.hz = 440, .seconds = seconds, .amplitude = amplitude, .fadeSeconds = 0}});
}

}  // namespace

class TestInputLevel : public QObject {
  Q_OBJECT

 private slots:
  void readsPeakAndRms_data();
  void readsPeakAndRms();
  void judgesTheInput_data();
  void judgesTheInput();
};

void TestInputLevel::readsPeakAndRms_data() {
  QTest::addColumn<double>("amplitude");
  QTest::addColumn<double>("peakDbfs");
  QTest::addColumn<double>("rmsDbfs");
  // The peak is 20·log10 of the amplitude and the RMS 3.01 dB below it: 0.5 gives -6.02 and -9.03,
  // 0.01 gives -40 and -43.01. Silence reads the floor constant for both.
  QTest::newRow("half scale") << 0.5 << -6.02 << -9.03;
  QTest::newRow("-40 dBFS") << 0.01 << -40.0 << -43.01;
  QTest::newRow("silence") << 0.0 << InputLevel::kSilenceDbfs << InputLevel::kSilenceDbfs;
}

// A sine's peak is its amplitude, its RMS 3 dB lower; about 20 readings a second.
void TestInputLevel::readsPeakAndRms() {
  QFETCH(double, amplitude);
  QFETCH(double, peakDbfs);
  QFETCH(double, rmsDbfs);
  InputLevel level(kRate);
  const Fed fed = feed(level, sine(amplitude, 1.0));
  // One second of sound must fill exactly the rounded number of blocks that fit in it.
  QCOMPARE(int(fed.blocks.size()), int(std::lround(1.0 / InputLevel::kBlockSeconds)));
  for (const InputLevel::Block& block : fed.blocks) {
    QVERIFY2(std::abs(block.peakDbfs - peakDbfs) < 0.1, qPrintable(QString::number(block.peakDbfs)));
    QVERIFY2(std::abs(block.rmsDbfs - rmsDbfs) < 0.1, qPrintable(QString::number(block.rmsDbfs)));
  }
}

void TestInputLevel::judgesTheInput_data() {
  QTest::addColumn<std::vector<float>>("samples");
  QTest::addColumn<int>("judgement");
  using J = InputLevel::Judgement;
  // Amplitude 0.1 peaks at -20 dBFS. Amplitude 0.002 peaks near -54 dBFS and is judged too quiet
  // only once it lasts past kQuietSeconds.
  QTest::newRow("a voice at -20 dBFS") << sine(0.1, 3) << int(J::Fine);
  QTest::newRow("quiet for long enough") << sine(0.002, InputLevel::kQuietSeconds + 0.2) << int(J::TooQuiet);
  QTest::newRow("quiet, not yet long enough") << sine(0.002, InputLevel::kQuietSeconds - 0.2) << int(J::Fine);
  std::vector<float> quietThenLoud = sine(0.002, 3);
  TestSignals::mixIn(quietThenLoud, sine(0.1, 0.1), quietThenLoud.size());
  QTest::newRow("quiet, then a note") << quietThenLoud << int(J::Fine);
  std::vector<float> clipped = sine(1.5, 0.5);
  TestSignals::clip(clipped, 1.0);
  QTest::newRow("clipped") << clipped << int(J::Clipping);
  std::vector<float> clippedThenFine = clipped;
  // The fine tone follows the clipping. Lasting 0.1 s longer than kClippingSeconds clears the
  // Clipping judgement; lasting 0.2 s shorter keeps it.
  TestSignals::mixIn(clippedThenFine, sine(0.1, InputLevel::kClippingSeconds + 0.1), clipped.size());
  QTest::newRow("clipped a while ago") << clippedThenFine << int(J::Fine);
  std::vector<float> clippedThenSoon = clipped;
  TestSignals::mixIn(clippedThenSoon, sine(0.1, InputLevel::kClippingSeconds - 0.2), clipped.size());
  QTest::newRow("clipped a moment ago") << clippedThenSoon << int(J::Clipping);
}

// The judgement of the last reading.
void TestInputLevel::judgesTheInput() {
  QFETCH(std::vector<float>, samples);
  QFETCH(int, judgement);
  InputLevel level(kRate);
  const Fed fed = feed(level, samples);
  QVERIFY(!fed.blocks.empty());
  QCOMPARE(int(fed.blocks.back().judgement), judgement);
}

QTEST_APPLESS_MAIN(TestInputLevel)
#include "test_input_level.moc"
