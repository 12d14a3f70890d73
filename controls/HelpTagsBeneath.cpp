#include "controls/HelpTagsBeneath.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

void HelpTagsBeneath::install(QWidget* holder) { holder->installEventFilter(new HelpTagsBeneath(holder)); }

bool HelpTagsBeneath::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ToolTip) return false;
  auto* holder = static_cast<QWidget*>(watched);
  const auto* help = static_cast<QHelpEvent*>(event);
  const QObjectList& children = holder->children();
  for (auto it = children.crbegin(); it != children.crend(); ++it) {  // topmost first
    auto* child = qobject_cast<QWidget*>(*it);
    if (!child || child->isHidden() || child->toolTip().isEmpty()) continue;
    if (!child->geometry().contains(help->pos())) continue;
    QToolTip::showText(help->globalPos(), child->toolTip(), child, child->rect());
    return true;
  }
  return false;
}
