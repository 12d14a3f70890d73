#include "app/App.h"

#include "app/ActiveWindowFollower.h"
#include "app/Menu.h"
#include "app/InputLink.h"
#include "app/ProgressLink.h"
#include "app/StartupScreen.h"
#include "app/WindowLinks.h"
#include "controls/DesignLook.h"
#include "mainwindow/Window1.h"
#include "platform/HeldKeys.h"
#include "platform/NoticeBoard.h"
#include "platform/QuitOnSignals.h"
#include "platform/RuntimeError.h"
#include "resources/Pictures.h"
#include "sound/SoundThreads.h"

#include <QEventLoop>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <memory>

// The installed icon of the desktop's theme, or the about box's own icon where none is installed.
static QIcon applicationIcon() {
  QIcon fallback;
  if (const PictureRef icon = Pictures::icon64x64()) {
    fallback.addPixmap(QPixmap::fromImage(withWhiteTransparent(icon->image())));
    if (!icon->doubleImage().isNull()) fallback.addPixmap(QPixmap::fromImage(withWhiteTransparent(icon->doubleImage())));
  }
  return QIcon::fromTheme(QStringLiteral(VANTELO_APP_ID), fallback);
}

App::App(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(QStringLiteral("Vantelo"));
  setApplicationVersion(QStringLiteral(PROJECT_VERSION));
  // The desktop matches the windows to the installed entry and its icon by this name.
  setDesktopFileName(QStringLiteral(VANTELO_APP_ID));
  setWindowIcon(applicationIcon());
  applyDesignLook();
  // Closing the main window quits, whatever other window is still open.
  setQuitOnLastWindowClosed(false);
  Menu::provideToWindows();
  // A logout, a shutdown or Ctrl+C in the terminal ends the run as Quit does, without the question
  // about checks not saved: no one may be there to answer it.
  connect(new QuitOnSignals(this), &QuitOnSignals::received, this, [this] {
    // Also while that question is up: the quit closes it unanswered.
    ProgressLink::instance().writeAsideBeforeEnd();
    settled_ = true;
    quit();
  });
}

int App::run() {
  int code = 1;
  try {
    startUp();
    code = exec();
  } catch (const std::exception& error) {  // before the event loop ran: nothing else can catch it
    reportFatal(QString::fromUtf8(error.what()));
  }
  delete Window1::existing();  // stops every note still sounding before the player goes
  // A sound thread stuck in a sound server that stopped answering cannot be waited for, and must not
  // run on while the process's static objects are destroyed: the process ends here, past them.
  if (!SoundThreads::waitUntilNone(std::chrono::milliseconds(50))) {
    std::fflush(nullptr);
    std::_Exit(code);
  }
  return code;
}

bool App::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const RuntimeError& error) {
    fail(error.message());
  } catch (const std::exception& error) {
    fail(QString::fromUtf8(error.what()));
  }
  return false;
}

bool App::event(QEvent* event) {
  if (event->type() == QEvent::Quit && !settled_) {
    settled_ = true;
    if (!ProgressLink::instance().savedBeforeQuit()) {
      // The question is asked after this quit is called off, then the application quits again: inside
      // the quit event the toolkit delivers no window-system events, so a window shown there is never drawn.
      QMetaObject::invokeMethod(
          this,
          [] {
            ProgressLink::instance().settleBeforeQuit();
            QCoreApplication::quit();
          },
          Qt::QueuedConnection);
      event->ignore();
      return true;
    }
  }
  return QApplication::event(event);
}

void App::fail(const QString& message) {
  if (failing_) return;  // already on the way out
  failing_ = true;
  if (Window1* main = Window1::existing()) main->stopPlayback();  // silence before anything else
  // Reported once the event in which it happened has been left.
  QMetaObject::invokeMethod(
      this,
      [message] {
        reportFatal(message);
        QCoreApplication::exit(1);
      },
      Qt::QueuedConnection);
}

void App::reportFatal(const QString& message) {
  QString shown = message;
  shown.replace(QChar(13), QChar(10));  // one location name to a line
  QMessageBox box(QMessageBox::Critical, QStringLiteral("Vantelo"),
                  QStringLiteral("Vantelo met an error it cannot recover from and has to quit."), QMessageBox::Ok);
  box.setInformativeText(shown);
  box.setTextInteractionFlags(Qt::TextSelectableByMouse);
  box.button(QMessageBox::Ok)->setText(QStringLiteral("Quit"));
  box.exec();
}

void App::bringUpToDate(const QString& path) {
  // On a thread of its own (a store of its own, closed there), so that the splash goes on being
  // drawn meanwhile; the loop takes no input and no signal, so nothing else of the start-up runs.
  QEventLoop wait;
  std::unique_ptr<QThread> worker(QThread::create([path] { const ProgressStore store(path); }));
  connect(worker.get(), &QThread::finished, &wait, &QEventLoop::quit);
  worker->start();
  wait.exec(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
  worker->wait();
}

StartupScreen* App::startUp(int splashMs, NotePlayerFactory makePlayer) {
  HeldKeys::install();
  ActiveWindowFollower::install();
  auto* splash = new StartupScreen(splashMs, makePlayer);
  // Listening before the splash shows: showing it can deliver a press already queued, which hands
  // over at once, and a hand-over that no one heard would leave the run without its history.
  connect(splash, &StartupScreen::handedOver, qApp, [] {
    // Listening first: a report made (on a player thread) while the pending ones are shown still
    // reaches the user, in a box of its own.
    if (NoticeBoard* board = NoticeBoard::inUse())
      board->setListener([] { QMetaObject::invokeMethod(qApp, &App::showNotices, Qt::QueuedConnection); });
    showNotices();
    // The history is read once the main window is up; what the store has to say comes as a notice.
    QTimer::singleShot(ProgressLink::kOpenDelayMs, qApp, [] {
      if (!ProgressLink::instance().isOpen()) ProgressLink::instance().open();
      // Keyboards are looked for once the window is up, quietly: without one nothing changes.
      InputLink::instance().startInput();
    });
  });
  splash->show();
  if (splash->isVisible()) splash->repaint();  // on screen before the main window is built
  // An earlier version's history is brought up to date before the main window is built (seconds,
  // for a long one), while the splash says so, rather than freezing the window in use.
  if (ProgressStore::needsBringingUpToDate(ProgressStore::defaultPath())) {
    splash->setNote(QStringLiteral("Bringing your history up to date\u2026"));
    bringUpToDate(ProgressStore::defaultPath());
    ProgressLink::instance().open();
    splash->setNote({});
  }
  QTimer::singleShot(0, qApp, [makePlayer = std::move(makePlayer)] { Open(makePlayer); });
  return splash;
}

void App::Open(const NotePlayerFactory& makePlayer) {
  Window1* main = WindowLinks::mainWindow(makePlayer);
  if (!main->isVisible()) main->hide();
}

void App::showNotices() {
  NoticeBoard* board = NoticeBoard::inUse();
  const QStringList notices = board ? board->takePending() : QStringList();
  if (notices.isEmpty()) return;
  auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Vantelo"), notices.join(QStringLiteral("\n\n")),
                              QMessageBox::Ok, Window1::existing());
  box->setAttribute(Qt::WA_DeleteOnClose);
  // Not modal: the main window stays usable behind it, and its close box still quits.
  box->setWindowModality(Qt::NonModal);
  box->show();
}
