// Notes found in generated rows: rests, legato steps, slides, vibrato, repeated notes, noise.

#include "TestSignals.h"

#include "listening/NoteSegmenter.h"
#include "listening/PitchTracker.h"

#include <QTest>

#include <algorithm>
#include <cmath>

using TestSignals::Tone;

namespace {

const std::vector<double> kVowel = {0.4, 0.5, 1, 0.8, 0.2, 0.1, 0.3, 0.2};

struct Heard {
  SungNote note;
  double heardSeconds;  // how much sound had been heard when the note was told
};

std::vector<Heard> hear(const std::vector<float>& samples, int rate = 44100) {
  PitchTracker tracker(rate);
  NoteSegmenter segmenter(tracker.hopSeconds());
  std::vector<Heard> heard;
  std::vector<PitchFrame> frames;
  std::vector<SungNote> told;
  const std::size_t block = 441;  // 10 ms, as a sound server hands them over
  for (std::size_t at = 0; at < samples.size(); at += block) {
    frames.clear();
    tracker.push(samples.data() + at, std::min(block, samples.size() - at), frames);
    for (const PitchFrame& frame : frames) {
      told.clear();
      segmenter.push(frame, told);
      for (const SungNote& note : told) heard.push_back({note, tracker.secondsHeard()});
    }
  }
  told.clear();
  segmenter.finish(told);
  for (const SungNote& note : told) heard.push_back({note, tracker.secondsHeard()});
  return heard;
}

std::vector<SungNote> endedNotes(const std::vector<Heard>& heard) {
  std::vector<SungNote> notes;
  for (const Heard& h : heard)
    if (h.note.ended) notes.push_back(h.note);
  return notes;
}

Tone note(double midi, double seconds, double cents = 0) {
  return Tone{.hz = TestSignals::hzOfMidi(midi + cents / 100), .seconds = seconds, .harmonics = kVowel};
}
Tone rest(double seconds) { return Tone{.seconds = seconds, .amplitude = 0}; }
Tone joined(Tone tone) {
  tone.fadeSeconds = 0;
  return tone;
}

}  // namespace

class TestNoteSegmenter : public QObject {
  Q_OBJECT

 private slots:
  void rows_data();
  void rows();
  void eachNoteIsToldWhenSteadyAndAgainWhenItEnds();
  void noteTimesFollowTheSound();
  void aBreathyStretchDoesNotBreakTheNote();
  void aNoteFadingUnderTheNextIsNoThirdNote_data();
  void aNoteFadingUnderTheNextIsNoThirdNote();
};

