#pragma once

#include "engine/ProgressData.h"

#include <QPointer>
#include <QWidget>

// The Progress window: the learner's history by day (mean score, mean time to 100 %, number of
// checks) over the last 90 days or all time, and below it the answers most often confused, with
// their trend over the last 30 days. One window, made on first use, gone once closed.
class ProgressWindow : public QWidget {
  Q_OBJECT
 public:
  // The window, made when none is open.
  static ProgressWindow* instance();
  static ProgressWindow* existing();

  // Shows `data` as of `today`; `readOnlyNote`, when not empty, says under the title why the
  // history cannot grow (a newer version's file, a folder that cannot be written).
  void setData(const ProgressData& data, const QDate& today, const QString& readOnlyNote = {});

 private:
  explicit ProgressWindow(QWidget* parent = nullptr);
};
