#pragma once

#include <QString>
#include <QStringView>

#include <functional>

class QAction;
class QWidget;

// How one window handles the commands of the shared menu bar. A command the window has no handler
// for does nothing while that window is in front.
struct MenuHandlers {
  std::function<void()> aboutZORV;
  std::function<void()> ZORVLic;
  std::function<void()> instructionsmenu;
  std::function<void()> MouseTipsMenu;
  std::function<void()> EnableMenuItems;  // runs just before the menu opens over the window
};

// The menu bar that every window but the splash carries. The application makes it (app/Menu) and
// registers it here, so that windows of every folder can ask for it while they lay themselves out.
namespace SharedMenuBar {

using Installer = std::function<void(QWidget* window, const MenuHandlers& handlers)>;

void setInstaller(Installer installer);

// Puts the menu bar above the window's content, the window growing by the bar's height: through
// QMainWindow::setMenuBar, or as the menu bar of the window's layout. Nothing until an installer is
// registered (tests that do not need menus).
void install(QWidget* window, const MenuHandlers& handlers);

// The item of the window's menu bar with this name: FileMenu (the menu itself), aboutZORV, ZORVLic,
// instructionsmenu, MouseTipsMenu or FileQuit; ProgressMenu (the menu itself), ShowProgress,
// ExportHistory, ForgetHistory or FocusOnMistakes. Null when the window has no menu bar.
QAction* item(const QWidget* window, QStringView name);

// The caption of MouseTipsMenu, saying what choosing it will do.
QString mouseTipsCaption(bool tipsOn);

// The commands as the main window handles them, for the windows that handle them the same way (the
// statistics window). The application registers them once the main window exists.
void setMainWindowCommands(MenuHandlers handlers);
MenuHandlers mainWindowCommands();

}  // namespace SharedMenuBar
