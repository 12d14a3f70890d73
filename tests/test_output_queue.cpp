#include "SimulatedQueueDevice.h"

#include "sound/OutputFeed.h"

#include <QtTest>

#include <cmath>

using Ms = std::chrono::milliseconds;

namespace {

// A ramp that goes on from one render to the next, so that a frame out of order or rendered twice
// shows.
class RampSource : public AudioSource {
 public:
  int sampleRate() const override { return 44100; }
  void render(int frames, float* left, float* right) override {
    for (int i = 0; i < frames; ++i, ++next_) {
      left[i] = float(next_);
      right[i] = -float(next_);
    }
  }
  long long rendered() const { return next_; }

 private:
  long long next_ = 0;
};

// A feed on the application's rule and a device playing from it, started and settled.
struct Playing {
  RampSource source;
  OutputFeed feed{source, QueueLength::kRule, OutputFeed::TimePoint{}};
  SimulatedQueueDevice device{feed, OutputFeed::TimePoint{}};
  Playing() { device.play(Ms(1000)); }

  // `count` stalls of the output's thread, one every two seconds.
  void stallRepeatedly(Ms stall, int count) {
    for (int i = 0; i < count; ++i) {
      device.stallWriter(stall);
      device.play(Ms(2000));
    }
  }
};

}  // namespace

class OutputQueueTest : public QObject {
  Q_OBJECT

 private slots:
  void renderInterleavesInOrder();
  void stallsGrowTheQueue_data();
  void stallsGrowTheQueue();
  void quietTimeShortensItAgain();
};

void OutputQueueTest::renderInterleavesInOrder() {
  RampSource source;
  OutputFeed feed(source, QueueLength::kRule, {});
  // More than one block at a time, and an odd size.
  std::vector<float> buffer(2 * 1001);
  feed.render(buffer.data(), 1001);
  feed.render(buffer.data(), 3);
  for (int i = 0; i < 3; ++i) {
    QCOMPARE(buffer[2 * i], float(1001 + i));
    QCOMPARE(buffer[2 * i + 1], -float(1001 + i));
  }
  QCOMPARE(source.rendered(), 1004LL);
}

void OutputQueueTest::stallsGrowTheQueue_data() {
  QTest::addColumn<int>("stallMs");
  QTest::addColumn<int>("gaps");      // runs of silence heard over five stalls, in ten seconds
  QTest::addColumn<int>("lengthMs");  // the queue's length after them
  // A stall the queue covers is never heard; a longer one is heard until the queue covers it
  // (30 ms: 20 ms runs dry, and 30 ms, with up to a period missing, may too); one longer than the
  // ceiling is heard every time, but the queue stops there.
  QTest::newRow("10 ms: covered") << 10 << 0 << 20;
  QTest::newRow("30 ms: heard until covered") << 30 << 2 << 45;
  QTest::newRow("60 ms: heard until covered") << 60 << 3 << 68;
  QTest::newRow("200 ms: longer than the ceiling") << 200 << 5 << 80;
}

void OutputQueueTest::stallsGrowTheQueue() {
  QFETCH(int, stallMs);
  QFETCH(int, gaps);
  QFETCH(int, lengthMs);
  Playing playing;
  QCOMPARE(playing.device.gaps(), 0);
  playing.stallRepeatedly(Ms(stallMs), 5);
  QCOMPARE(playing.device.gaps(), gaps);
  QCOMPARE(playing.feed.underflows(), gaps);
  QCOMPARE(playing.feed.length(), Ms(lengthMs));
  // Nothing rendered was lost or doubled: all of it was played or still waits.
  QCOMPARE(std::llround(playing.device.playedFrames() + playing.device.queuedFrames()), playing.source.rendered());
}

void OutputQueueTest::quietTimeShortensItAgain() {
  Playing playing;
  playing.stallRepeatedly(Ms(200), 5);
  QCOMPARE(playing.feed.length(), Ms(80));
  const int gaps = playing.device.gaps();
  // Ten seconds without a gap take one step back, and the steps go on to the floor.
  playing.device.play(Ms(11000));
  QVERIFY(playing.feed.length() < Ms(80));
  playing.device.play(Ms(60000));
  QCOMPARE(playing.feed.length(), QueueLength::kRule.floor);
  QCOMPARE(playing.device.gaps(), gaps);
  // And a stall again grows it again.
  playing.stallRepeatedly(Ms(30), 3);
  QCOMPARE(playing.feed.length(), Ms(45));
}

QTEST_GUILESS_MAIN(OutputQueueTest)
#include "test_output_queue.moc"
