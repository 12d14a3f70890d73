#include "controls/WindowFit.h"

#include "controls/ContentScroller.h"

#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QScrollBar>

#include <algorithm>

namespace WindowFit {

namespace {

bool isFixed(const QWidget* window) { return window->minimumSize() == window->maximumSize(); }

// What a window holds besides its content: the menu bar above it, where the window draws one.
QSize aroundContent(const QWidget* window) {
  const QWidget* bar = nullptr;
  if (auto* main = qobject_cast<const QMainWindow*>(window)) {
    bar = main->menuWidget();
  } else if (window->layout()) {
    bar = window->layout()->menuBar();
  }
  const auto* menuBar = qobject_cast<const QMenuBar*>(bar);
  return {0, bar && !(menuBar && menuBar->isNativeMenuBar()) ? bar->sizeHint().height() : 0};
}

// Puts the window's content in a scroll area, in the content's place; null when the window has no
// such content (a window that paints itself).
ContentScroller* wrapContent(QWidget* window) {
  QWidget* content = nullptr;
  auto* main = qobject_cast<QMainWindow*>(window);
  QLayout* layout = window->layout();
  if (main) {
    content = main->centralWidget();
  } else if (layout && layout->count() == 1) {
    content = layout->itemAt(0)->widget();
  }
  if (!content) return nullptr;

  // Content that follows a resizable window keeps at least the size it has in the window's size so
  // far (less the menu bar around it), so that all of it can be scrolled to; the window itself may
  // then become smaller.
  const QSize sizeBefore = isFixed(window) ? QSize() : window->size();
  if (!isFixed(window) && !isFixed(content))
    content->setMinimumSize(content->minimumSize().expandedTo(sizeBefore - aroundContent(window)));
  // Moving a widget to another parent takes the focus from it: it is given back.
  const QPointer<QWidget> focused = window->focusWidget();
  ContentScroller* scroller = nullptr;
  if (main) {
    main->takeCentralWidget();
    scroller = new ContentScroller(content, main, sizeBefore);
    main->setCentralWidget(scroller);
  } else {
    scroller = new ContentScroller(content, window, sizeBefore);
    delete layout->replaceWidget(content, scroller);
    layout->setSizeConstraint(QLayout::SetDefaultConstraint);  // the window's size is set below, not by the layout
  }
  scroller->show();  // at once, not once the window's layout gets round to it
  if (focused && focused->isVisibleTo(window)) focused->setFocus(Qt::OtherFocusReason);
  return scroller;
}

}  // namespace

QSize fittedSize(QSize designed, QSize room, int scrollBarExtent) {
  // A bar across the bottom takes height, one down the side takes width: each may bring the other.
  bool across = false;
  bool down = false;
  for (int pass = 0; pass < 2; ++pass) {
    down = designed.height() + (across ? scrollBarExtent : 0) > room.height();
    across = designed.width() + (down ? scrollBarExtent : 0) > room.width();
  }
  return {std::min(designed.width() + (down ? scrollBarExtent : 0), room.width()),
          std::min(designed.height() + (across ? scrollBarExtent : 0), room.height())};
}

ContentScroller* scrollerOf(const QWidget* window) {
  return window->findChild<ContentScroller*>(QString(), Qt::FindDirectChildrenOnly);
}

QSize designedSize(const QWidget* window) {
  // A window of fixed design is as large as its whole content and menu bar (as its layout has it, or,
  // in the scroll area, as the content is); any other has the size its own code or its user gave it.
  const ContentScroller* scroller = scrollerOf(window);
  if (!scroller || !scroller->widget()) return isFixed(window) && window->layout() ? window->sizeHint() : window->size();
  return isFixed(window) ? scroller->widget()->size() + aroundContent(window) : scroller->windowSizeBefore();
}

void fitInto(QWidget* window, QSize room) {
  const QSize designed = designedSize(window);
  ContentScroller* scroller = scrollerOf(window);
  const bool fits = designed.width() <= room.width() && designed.height() <= room.height();
  if (!fits && !scroller) scroller = wrapContent(window);
  const QSize size = fits || !scroller ? designed : fittedSize(designed, room, scroller->verticalScrollBar()->sizeHint().width());
  if (isFixed(window)) {
    window->setFixedSize(size);
  } else if (size != window->size()) {
    window->setMinimumSize(window->minimumSize().boundedTo(size));
    window->resize(size);
  }
}

}  // namespace WindowFit
