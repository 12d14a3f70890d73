// The pitch tracker and the note finder on a corpus of rows rendered offline through FluidSynth:
// voice patches and melody instruments, in tune and detuned, with vibrato, with noise, an octave
// below and above. Prints how many notes were found right, how far the shown cents are from the
// true tuning, how soon a note is told, and the CPU the listening takes per second of sound.
//   bench_pitch_corpus [rows per set, default 3] [only the instruments whose name holds this]
// With VANTELO_CORPUS_VERBOSE set, each row not found right is printed with what was found; with
// VANTELO_CORPUS_PATH set, the tracker decodes the frames' candidates through PitchPath.

#include "CorpusRenderer.h"
#include "TestSignals.h"

#include "listening/NoteSegmenter.h"
#include "listening/PitchTracker.h"
#include "sound/SoundFontFile.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <random>
#include <string>

namespace {

struct Instrument {
  const char* name;
  int program;
};
const Instrument kInstruments[] = {{"Choir Aahs", 52}, {"Voice Oohs", 53}, {"Synth Voice", 54}, {"Flute", 73},
                                   {"Clarinet", 71},   {"Violin", 40},     {"Trumpet", 56},     {"Guitar", 24}};
// The four renders of each row; main counts v from 0 to 3 and casts it, so this order must match
// kVariantNames.
enum class Variant { InTune, Detuned, Vibrato, Noisy };
const char* const kVariantNames[] = {"in tune", "detuned +-30c", "vibrato 5-6 Hz +-40c", "20 dB SNR"};
// Semitone shifts for the three registers; main names each one by its sign.
const int kRegisters[] = {0, -12, 12};

// A note as the segmenter told it, stamped with how much sound the tracker had taken in by then;
// the delay figures subtract from that stamp.
struct Told {
  SungNote note;
  double heardSeconds;
};

// Process CPU time, not wall time; main reads it around the listening of each row and nowhere
// else.
double cpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// Builds six notes from 0.3 s on, each 0.35 to 0.6 s long, with 0.12 s gaps unless legato, and a
// second of tail after the last. The walk starts on 57 to 69 and steps 1 to 7 semitones up or
// down, checked against 55 to 72 before the register shift is added: 60 with a step of -3 gives
// 57. Detuned rows draw ±30 cents for each note; vibrato rows draw one rate for the whole row.
CorpusRenderer::Row makeRow(std::mt19937& random, int program, Variant variant, int shift, bool legato) {
  CorpusRenderer::Row row;
  row.program = program;
  std::uniform_int_distribution<int> start(57, 69), step(1, 7), sign(0, 1);
  std::uniform_real_distribution<double> detune(-30, 30), rate(5, 6), length(0.35, 0.6);
  int midi = start(random);
  double t = 0.3;
  for (int i = 0; i < 6; ++i) {
    const double seconds = length(random);
    row.notes.push_back({midi + shift, variant == Variant::Detuned ? detune(random) : 0.0, t, t + seconds});
    t += seconds + (legato ? 0.0 : 0.12);
    int next = midi;
    while (next == midi || next < 55 || next > 72) next = midi + (sign(random) ? 1 : -1) * step(random);
    midi = next;
  }
  if (variant == Variant::Vibrato) {
    row.vibratoHz = rate(random);
    row.vibratoCents = 40;
  }
  row.seconds = t + 1.0;
  return row;
}

// The longest common subsequence of pitch classes, as pairs of indexes.
std::vector<std::pair<std::size_t, std::size_t>> match(const std::vector<int>& played, const std::vector<int>& found) {
  // length[i][j] holds the common subsequence length of played from i and found from j; the extra
  // row and column stay zero for the empty tails.
  std::vector<std::vector<int>> length(played.size() + 1, std::vector<int>(found.size() + 1));
  for (std::size_t i = played.size(); i-- > 0;)
    for (std::size_t j = found.size(); j-- > 0;)
      length[i][j] = played[i] == found[j] ? length[i + 1][j + 1] + 1 : std::max(length[i + 1][j], length[i][j + 1]);
  std::vector<std::pair<std::size_t, std::size_t>> pairs;
  // Walks forward, taking each equal pair and otherwise skipping on the side that keeps the longer
  // remainder: played {0,2,4} against found {0,4} yields (0,0), skips 2, then yields (2,1).
  for (std::size_t i = 0, j = 0; i < played.size() && j < found.size();) {
    if (played[i] == found[j]) pairs.emplace_back(i++, j++);
    else if (length[i + 1][j] >= length[i][j + 1]) ++i;
    else ++j;
  }
  return pairs;
}

// Sorts a copy, so the caller's vector keeps its order. The index is share times the count,
// rounded down and clamped: with ten values, 0.5 picks the sixth, 0.9 the tenth and 1.0 the
// largest. An empty set reads as 0.
double percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, std::size_t(share * double(values.size())))];
}

