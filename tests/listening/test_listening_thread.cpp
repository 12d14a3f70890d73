/*
 * Feeds ListeningThread 441-sample pieces from the test thread, each piece marked deaf or not, and
 * collects its note and level callbacks into Heard. The callbacks run on another thread, so Heard
 * guards both lists with one mutex. The test reads them only through its locking accessors while
 * QTRY polls.
 */
#include "TestSignals.h"

#include "listening/ListeningThread.h"

#include <QtTest>

#include <mutex>

// The listening thread fed as the sound server's thread feeds it, in 10 ms pieces, some of them
// deaf (the application sounding).
namespace {

constexpr int kRate = 44100;

struct Heard {
  std::mutex mutex;
  std::vector<SungNote> notes;
  std::vector<InputLevel::Block> levels;

  std::vector<SungNote> endedNotes() {
    std::lock_guard lock(mutex);
    std::vector<SungNote> ended;
    for (const SungNote& note : notes)
      if (note.ended) ended.push_back(note);
    return ended;
  }
  std::size_t levelCount() {
    std::lock_guard lock(mutex);
    return levels.size();
  }
  InputLevel::Block lastLevel() {
    std::lock_guard lock(mutex);
    return levels.empty() ? InputLevel::Block{} : levels.back();
  }
};

// The lambdas keep a reference to heard, so heard must outlive the thread that calls them.
ListeningThread::Callbacks callbacksInto(Heard& heard) {
  return {[&heard](const SungNote& note) {
            std::lock_guard lock(heard.mutex);
            heard.notes.push_back(note);
          },
          [&heard](const InputLevel::Block& block) {
            std::lock_guard lock(heard.mutex);
            heard.levels.push_back(block);
          }};
}

void feed(ListeningThread& thread, const std::vector<float>& samples, bool deaf) {
  for (std::size_t at = 0; at < samples.size(); at += 441) thread.add(samples.data() + at, std::min<std::size_t>(441, samples.size() - at), deaf);
}

std::vector<float> note(double midi, double seconds = 0.4) {
  return TestSignals::render(kRate, {TestSignals::Tone{.hz = TestSignals::hzOfMidi(midi), .seconds = seconds, .amplitude = 0.3,
                                                       .harmonics = {1.0, 0.5, 0.3}, .fadeSeconds = 0.01},
                                     TestSignals::Tone{.seconds = 0.2, .amplitude = 0}});
}

}  // namespace

class TestListeningThread : public QObject {
  Q_OBJECT

 private slots:
  void hearsNotesNotWhatComesWhileDeaf();
  void aDeafWhileIsNotTakenForAQuietInput();
};

void TestListeningThread::hearsNotesNotWhatComesWhileDeaf() {
  Heard heard;
  {
    // The thread lives in the inner block, so it is destroyed before the final checks read heard.
    ListeningThread thread(kRate, callbacksInto(heard));
    feed(thread, note(60), false);
    // The deaf 67 must be dropped, leaving 60 and 64. The 64 begins at 1.2 s; it would read near
    // 0.6 s if the deaf stretch stopped the clock.
    feed(thread, note(67), true);
    feed(thread, note(64), false);
    QTRY_COMPARE_WITH_TIMEOUT(heard.endedNotes().size(), std::size_t(2), 5000);
  }
  const auto ended = heard.endedNotes();
  QCOMPARE(ended.size(), std::size_t(2));
  QCOMPARE(ended[0].nearestMidi(), 60);
  QCOMPARE(ended[1].nearestMidi(), 64);
  // Time runs on through the deaf stretch: the second note is placed where it was played.
  QVERIFY2(ended[1].startSeconds > 1.15, qPrintable(QString::number(ended[1].startSeconds)));
}

// Paused longer than the quiet time, then hearing a soft but fine input: not "too quiet".
void TestListeningThread::aDeafWhileIsNotTakenForAQuietInput() {
  Heard heard;
  ListeningThread thread(kRate, callbacksInto(heard));
  feed(thread, std::vector<float>(std::size_t(kRate * (InputLevel::kQuietSeconds + 1)), 0.0f), true);
  feed(thread, TestSignals::render(kRate, {TestSignals::Tone{.hz = 220, .seconds = 0.5, .amplitude = 0.001}}), false);
  // The level count includes the deaf stretch: kQuietSeconds + 1 s of deaf silence plus 0.5 s
  // heard.
  const auto blocks = std::size_t(std::lround((InputLevel::kQuietSeconds + 1.5) / InputLevel::kBlockSeconds));
  QTRY_COMPARE_WITH_TIMEOUT(heard.levelCount(), blocks, 5000);
  // The last block must still read Fine: the deaf silence does not count toward the quiet time.
  QCOMPARE(int(heard.lastLevel().judgement), int(InputLevel::Judgement::Fine));
}

QTEST_GUILESS_MAIN(TestListeningThread)
#include "test_listening_thread.moc"
