#pragma once

#include "controls/SharedMenuBar.h"

#include <QObject>
#include <QPointer>

class QAction;
class QMenuBar;
class QWidget;

// The application's menus: "Progress", with the learner's history, the Focus on my mistakes choice
// and the MIDI input, and "Help" with its five items.
// Every window but the splash carries them in a menu bar of its own (or in the desktop's global menu
// bar, where there is one); the items are the same objects in every window, so a caption set over
// one window shows over all of them.
//
// A Help command goes to the window whose menu was opened, and is run by that window's handler for
// it. The Progress commands and Quit belong to the application: they do the same from any window.
class Menu : public QObject {
  Q_OBJECT
 public:
  // The menu, made on first use and kept until the application goes.
  static Menu& instance();

  // Registers the menu with SharedMenuBar, so that every window asking for it gets it.
  static void provideToWindows();

  // Gives window a menu bar with the menu; the window's handlers serve while it is in front.
  QMenuBar* install(QWidget* window, const MenuHandlers& handlers);

  QAction* const ShowProgress;
  QAction* const ExportHistory;
  QAction* const ForgetHistory;
  QAction* const FocusOnMistakes;  // checked while Focus on my mistakes is on
  QAction* const MidiInputMenu;
  QAction* const aboutZORV;
  QAction* const ZORVLic;
  QAction* const instructionsmenu;
  QAction* const MouseTipsMenu;
  QAction* const FileQuit;

 private:
  explicit Menu(QObject* parent);
  void run(std::function<void()> MenuHandlers::*command);

  QPointer<QWidget> front_;  // the window whose menu was opened last
  MenuHandlers frontHandlers_;
};