// Each row with the notes it holds, as MIDI numbers with their true tuning.
void TestNoteSegmenter::rows_data() {
  QTest::addColumn<std::vector<Tone>>("tones");
  QTest::addColumn<std::vector<double>>("expected");
  QTest::addColumn<double>("snrDb");
  QTest::addColumn<double>("toleranceCents");

  const std::vector<Tone> withRests = {rest(0.1), note(60, 0.3), rest(0.08), note(62, 0.3), rest(0.08),
                                       note(64, 0.3), rest(0.08), note(67, 0.4), rest(0.1)};
  QTest::newRow("notes with rests") << withRests << std::vector<double>{60, 62, 64, 67} << 0.0 << 3.0;
  QTest::newRow("notes with rests, 20 dB noise") << withRests << std::vector<double>{60, 62, 64, 67} << 20.0 << 5.0;

  QTest::newRow("legato steps")
      << std::vector<Tone>{rest(0.1), joined(note(57, 0.3)), joined(note(59, 0.3)), joined(note(60, 0.3)),
                           joined(note(59, 0.3)), joined(note(55, 0.4)), rest(0.1)}
      << std::vector<double>{57, 59, 60, 59, 55} << 0.0 << 3.0;

  QTest::newRow("legato steps, detuned")
      << std::vector<Tone>{rest(0.1), joined(note(62, 0.3, 18)), joined(note(65, 0.3, -30)),
                           joined(note(66, 0.3, 25)), joined(note(67, 0.3, -12)), rest(0.1)}
      << std::vector<double>{62.18, 64.70, 66.25, 66.88} << 0.0 << 3.0;

  QTest::newRow("octave leap and back")
      << std::vector<Tone>{rest(0.1), note(48, 0.3), note(60, 0.3), note(48, 0.3), rest(0.1)}
      << std::vector<double>{48, 60, 48} << 0.0 << 3.0;

  Tone slide = note(62, 0.06);
  slide.endHz = TestSignals::hzOfMidi(67);
  QTest::newRow("a slide between two notes")
      << std::vector<Tone>{rest(0.1), joined(note(62, 0.3)), joined(slide), joined(note(67, 0.3)), rest(0.1)}
      << std::vector<double>{62, 67} << 0.0 << 3.0;

  Tone vibrato = note(69, 0.8, 10);
  vibrato.vibratoHz = 5.5;
  vibrato.vibratoCents = 40;
  Tone vibratoLow = note(45, 0.8, -20);
  vibratoLow.vibratoHz = 6;
  vibratoLow.vibratoCents = 40;
  // A scoop up from 40 cents flat into a vibrato whose first sway goes up: the note's first median
  // lies low, the vibrato's first crest 0.7 semitone above it.
  Tone scoop = joined(note(64, 0.08, -40));
  scoop.endHz = TestSignals::hzOfMidi(64);
  Tone swaying = joined(note(64, 0.6));
  swaying.vibratoHz = 5.5;
  swaying.vibratoCents = 40;
  QTest::newRow("a scoop into vibrato stays one note")
      << std::vector<Tone>{rest(0.1), joined(note(60, 0.3)), scoop, swaying, rest(0.1)}
      << std::vector<double>{60, 64} << 0.0 << 6.0;
  QTest::newRow("vibrato of 40 cents stays one note")
      << std::vector<Tone>{rest(0.1), vibrato, rest(0.1), vibratoLow, rest(0.1)}
      << std::vector<double>{69.10, 44.80} << 0.0 << 6.0;

  // The level falls to a fifth and rises again, the pitch going on: the note is begun again.
  Tone loud = joined(note(65, 0.3));
  Tone dip = joined(note(65, 0.05));
  dip.amplitude = 0.05;
  QTest::newRow("the same note begun again")
      << std::vector<Tone>{rest(0.1), loud, dip, loud, rest(0.1)} << std::vector<double>{65, 65} << 0.0 << 3.0;

  QTest::newRow("a blip shorter than steady is no note")
      << std::vector<Tone>{rest(0.1), note(60, 0.3), rest(0.1), note(72, 0.035), rest(0.1), note(64, 0.3), rest(0.1)}
      << std::vector<double>{60, 64} << 0.0 << 3.0;

  QTest::newRow("silence") << std::vector<Tone>{rest(1)} << std::vector<double>{} << 0.0 << 3.0;
  QTest::newRow("noise alone") << std::vector<Tone>{rest(1)} << std::vector<double>{} << -1.0 << 3.0;
}

void TestNoteSegmenter::rows() {
  QFETCH(std::vector<Tone>, tones);
  QFETCH(std::vector<double>, expected);
  QFETCH(double, snrDb);
  QFETCH(double, toleranceCents);

  auto samples = TestSignals::render(44100, tones);
  if (snrDb > 0) TestSignals::addNoise(samples, TestSignals::rmsOf(samples) / std::pow(10, snrDb / 20));
  if (snrDb < 0) TestSignals::addNoise(samples, 0.05);
  const auto notes = endedNotes(hear(samples));
  QString found;
  for (const SungNote& n : notes) found += QString(" %1").arg(n.midi, 0, 'f', 2);
  QVERIFY2(notes.size() == expected.size(), qPrintable("found" + found));
  for (std::size_t i = 0; i < notes.size(); ++i) {
    const double trueMidi = expected[i];
    QCOMPARE(notes[i].nearestMidi(), int(std::lround(trueMidi)));
    QCOMPARE(notes[i].pitchClass(), int(std::lround(trueMidi)) % 12);
    const double trueCents = 100 * (trueMidi - std::lround(trueMidi));
    QVERIFY2(std::abs(notes[i].cents() - trueCents) <= toleranceCents,
             qPrintable(QString("note %1: %2 cents, not %3").arg(i).arg(notes[i].cents()).arg(trueCents)));
  }
}

// A note is told first when it has held steady, well before it ends, again once settled, and last
// when it ends, all under its number. The first telling comes soon after the note has been steady
// for the minimum time: the delay, measured in sound heard, is the frame's length and the few
// frames that make it steady.
void TestNoteSegmenter::eachNoteIsToldWhenSteadyAndAgainWhenItEnds() {
  const std::vector<Tone> tones = {rest(0.2), note(60, 0.4), rest(0.1), note(67, 0.4), rest(0.2)};
  const std::vector<double> onsets = {0.2, 0.7};
  const auto heard = hear(TestSignals::render(44100, tones));
  QCOMPARE(heard.size(), std::size_t(6));
  for (int i = 0; i < 2; ++i) {
    const Heard& started = heard[std::size_t(3 * i)];
    const Heard& settled = heard[std::size_t(3 * i + 1)];
    const Heard& ended = heard[std::size_t(3 * i + 2)];
    for (const Heard* h : {&started, &settled, &ended}) {
      QCOMPARE(h->note.number, i + 1);
      QCOMPARE(h->note.nearestMidi(), i == 0 ? 60 : 67);
    }
    QVERIFY(!started.note.settled && !started.note.ended);
    QVERIFY(settled.note.settled && !settled.note.ended);
    QVERIFY(ended.note.ended);
    const double steadyFrom = onsets[std::size_t(i)] + NoteSegmenter::kMinSteadySeconds;
    const double delay = started.heardSeconds - steadyFrom;
    QVERIFY2(delay >= 0 && delay <= 0.15, qPrintable(QString("told %1 s after steady").arg(delay)));
    const double settledDelay = settled.heardSeconds - steadyFrom;
    QVERIFY2(settledDelay <= 0.15, qPrintable(QString("settled %1 s after steady").arg(settledDelay)));
    QVERIFY(ended.heardSeconds < onsets[std::size_t(i)] + 0.4 + 0.15);
  }
}

