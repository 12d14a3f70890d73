#include "progress/ConfusionList.h"

#include "controls/DesignFont.h"

#include <QHeaderView>
#include <QScrollBar>

#include <algorithm>

using ProgressSummary::Trend;

namespace {

constexpr int kTrendWidth = 88;
constexpr int kTextWidth = 210;  // the texts' column at least, so that the headers stay put

// A rising confusion is bad news, a falling one good news.
QColor trendColour(Trend trend) {
  switch (trend) {
    case Trend::New:
    case Trend::Rising: return QColor(0xB0, 0x28, 0x10);
    case Trend::Falling: return QColor(0x1E, 0x7A, 0x1E);
    case Trend::Steady:
    case Trend::NotLately:
    case Trend::TooFew: break;
  }
  return QColor(0x50, 0x50, 0x50);
}

QString trendMark(Trend trend) {
  switch (trend) {
    case Trend::Rising: return QStringLiteral("\u25B2 ");
    case Trend::Falling: return QStringLiteral("\u25BC ");
    default: return {};
  }
}

}  // namespace

ConfusionList::ConfusionList(const QString& name, QWidget* parent) : QTreeWidget(parent) {
  setAccessibleName(name);
  setAccessibleDescription(QStringLiteral("Most frequent first, with the change over the last 30 days"));
  setFont(designFont(QStringLiteral("System"), 12));
  setColumnCount(2);
  setHeaderLabels({QStringLiteral("Most often first"), QStringLiteral("Last 30 days")});
  header()->setFont(designFont(QStringLiteral("System"), 12, true));
  header()->setStretchLastSection(true);
  header()->setSectionsMovable(false);
  setRootIsDecorated(false);
  setUniformRowHeights(true);
  setAlternatingRowColors(true);
  setAllColumnsShowFocus(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFocusPolicy(Qt::StrongFocus);
}

void ConfusionList::setConfusions(const std::vector<ProgressSummary::Confusion>& confusions, const QString& noneText) {
  clear();
  QList<QTreeWidgetItem*> items;
  items.reserve(qsizetype(confusions.size()));
  for (const ProgressSummary::Confusion& c : confusions) {
    auto* item = new QTreeWidgetItem({ProgressSummary::confusionText(c),
                                      trendMark(c.trend) + ProgressSummary::trendText(c.trend)});
    item->setData(0, Qt::AccessibleTextRole, ProgressSummary::spokenConfusionText(c));
    item->setData(1, Qt::AccessibleTextRole, ProgressSummary::trendText(c.trend));
    item->setForeground(1, trendColour(c.trend));
    items << item;
  }
  if (items.isEmpty()) {
    auto* none = new QTreeWidgetItem({noneText});
    none->setFlags(Qt::ItemIsEnabled);
    addTopLevelItem(none);
    none->setFirstColumnSpanned(true);
  } else {
    addTopLevelItems(items);
    setCurrentItem(topLevelItem(0), 0, QItemSelectionModel::NoUpdate);
  }
  // The texts whole, as long as the trend keeps room for its words.
  const int room = std::max(kTrendWidth, width() - 2 * frameWidth() - verticalScrollBar()->sizeHint().width() - kTrendWidth);
  setColumnWidth(0, std::clamp(sizeHintForColumn(0) + 8, std::min(kTextWidth, room), room));
}