struct Tally {
  // counted grows by the larger of played and found, so an extra found note lowers the share as
  // much as a missed one.
  long right = 0, counted = 0, rows = 0, rowsRight = 0;
  void add(std::size_t matched, std::size_t played, std::size_t found) {
    right += long(matched);
    counted += long(std::max(played, found));
    ++rows;
    // A row is right only when every played note is matched and nothing extra was found: 6 played,
    // 7 found and 6 matched adds 6 of 7 but no right row.
    if (matched == played && played == found) ++rowsRight;
  }
  std::string describe() const {
    char text[96];
    // With no notes counted it prints 0 % instead of dividing by zero; snprintf cuts the text to
    // the 96-byte buffer.
    std::snprintf(text, sizeof text, "%5.1f %% of notes (%ld/%ld), rows %ld/%ld", counted ? 100.0 * double(right) / double(counted) : 0.0,
                  right, counted, rowsRight, rows);
    return text;
  }
};

}  // namespace

int main(int argc, char** argv) {
  // At least one row per set, so a non-numeric or zero argument still runs one row each.
  const int rowsPerSet = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  const std::string only = argc > 2 ? argv[2] : "";
  const bool verbose = std::getenv("VANTELO_CORPUS_VERBOSE") != nullptr;
  const auto decoding = std::getenv("VANTELO_CORPUS_PATH") ? PitchTracker::Decoding::FixedLagPath
                                                           : PitchTracker::Decoding::FrameByFrame;
  CorpusRenderer renderer(SoundFontFile().path().toStdString());
  if (!renderer.ready()) {
    std::fprintf(stderr, "no SoundFont at %s\n", qPrintable(SoundFontFile().path()));
    return 1;
  }
  // A fixed seed draws the same rows, detunings and noise on every run, so separate runs measure
  // the same corpus.
  std::mt19937 random(2026);
  Tally all;
  std::map<std::string, Tally> byInstrument, byVariant, byRegister;
  std::vector<double> inTuneErrorFirst, inTuneErrorSettled, inTuneErrorFinal, detunedError, delayFromSteady,
      delayFromOnset, settledFromSteady;
  double cpu = 0, audioSeconds = 0;

  for (const Instrument& instrument : kInstruments)
    for (int v = 0; v < 4 && std::string(instrument.name).find(only) != std::string::npos; ++v)
      for (int shift : kRegisters)
        for (int r = 0; r < rowsPerSet; ++r) {
          const auto variant = Variant(v);
          // Odd rows are legato and even rows detached, so any set of two or more rows holds both.
          const CorpusRenderer::Row row = makeRow(random, instrument.program, variant, shift, r % 2 == 1);
          std::vector<float> sound = renderer.render(row);
          if (variant == Variant::Noisy) {
            // Loudness is measured from the first note-on to the last note-off, leaving out the
            // lead-in and tail; noise at a tenth of that RMS is 20 dB down.
            const auto from = std::size_t(row.notes.front().onSeconds * CorpusRenderer::kSampleRate);
            const auto to = std::size_t(row.notes.back().offSeconds * CorpusRenderer::kSampleRate);
            const double level = TestSignals::rmsOf(std::vector<float>(sound.begin() + long(from), sound.begin() + long(to)));
            TestSignals::addNoise(sound, level / 10, unsigned(random()));
          }

          // Only the tracker and segmenter work lies between the two reads; rendering and noise
          // stay outside the CPU figure.
          const double cpuBefore = cpuSeconds();
          PitchTracker tracker(CorpusRenderer::kSampleRate, decoding);
          NoteSegmenter segmenter(tracker.hopSeconds());
          std::vector<Told> told;
          std::vector<PitchFrame> frames;
          std::vector<SungNote> notes;
          const std::size_t block = 441;
          // Notes told for any frame of a block get secondsHeard as read after the whole block was
          // pushed, so their stamps are only as fine as the 441-sample block.
          const auto tell = [&] {
            for (const PitchFrame& frame : frames) {
              notes.clear();
              segmenter.push(frame, notes);
              for (const SungNote& n : notes) told.push_back({n, tracker.secondsHeard()});
            }
          };
          for (std::size_t at = 0; at < sound.size(); at += block) {
            frames.clear();
            tracker.push(sound.data() + at, std::min(block, sound.size() - at), frames);
            tell();
          }
          // The tracker is flushed first so its last frames reach the segmenter before the
          // segmenter's finish closes any note still open.
          frames.clear();
          tracker.finish(frames);
          tell();
          notes.clear();
          segmenter.finish(notes);
          for (const SungNote& n : notes) told.push_back({n, tracker.secondsHeard()});
          cpu += cpuSeconds() - cpuBefore;
          audioSeconds += double(sound.size()) / CorpusRenderer::kSampleRate;

          std::vector<int> played, found;
          std::vector<const Told*> firstTold, finalTold;
          std::map<int, const Told*> settledTold;  // by note number
          // Notes are compared by pitch class, so the register shift and any octave error of the
          // tracker leave the match unchanged.
          for (const auto& n : row.notes) played.push_back(n.midi % 12);
          // Ended tellings are the final notes. Settled ones are kept by note number, a later
          // telling replacing an earlier one. All the rest count as first tellings.
          for (const Told& t : told) {
            if (t.note.ended) finalTold.push_back(&t);
            else if (t.note.settled) settledTold[t.note.number] = &t;
            else firstTold.push_back(&t);
          }
          for (const Told* t : finalTold) found.push_back(t->note.pitchClass());
          const auto pairs = match(played, found);
          const std::string registerName = shift == 0 ? "as written" : shift < 0 ? "octave below" : "octave above";
          // Each row counts once overall and once in each of its instrument, variant and register
          // groups.
          for (Tally* tally : {&all, &byInstrument[instrument.name], &byVariant[kVariantNames[v]], &byRegister[registerName]})
            tally->add(pairs.size(), played.size(), found.size());
          if (verbose && (pairs.size() != played.size() || found.size() != played.size())) {
            std::printf("%s, %s, shift %d, %s:\n  played", instrument.name, kVariantNames[v], shift, r % 2 ? "legato" : "detached");
            for (const auto& n : row.notes) std::printf(" %d@%.2f-%.2f", n.midi, n.onSeconds, n.offSeconds);
            std::printf("\n  found ");
            for (const Told* t : finalTold)
              std::printf(" %.2f@%.2f-%.2f", t->note.midi, t->note.startSeconds, t->note.endSeconds);
            std::printf("\n");
          }
          for (const auto& [p, f] : pairs) {
            const auto& truth = row.notes[p];
            const SungNote& first = firstTold[f]->note;
            const SungNote& final = finalTold[f]->note;
            const auto settled = settledTold.find(first.number);
            if (settled != settledTold.end())
              settledFromSteady.push_back(settled->second->heardSeconds - first.startSeconds - NoteSegmenter::kMinSteadySeconds);
            // Tuning error is kept at all three tellings for in-tune rows, where truth.cents is 0,
            // and only at the final telling for detuned rows.
            if (variant == Variant::InTune) {
              inTuneErrorFirst.push_back(std::abs(first.cents() - truth.cents));
              if (settled != settledTold.end())
                inTuneErrorSettled.push_back(std::abs(settled->second->note.cents() - truth.cents));
              inTuneErrorFinal.push_back(std::abs(final.cents() - truth.cents));
            }
            if (variant == Variant::Detuned) detunedError.push_back(std::abs(final.cents() - truth.cents));
            // delayFromOnset counts from the true note-on, so the instrument's attack is included;
            // delayFromSteady counts from the start the segmenter found.
            delayFromOnset.push_back(firstTold[f]->heardSeconds - truth.onSeconds - NoteSegmenter::kMinSteadySeconds);
            delayFromSteady.push_back(firstTold[f]->heardSeconds - first.startSeconds - NoteSegmenter::kMinSteadySeconds);
          }
        }

  std::printf("Listening corpus: %d rows of 6 notes per instrument, variant and register (%.0f s of sound)\n",
              rowsPerSet, audioSeconds);
  std::printf("notes found right (pitch class and count): %s\n", all.describe().c_str());
  for (const auto* group : {&byInstrument, &byVariant, &byRegister})
    for (const auto& [name, tally] : *group) std::printf("  %-22s %s\n", name.c_str(), tally.describe().c_str());
  std::printf("tuning error of the shown cents, in-tune renders: median %.1f, p90 %.1f cents (first told); "
              "median %.1f, p90 %.1f (settled); median %.1f, p90 %.1f (final)\n",
              percentile(inTuneErrorFirst, 0.5), percentile(inTuneErrorFirst, 0.9), percentile(inTuneErrorSettled, 0.5),
              percentile(inTuneErrorSettled, 0.9), percentile(inTuneErrorFinal, 0.5), percentile(inTuneErrorFinal, 0.9));
  std::printf("tuning error on the detuned renders (final): median %.1f, p90 %.1f cents\n", percentile(detunedError, 0.5),
              percentile(detunedError, 0.9));
  std::printf("told after its steady part (found start + %.0f ms): median %.0f, p95 %.0f, worst %.0f ms\n",
              NoteSegmenter::kMinSteadySeconds * 1000, 1000 * percentile(delayFromSteady, 0.5),
              1000 * percentile(delayFromSteady, 0.95), 1000 * percentile(delayFromSteady, 1.0));
  std::printf("told settled after its steady part: median %.0f, p95 %.0f, worst %.0f ms\n",
              1000 * percentile(settledFromSteady, 0.5), 1000 * percentile(settledFromSteady, 0.95),
              1000 * percentile(settledFromSteady, 1.0));
  std::printf("told after note-on + %.0f ms (the instrument's attack included): median %.0f, p95 %.0f, worst %.0f ms\n",
              NoteSegmenter::kMinSteadySeconds * 1000, 1000 * percentile(delayFromOnset, 0.5),
              1000 * percentile(delayFromOnset, 0.95), 1000 * percentile(delayFromOnset, 1.0));
  // CPU time over seconds of sound: 0.5 s of CPU for 100 s of sound prints 0.50 % and 5.0 ms per
  // second.
  std::printf("CPU: %.2f %% of a core (%.1f ms per second of sound, 44.1 kHz mono)\n", 100 * cpu / audioSeconds,
              1000 * cpu / audioSeconds);
  // The load average is printed beside the CPU share so that a run on a busy machine can be
  // recognised.
  std::ifstream loadavg("/proc/loadavg");
  std::string load;
  std::getline(loadavg, load);
  std::printf("load average: %s\n", load.c_str());
  return 0;
}