void TestNoteSegmenter::noteTimesFollowTheSound() {
  const std::vector<Tone> tones = {rest(0.25), note(62, 0.5), rest(0.25), note(55, 0.3), rest(0.3)};
  const auto notes = endedNotes(hear(TestSignals::render(44100, tones)));
  QCOMPARE(notes.size(), std::size_t(2));
  const double tolerance = 0.03;
  QVERIFY2(std::abs(notes[0].startSeconds - 0.25) < tolerance, qPrintable(QString::number(notes[0].startSeconds)));
  QVERIFY2(std::abs(notes[0].endSeconds - 0.75) < tolerance, qPrintable(QString::number(notes[0].endSeconds)));
  QVERIFY2(std::abs(notes[1].startSeconds - 1.0) < tolerance, qPrintable(QString::number(notes[1].startSeconds)));
  QVERIFY2(std::abs(notes[1].endSeconds - 1.3) < tolerance, qPrintable(QString::number(notes[1].endSeconds)));
}

QTEST_APPLESS_MAIN(TestNoteSegmenter)
#include "test_note_segmenter.moc"

// While A4 rings on under E5 the two repeat together at 220 Hz, an octave under the first: for that
// moment the tracker hears A3, steadily. It must not become a note between the two.
void TestNoteSegmenter::aNoteFadingUnderTheNextIsNoThirdNote_data() {
  QTest::addColumn<double>("overlapSeconds");
  QTest::newRow("60 ms") << 0.06;
  QTest::newRow("90 ms") << 0.09;
}

void TestNoteSegmenter::aNoteFadingUnderTheNextIsNoThirdNote() {
  QFETCH(double, overlapSeconds);
  const int rate = 44100;
  auto samples = TestSignals::render(rate, {rest(0.1), note(69, 0.5 + overlapSeconds)});
  Tone second = note(76, 0.4);
  TestSignals::mixIn(samples, TestSignals::render(rate, {second, rest(0.1)}), std::size_t(0.6 * rate));
  const auto notes = endedNotes(hear(samples));
  QString found;
  for (const SungNote& n : notes) found += QString(" %1").arg(n.midi, 0, 'f', 2);
  QVERIFY2(notes.size() == 2, qPrintable("found" + found));
  QCOMPARE(notes[0].nearestMidi(), 69);
  QCOMPARE(notes[1].nearestMidi(), 76);
}

// Noise over the middle of a held note makes its frames less surely pitched (the likeliest pitch
// is still the note's): the note goes on through them, as one note of the right pitch.
void TestNoteSegmenter::aBreathyStretchDoesNotBreakTheNote() {
  const int rate = 44100;
  auto samples = TestSignals::render(rate, {rest(0.1), note(62, 0.8), rest(0.1)});
  std::vector<float> breath(std::size_t(0.15 * rate));
  TestSignals::addNoise(breath, 0.45 * TestSignals::rmsOf(samples) * std::sqrt(0.9 / 0.8), 11);
  TestSignals::mixIn(samples, breath, std::size_t(0.4 * rate));
  std::vector<PitchFrame> frames;
  PitchTracker tracker(rate);
  tracker.push(samples.data(), samples.size(), frames);
  const auto weak = std::count_if(frames.begin(), frames.end(), [](const PitchFrame& f) {
    return f.hz > 0 && !f.voiced() && std::abs(f.midi() - 62) < 0.5;
  });
  QVERIFY2(weak >= 10, qPrintable(QString("%1 weakly pitched frames").arg(weak)));
  const auto notes = endedNotes(hear(samples));
  QString found;
  for (const SungNote& n : notes) found += QString(" %1").arg(n.midi, 0, 'f', 2);
  QVERIFY2(notes.size() == 1, qPrintable("found" + found));
  QCOMPARE(notes[0].nearestMidi(), 62);
  QVERIFY(std::abs(notes[0].cents()) < 3);
}
