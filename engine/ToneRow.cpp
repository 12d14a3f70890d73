#include "engine/ToneRow.h"

#include "engine/RandomDraw.h"
#include "engine/Vocabulary.h"
#include "platform/Midi.h"

#include <QRandomGenerator>

ToneRow::ToneRow() : random_([] { return QRandomGenerator::global()->generateDouble(); }) {}

int ToneRow::PickRnd(const Sizes& ticked) const { return RandomDraw::pickInterval(random_, ticked); }

int ToneRow::PickRnd0() const { return RandomDraw::truncated(random_()); }

void ToneRow::generate(const Sizes& ticked, int intervals, int range, bool startOnC) {
  generateWith([&](int) { return PickRnd(ticked); }, intervals, range, startOnC);
}

void ToneRow::generateWith(const IntervalPicker& pick, int intervals, int range, bool startOnC) {
  NOffset[0] = PickRnd0();
  if (startOnC) {
    StartOnC = NOffset[0];
    NOffset[0] = 0;
  }
  int c = NOffset[0];
  ActualNote[1] = kMiddleC + c;
  for (int i = 1; i <= intervals; ++i) {
    NOffset[i] = keptInRange(c, pick(c), range);
    c += NOffset[i];
    ActualNote[i + 1] = kMiddleC + c;
  }
  intervals_ = intervals;
}

void ToneRow::startOnCChanged(bool ticked) {
  if (ticked) {
    StartOnC = NOffset[0];
    NOffset[0] = 0;
  } else {
    NOffset[0] = StartOnC;
  }
}

std::optional<int> ToneRow::pitchAfter(int column, int interval) const {
  if (interval == 0 || interval == Vocabulary::kNoInterval || !hasNote(column)) return {};
  const int pitch = ActualNote[column + 1] + interval;
  if (!Midi::isNote(pitch)) return {};
  return pitch;
}

QString ToneRow::cheatText() const { return Vocabulary::cheatText(&NOffset[1], intervals_); }
