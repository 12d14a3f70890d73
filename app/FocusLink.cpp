#include "app/FocusLink.h"

#include "engine/FocusAim.h"
#include "engine/FocusWeights.h"

#include <QSettings>

#include <algorithm>

FocusLink::FocusLink(QObject* parent) : QObject(parent) {
  on_ = QSettings().value(QLatin1String(kSettingsKey), false).toBool();
  ticked_.fill(true);  // until a row says which sizes are ticked
}

void FocusLink::setOn(bool on) {
  if (on == on_) return;
  on_ = on;
  QSettings().setValue(QLatin1String(kSettingsKey), on);
  // Off, the record is let go: the history may change meanwhile (another copy, Forget).
  draw_.reset();
  if (on_) rebuild();
  emit turned(on_);
  emit aimChanged();
}

void FocusLink::historyChanged() {
  draw_.reset();
  if (on_) rebuild();
  emit aimChanged();
}

void FocusLink::rebuild() {
  const QDate day = today();
  std::vector<CheckRecord> record = readHistory ? readHistory(day) : std::vector<CheckRecord>{};
  // The Practice answers among the Test checks, in the order they were made.
  record.insert(record.end(), practice_.begin(), practice_.end());
  std::stable_sort(record.begin(), record.end(),
                   [](const CheckRecord& a, const CheckRecord& b) { return a.checkedUtc < b.checkedUtc; });
  draw_.emplace(record, day);
}

FocusedDraw& FocusLink::draw() {
  if (!draw_) rebuild();
  return *draw_;
}

void FocusLink::addCheck(const CheckRecord& check) {
  ticked_ = check.tickedSizes;
  if (draw_) draw_->add(check);
  if (on_) emit aimChanged();
}

void FocusLink::addPracticeAnswer(const CheckRecord& answer) {
  if (!answer.firstCheck()) return;
  practice_.push_back(answer);
  // No more than the record reads.
  if (practice_.size() > std::size_t(FocusWeights::kWindowRows)) practice_.erase(practice_.begin());
  addCheck(answer);
}

bool FocusLink::drawRow(ToneRow& row, const ToneRow::Sizes& ticked, int intervals, int range, bool startOnC) {
  if (!on_) return false;
  ticked_ = ticked;
  draw().generate(row, ticked, intervals, range, startOnC);
  emit aimChanged();
  return true;
}

QStringList FocusLink::aimLines() {
  if (!on_) return {};
  return FocusAim::lines(draw(), ticked_);
}
