#include "listening/PitchPath.h"

#include <QtTest>

// The path on frames made by hand: candidates with the probabilities the YIN analysis would give.
namespace {

constexpr double kHop = 256.0 / 44100;

struct Reading {
  double hz;
  double probability;
};

PitchPath::Heard heardOf(int index, std::vector<Reading> readings) {
  PitchPath::Heard heard;
  heard.frame.seconds = index * kHop;
  heard.frame.rms = 0.1;
  const Reading* likeliest = nullptr;
  for (const Reading& reading : readings) {
    heard.candidates.push_back({reading.hz, reading.probability, index * kHop});
    heard.frame.voicedProbability += reading.probability;
    if (!likeliest || reading.probability > likeliest->probability) likeliest = &reading;
  }
  if (likeliest) heard.frame.hz = likeliest->hz;
  return heard;
}

}  // namespace

class TestPitchPath : public QObject {
  Q_OBJECT

 private slots:
  void faintFramesOnALineAreCarried_data();
  void faintFramesOnALineAreCarried();
  void eachFrameIsToldOnceAfterTheLag();
};

void TestPitchPath::faintFramesOnALineAreCarried_data() {
  QTest::addColumn<double>("faintHere");     // the faint frames' reading at the line's pitch
  QTest::addColumn<double>("faintOctave");   // and an octave below, their likeliest
  QTest::addColumn<bool>("carried");
  QTest::newRow("faint, its likeliest an octave below") << 0.2 << 0.25 << true;
  QTest::newRow("faint at the line's pitch") << 0.35 << 0.0 << true;
  QTest::newRow("too faint to be told as pitched") << 0.1 << 0.0 << false;
}

// A held note at 220 Hz whose middle frames are faint and read mostly an octave below: the path
// keeps them on the note's line and tells them pitched at 220 Hz; frames sure on their own are
// told as heard.
void TestPitchPath::faintFramesOnALineAreCarried() {
  QFETCH(double, faintHere);
  QFETCH(double, faintOctave);
  QFETCH(bool, carried);
  PitchPath path(60, 1500, kHop);
  std::vector<PitchFrame> told;
  int index = 0;
  for (; index < 40; ++index) path.push(heardOf(index, {{220, 0.9}}), told);
  for (; index < 55; ++index) {
    std::vector<Reading> readings = {{220.5, faintHere}};
    if (faintOctave > 0) readings.push_back({110, faintOctave});
    path.push(heardOf(index, readings), told);
  }
  for (; index < 90; ++index) path.push(heardOf(index, {{219.5, 0.9}}), told);
  path.finish(told);
  QCOMPARE(told.size(), std::size_t(90));
  for (int i = 0; i < 90; ++i) {
    const PitchFrame& frame = told[std::size_t(i)];
    const bool faint = i >= 40 && i < 55;
    QCOMPARE(frame.seconds, i * kHop);
    if (!faint) {
      QCOMPARE(frame.voicedProbability, 0.9);
      QVERIFY(std::abs(frame.hz - 220) < 1);
    } else if (carried) {
      QVERIFY2(frame.voiced(), qPrintable(QString("frame %1").arg(i)));
      QCOMPARE(frame.hz, 220.5);
    } else {
      QVERIFY2(!frame.voiced(), qPrintable(QString("frame %1").arg(i)));
    }
  }
}

void TestPitchPath::eachFrameIsToldOnceAfterTheLag() {
  PitchPath path(60, 1500, kHop);
  QVERIFY(path.lagFrames() * kHop >= PitchPath::kLagSeconds - 1e-9);
  QVERIFY((path.lagFrames() - 1) * kHop < PitchPath::kLagSeconds);
  std::vector<PitchFrame> told;
  for (int i = 0; i < 30; ++i) {
    path.push(heardOf(i, i % 7 == 3 ? std::vector<Reading>{} : std::vector<Reading>{{440, 0.8}}), told);
    QCOMPARE(told.size(), std::size_t(std::max(0, i + 1 - int(path.lagFrames()))));
  }
  path.finish(told);
  QCOMPARE(told.size(), std::size_t(30));
  for (int i = 0; i < 30; ++i) QCOMPARE(told[std::size_t(i)].seconds, i * kHop);
  // After finish, a new stream: nothing of the old one is told again.
  told.clear();
  path.push(heardOf(0, {{440, 0.8}}), told);
  path.finish(told);
  QCOMPARE(told.size(), std::size_t(1));
}

QTEST_APPLESS_MAIN(TestPitchPath)
#include "test_pitch_path.moc"
