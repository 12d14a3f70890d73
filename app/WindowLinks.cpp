/*
 * Gets or makes the main window and wires it to the rest of the application once: statistics,
 * progress, MIDI input, the Help windows and the alert, and the commands SharedMenuBar gives to
 * the main window's menu. The link remembers the last window it linked through a QPointer, so
 * linking the same window again does nothing, while a new main window made after the old one is
 * gone gets linked afresh.
 */
#include "app/WindowLinks.h"

#include "app/InputLink.h"
#include "app/ProgressLink.h"
#include "app/StatisticsLink.h"
#include "controls/SharedMenuBar.h"
#include "mainwindow/Window1.h"
#include "windows/AlertWindow.h"
#include "windows/AquaAboutBox.h"
#include "windows/InfoWindow.h"
#include "windows/License.h"

#include <QPointer>

namespace WindowLinks {

Window1* mainWindow(const NotePlayerFactory& makePlayer) {
  // Linked every time it is asked for; link itself skips a window already linked.
  Window1* main = Window1::instance(makePlayer);
  link(main);
  return main;
}

void link(Window1* main) {
  static QPointer<Window1> linked;
  if (linked == main) return;
  linked = main;

  StatisticsLink::connect(main);
  ProgressLink::instance().connect(main);
  InputLink::instance().connect(main);
  QObject::connect(main, &Window1::aboutBoxRequested, main, [] { AquaAboutBox::showInstance(); });
  QObject::connect(main, &Window1::licenseRequested, main, [] { License::showInstance(); });
  QObject::connect(main, &Window1::instructionsRequested, main, [] { InfoWindow::showInstance(); });
  // Synchronous, so that New returns only after the alert's OK.
  QObject::connect(main, &Window1::noIntervalAlertRequested, main, &AlertWindow::showModal, Qt::DirectConnection);

  // The commands hold a QPointer rather than the window, so once the window is gone they do
  // nothing instead of touching a deleted object.
  const QPointer<Window1> w = main;
  SharedMenuBar::setMainWindowCommands({
      .aboutZORV = [w] { if (w) w->AboutZORV_Action(); },
      .ZORVLic = [w] { if (w) w->ZORVLic_Action(); },
      .instructionsmenu = [w] { if (w) w->Instructionsmenu_Action(); },
      .MouseTipsMenu = [w] { if (w) w->MouseTipsMenu_Action(); },
      .EnableMenuItems = [w] { if (w) w->EnableMenuItems(); },
  });
}

}  // namespace WindowLinks
