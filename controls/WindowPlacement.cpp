#include "controls/WindowPlacement.h"

#include "controls/WindowFit.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace WindowPlacement {

namespace {

constexpr char kPlaced[] = "vantelo_placed";

QMargins ownFrameMargins(const QWidget* window) {
  const QWindow* handle = window->windowHandle();
  return handle ? handle->frameMargins() : QMargins();
}

// The frame the window system draws around a window. Before a window is first shown the desktop may
// not have told it yet; a framed window already on the screen has the same frame.
QMargins frameMargins(const QWidget* window) {
  if (const QMargins own = ownFrameMargins(window); !own.isNull()) return own;
  if (window->windowFlags().testFlag(Qt::FramelessWindowHint)) return {};
  for (const QWidget* other : QApplication::topLevelWidgets()) {
    if (other == window || !other->isVisible() || !other->windowHandle()) continue;
    if (const QMargins margins = other->windowHandle()->frameMargins(); !margins.isNull()) return margins;
  }
  return {};
}

QScreen* screenOf(const QWidget* opener) {
  if (opener)
    if (QScreen* screen = QGuiApplication::screenAt(opener->frameGeometry().center())) return screen;
  return QGuiApplication::primaryScreen();
}

QSize roomOn(const QScreen* screen, QMargins frame) { return screen->availableGeometry().size().shrunkBy(frame); }

void fit(QWidget* window, QRect frame, const QScreen* screen) {
  window->move(fitInside(frame, screen->availableGeometry()).topLeft());  // a window's position is its frame's
}

// Sizes a shown window for its screen again and keeps it inside the screen's free area.
void refit(QWidget* window, const QScreen* screen) {
  WindowFit::fitInto(window, roomOn(screen, frameMargins(window)));
  fit(window, window->frameGeometry(), screen);
}

// Where the desktop tells a window's frame only once the window is on the screen, the window is
// fitted again the first time its frame is known.
class FrameWatch : public QObject {
 public:
  explicit FrameWatch(QWidget* window) : QObject(window), window_(window) { window->installEventFilter(this); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Hide) {
      deleteLater();
    } else if ((event->type() == QEvent::Show || event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
               window_->isVisible()) {
      if (!ownFrameMargins(window_).isNull()) {
        if (const QScreen* screen = window_->screen()) refit(window_, screen);
        deleteLater();
      }
    }
    return false;
  }

 private:
  QWidget* window_;
};

}  // namespace

QRect fitInside(QRect frame, QRect available) {
  // The far edges are pulled in first, so that of a window too large the near edges stay on screen.
  const int x = std::max(std::min(frame.x(), available.right() + 1 - frame.width()), available.left());
  const int y = std::max(std::min(frame.y(), available.bottom() + 1 - frame.height()), available.top());
  return {QPoint(x, y), frame.size()};
}

void place(QWidget* window) {
  window->ensurePolished();
  if (!window->testAttribute(Qt::WA_Resized)) window->adjustSize();  // the size show() would give it
  QWidget* opener = QApplication::activeWindow();
  if (opener == window || (opener && !opener->isVisible())) opener = nullptr;
  const QScreen* screen = screenOf(opener);
  if (!screen) return;
  const QMargins margins = frameMargins(window);
  WindowFit::fitInto(window, roomOn(screen, margins));
  QRect frame(QPoint(), window->size().grownBy(margins));
  frame.moveCenter(opener ? opener->frameGeometry().center() : screen->availableGeometry().center());
  fit(window, frame, screen);
  if (margins.isNull() && !window->windowFlags().testFlag(Qt::FramelessWindowHint)) new FrameWatch(window);
}

QSize room(const QWidget* window) {
  const QScreen* screen = screenOf(QApplication::activeWindow());
  return screen ? roomOn(screen, frameMargins(window)) : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void fitToContent(QWidget* window) {
  if (!window->isVisible() && !WindowFit::scrollerOf(window)) {
    window->setFixedSize(window->sizeHint());  // sized for its screen when it is placed
    return;
  }
  if (const QScreen* screen = window->screen()) {
    if (window->isVisible()) {
      refit(window, screen);
    } else {
      WindowFit::fitInto(window, roomOn(screen, frameMargins(window)));
    }
  }
}

void bringToFront(QWidget* window) {
  if (!window->property(kPlaced).toBool()) {
    window->setProperty(kPlaced, true);
    place(window);
  }
  window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace WindowPlacement
