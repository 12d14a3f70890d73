/*
 * Owns one set of ten menu actions and builds, for each window that asks, a menu bar with a
 * Progress menu and a Help menu made of those same actions, so a caption or tick changed once
 * shows in every window. The Progress commands and Quit are connected once, in the constructor, to
 * application-wide objects. The four Help items instead go through run, which calls the handler of
 * the window whose Help menu was opened last; that menu's aboutToShow records the window and a
 * copy of its handlers. provideToWindows hands install to SharedMenuBar, so windows that ask it
 * for a bar get one from here.
 */
#include "app/Menu.h"

#include "app/FocusLink.h"
#include "app/InputLink.h"
#include "app/InputWindow.h"
#include "app/ProgressLink.h"
#include "controls/WindowPlacement.h"

#include <QAction>
#include <QCoreApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {
// The action is parented to the Menu, so it lives as long as the menu does; its object name lets
// it be found by name.
QAction* makeItem(QObject* parent, const char* name, const QString& caption) {
  auto* action = new QAction(caption, parent);
  action->setObjectName(QString::fromLatin1(name));
  action->setMenuRole(QAction::NoRole);  // every item stays in its menu, also on a global menu bar
  return action;
}
}  // namespace

Menu& Menu::instance() {
  // A QPointer goes null if the menu is deleted, so a later call builds a new one instead of
  // returning a dangling reference.
  static QPointer<Menu> menu;
  if (!menu) menu = new Menu(QCoreApplication::instance());
  return *menu;
}

void Menu::provideToWindows() {
  // The installer reaches the menu through instance(), so the menu is built at the first install
  // rather than at registration.
  SharedMenuBar::setInstaller([](QWidget* window, const MenuHandlers& handlers) { instance().install(window, handlers); });
}

Menu::Menu(QObject* parent)
    : QObject(parent),
      ShowProgress(makeItem(this, "ShowProgress", tr("Show Progress"))),
      ExportHistory(makeItem(this, "ExportHistory", QStringLiteral("Export History as CSV..."))),
      ForgetHistory(makeItem(this, "ForgetHistory", QStringLiteral("Forget History..."))),
      FocusOnMistakes(makeItem(this, "FocusOnMistakes", QStringLiteral("&Focus on my mistakes"))),
      MidiInputMenu(makeItem(this, "MidiInputMenu", QStringLiteral("&MIDI Input..."))),
      aboutZORV(makeItem(this, "aboutZORV", QStringLiteral("About Z.O.R.V."))),
      ZORVLic(makeItem(this, "ZORVLic", QStringLiteral("License Agreement "))),
      instructionsmenu(makeItem(this, "instructionsmenu", tr("Instructions"))),
      MouseTipsMenu(makeItem(this, "MouseTipsMenu", QStringLiteral("Mouse Tips On"))),
      FileQuit(makeItem(this, "FileQuit", tr("Quit"))) {
  // Overrides the NoRole that makeItem set, so that on a global menu bar Quit can move to where
  // the platform keeps it.
  FileQuit->setMenuRole(QAction::QuitRole);
  FileQuit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));  // the command key on a Mac; some desktops bind no Quit key
  connect(FileQuit, &QAction::triggered, qApp, &QCoreApplication::quit);
  connect(ShowProgress, &QAction::triggered, this, [] { ProgressLink::instance().showProgress(); });
  connect(ExportHistory, &QAction::triggered, this, [] { ProgressLink::instance().exportHistory(); });
  connect(ForgetHistory, &QAction::triggered, this, [] { ProgressLink::instance().forgetHistory(); });
  // The tick shows the remembered choice and follows it wherever it is turned.
  FocusLink& focus = ProgressLink::instance().focus();
  FocusOnMistakes->setCheckable(true);
  // Set before the toggled connection exists, so the initial tick does not call setOn back.
  FocusOnMistakes->setChecked(focus.isOn());
  connect(FocusOnMistakes, &QAction::toggled, &focus, &FocusLink::setOn);
  connect(&focus, &FocusLink::turned, FocusOnMistakes, &QAction::setChecked);
  // Input is started before the window is shown.
  connect(MidiInputMenu, &QAction::triggered, this, [] {
    InputLink::instance().startInput();
    InputWindow::showInstance();
  });
  // Help items carry no handler of their own; run looks up the front window's.
  connect(aboutZORV, &QAction::triggered, this, [this] { run(&MenuHandlers::aboutZORV); });
  connect(ZORVLic, &QAction::triggered, this, [this] { run(&MenuHandlers::ZORVLic); });
  connect(instructionsmenu, &QAction::triggered, this, [this] { run(&MenuHandlers::instructionsmenu); });
  connect(MouseTipsMenu, &QAction::triggered, this, [this] { run(&MenuHandlers::MouseTipsMenu); });
}

QMenuBar* Menu::install(QWidget* window, const MenuHandlers& handlers) {
  // Each call makes a new bar and new menus owned by it, but adds the shared actions, so every
  // window's bar shows the same objects.
  auto* bar = new QMenuBar(window);
  auto* progress = new QMenu(tr("&Progress"), bar);
  progress->setObjectName(QStringLiteral("ProgressMenu"));
  progress->menuAction()->setObjectName(QStringLiteral("ProgressMenu"));
  progress->addActions({ShowProgress, ExportHistory, ForgetHistory});
  progress->addSeparator();
  progress->addAction(FocusOnMistakes);
  progress->addAction(MidiInputMenu);
  bar->addMenu(progress);

  auto* help = new QMenu(tr("&Help"), bar);
  help->setObjectName(QStringLiteral("FileMenu"));
  help->menuAction()->setObjectName(QStringLiteral("FileMenu"));
  help->addActions({aboutZORV, ZORVLic, instructionsmenu, MouseTipsMenu});
  help->addSeparator();
  help->addAction(FileQuit);
  bar->addMenu(help);

  // Opening the menu makes this window the one that handles the command chosen.
  connect(help, &QMenu::aboutToShow, this, [this, window, handlers] {
    front_ = window;
    frontHandlers_ = handlers;
    if (handlers.EnableMenuItems) handlers.EnableMenuItems();
  });

  // A QMainWindow has its own place for a bar; any other window needs a layout, and without one
  // the bar is only parented to it.
  if (auto* main = qobject_cast<QMainWindow*>(window)) {
    main->setMenuBar(bar);
  } else if (window->layout()) {
    window->layout()->setMenuBar(bar);
  }
  // A window of fixed size keeps its content's designed size and grows by the bar's height.
  if (window->minimumSize() == window->maximumSize()) WindowPlacement::fitToContent(window);
  return bar;
}

// front_ is a QPointer, so once the last window to open its Help menu is gone, Help commands do
// nothing.
void Menu::run(std::function<void()> MenuHandlers::*command) {
  if (!front_) return;
  // Copied, so the handler stays valid even if frontHandlers_ is reassigned while it runs; an
  // empty handler is skipped.
  const std::function<void()> handler = frontHandlers_.*command;
  if (handler) handler();
}
