// The main window's handlers of the shared menu. The windows the commands show come with their own
// classes: the handlers ask for them, and the application shows them.
#include "mainwindow/Window1.h"

#include "controls/SharedMenuBar.h"
#include "mainwindow/AidsPanel.h"

#include <QAction>
#include <QCheckBox>

void Window1::installMenu() {
  SharedMenuBar::install(this, {.aboutZORV = [this] { AboutZORV_Action(); },
                                .ZORVLic = [this] { ZORVLic_Action(); },
                                .instructionsmenu = [this] { Instructionsmenu_Action(); },
                                .MouseTipsMenu = [this] { MouseTipsMenu_Action(); },
                                .EnableMenuItems = [this] { EnableMenuItems(); }});
}

QAction* Window1::FileMenu() const { return SharedMenuBar::item(this, u"FileMenu"); }
QAction* Window1::MouseTipsMenu() const { return SharedMenuBar::item(this, u"MouseTipsMenu"); }

void Window1::AboutZORV_Action() { emit aboutBoxRequested(); }

void Window1::ZORVLic_Action() { emit licenseRequested(); }

void Window1::Instructionsmenu_Action() { emit instructionsRequested(); }

void Window1::MouseTipsMenu_Action() { aids_->BoxMouse->setChecked(!aids_->BoxMouse->isChecked()); }

void Window1::EnableMenuItems() {
  if (QAction* item = MouseTipsMenu()) item->setText(SharedMenuBar::mouseTipsCaption(aids_->BoxMouse->isChecked()));
}
