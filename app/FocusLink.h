#pragma once

#include "engine/CheckRecord.h"
#include "engine/FocusedDraw.h"
#include "engine/ToneRow.h"

#include <QDate>
#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// Focus on my mistakes in the running application: whether the learner chose it (remembered
// across runs), and the draw that follows the learner's record while it is on. The record is the
// history's recent first checks, read when Focus is turned on or the history is opened again, then
// each Test check as it is made, and the first picks of Practice rows, which stay in memory.
class FocusLink : public QObject {
  Q_OBJECT
 public:
  // The QSettings key of the choice; off unless the learner turned it on.
  static constexpr const char* kSettingsKey = "focus/on";

  explicit FocusLink(QObject* parent = nullptr);

  // The recent first checks, oldest first (ProgressStore::recentFirstChecks).
  std::function<std::vector<CheckRecord>(const QDate& today)> readHistory;
  // The learner's day; replaced in tests.
  std::function<QDate()> today = [] { return QDate::currentDate(); };

  bool isOn() const { return on_; }
  // Turns Focus on or off, and remembers it; turned on, the record is read from the history.
  void setOn(bool on);

  // The history was opened or forgotten: the record is read from it again (while Focus is on).
  void historyChanged();
  // Forget History: the Practice answers go too.
  void forgetPractice() { practice_.clear(); }

  // A check of Test mode, just recorded.
  void addCheck(const CheckRecord& check);
  // The first picks of a Practice row, made up as a first check (checkOfRow 1) by the caller; kept
  // in memory only, as Practice mode keeps no history.
  void addPracticeAnswer(const CheckRecord& answer);

  // Draws the next row on New while Focus is on, as ToneRow::generate takes its settings; false,
  // the row untouched, while it is off (the caller draws as usual).
  bool drawRow(ToneRow& row, const ToneRow::Sizes& ticked, int intervals, int range, bool startOnC);

  // What Focus aims at now and why, for the sizes ticked last (FocusAim::lines); empty while off.
  QStringList aimLines();

 signals:
  // The choice was turned (the menu's tick follows it).
  void turned(bool on);
  // What aimLines() says may have changed.
  void aimChanged();

 private:
  // The record read from the history and this run's Practice answers, when Focus is on.
  FocusedDraw& draw();
  void rebuild();

  bool on_ = false;
  std::optional<FocusedDraw> draw_;
  std::vector<CheckRecord> practice_;  // this run's Practice answers, the latest kept
  ToneRow::Sizes ticked_{};            // the sizes of the latest row drawn or checked
};
