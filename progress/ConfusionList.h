#pragma once

#include "engine/ProgressSummary.h"

#include <QTreeWidget>

#include <vector>

// A list of the answers most often confused, most frequent first, each with its trend over the last
// 30 days. Reached by Tab and scrolled with the arrow keys; a screen reader reads each row in words.
class ConfusionList : public QTreeWidget {
  Q_OBJECT
 public:
  ConfusionList(const QString& name, QWidget* parent);

  // The rows; `noneText` stands alone in the list when there are none.
  void setConfusions(const std::vector<ProgressSummary::Confusion>& confusions, const QString& noneText);
};
