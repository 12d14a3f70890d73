#include "controls/SharedMenuBar.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace {
SharedMenuBar::Installer& installerSlot() {
  static SharedMenuBar::Installer installer;
  return installer;
}
MenuHandlers& mainCommandsSlot() {
  static MenuHandlers commands;
  return commands;
}
}  // namespace

namespace SharedMenuBar {

void setInstaller(Installer installer) { installerSlot() = std::move(installer); }

void install(QWidget* window, const MenuHandlers& handlers) {
  if (installerSlot()) installerSlot()(window, handlers);
}

QAction* item(const QWidget* window, QStringView name) {
  const auto* bar = window->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
  if (!bar) return nullptr;
  for (QAction* top : bar->actions()) {
    if (top->objectName() == name) return top;
    if (!top->menu()) continue;
    for (QAction* entry : top->menu()->actions())
      if (entry->objectName() == name) return entry;
  }
  return nullptr;
}

QString mouseTipsCaption(bool tipsOn) {
  return tipsOn ? QStringLiteral("Turn Mouse Tips OFF") : QStringLiteral("Turn Mouse Tips ON");
}

void setMainWindowCommands(MenuHandlers handlers) { mainCommandsSlot() = std::move(handlers); }

MenuHandlers mainWindowCommands() { return mainCommandsSlot(); }

}  // namespace SharedMenuBar
