#include "app/App.h"

#include "app/StartupScreen.h"
#include "app/StatisticsLink.h"
#include "mainwindow/Window1.h"
#include "platform/HeldKeys.h"
#include "platform/UserNotices.h"

#include <QMessageBox>
#include "controls/DesignLook.h"
#include <QTimer>

App::App(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(QStringLiteral("Vantelo"));
  setApplicationVersion(QStringLiteral(PROJECT_VERSION));
  applyDesignLook();
  // Closing the main window quits, whatever other window is still open.
  setQuitOnLastWindowClosed(false);
}

int App::run() {
  startUp();
  const int code = exec();
  delete Window1::existing();  // stops every note still sounding before the player goes
  return code;
}

StartupScreen* App::startUp(int splashMs) {
  HeldKeys::install();
  auto* splash = new StartupScreen(splashMs);
  splash->show();
  splash->repaint();  // on screen before the main window is built
  QTimer::singleShot(0, qApp, &App::Open);
  connect(splash, &StartupScreen::handedOver, qApp, [] {
    showNotices();
    UserNotices::setListener([] { QMetaObject::invokeMethod(qApp, &App::showNotices, Qt::QueuedConnection); });
  });
  return splash;
}

void App::Open() {
  Window1* main = Window1::instance();
  StatisticsLink::connect(main);
  if (!main->isVisible()) main->hide();
}

void App::showNotices() {
  const QStringList notices = UserNotices::takePending();
  if (notices.isEmpty()) return;
  auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Vantelo"), notices.join(QStringLiteral("\n\n")),
                              QMessageBox::Ok, Window1::existing());
  box->setAttribute(Qt::WA_DeleteOnClose);
  // Not modal: the main window stays usable behind it, and its close box still quits.
  box->setWindowModality(Qt::NonModal);
  box->show();
}
