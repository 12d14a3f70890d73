#include "controls/AutoButton.h"

#include "controls/AccessibleControls.h"
#include "controls/FocusFrame.h"
#include "controls/KeyActivation.h"

#include <QKeyEvent>
#include <QPainter>

namespace {

constexpr int kFadedAlpha = 130;  // a mask grey of 125 lets 130 of 255 show

// source drawn unscaled at (0, 0) over white, cut to size; at scale 2 from the source's
// double-size copy, into an image of twice the size.
QImage drawnOverWhite(const Picture& source, QSize size, int scale = 1) {
  QImage image(size * scale, QImage::Format_ARGB32);
  image.setDevicePixelRatio(scale);
  image.fill(Qt::white);
  QPainter painter(&image);
  source.draw(painter, QPoint(0, 0));
  return image;
}

// Every pixel but pure white at the faded opacity.
QImage faded(QImage image) {
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const QRgb rgb = line[x] & 0x00FFFFFFu;
      line[x] = rgb == 0x00FFFFFFu ? rgb : (rgb | (QRgb(kFadedAlpha) << 24));
    }
  }
  return image;
}

// The double-size copy of a look, made from the source's own double-size copy when a screen
// first needs it.
std::function<QImage()> doubleLook(const PictureRef& source, QSize size, QImage (*finish)(QImage)) {
  return [source, size, finish]() -> QImage {
    if (source->doubleImage().isNull()) return {};
    return finish(drawnOverWhite(*source, size, 2));
  };
}

QImage asDrawn(QImage image) { return image; }

}  // namespace

AutoButton::AutoButton(QWidget* parent) : PressClaiming<QWidget>(parent) {
  setFocusPolicy(Qt::TabFocus);
  AccessibleControls::makePressable(this, QAccessible::Button, QString(), [this] { emit action(); });
}

void AutoButton::setBackdrop(PictureRef picture) {
  backdrop_ = std::move(picture);
  update();
}

void AutoButton::open() {
  emit opened();
  if (!backdrop_) return;
  enabledIcon = backdrop_;
  disabledIcon = makeDisabledIcon(backdrop_);
  pressedIcon = makePressedIcon(temp);
  if (!isEnabled()) setBackdrop(disabledIcon);
}

PictureRef AutoButton::makeDisabledIcon(const PictureRef& source) const {
  if (!source) return nullptr;
  source->setTransparent(true);
  auto look = std::make_shared<Picture>(faded(drawnOverWhite(*source, size())), doubleLook(source, size(), faded));
  look->setTransparent(true);
  return look;
}

PictureRef AutoButton::makePressedIcon(const PictureRef& source) const {
  if (!source) return nullptr;
  auto lit = std::make_shared<Picture>(drawnOverWhite(*source, size()), doubleLook(source, size(), asDrawn));
  lit->setTransparent(true);
  return lit;
}

void AutoButton::showLook(const PictureRef& look) {
  if (!enabledIcon || !look) return;
  setBackdrop(look);
}

void AutoButton::makeLitLookIfMissing() {
  if (!pressedIcon) pressedIcon = makePressedIcon(enabledIcon);
}

void AutoButton::paintEvent(QPaintEvent*) {
  if (!backdrop_) return;
  QPainter painter(this);
  backdrop_->draw(painter, QPoint(0, 0));
  drawKeyboardFocus(this, painter, rect());
}

// A disabled button never changes its look and raises nothing: every handler below starts by
// checking the enabled state, since Qt still delivers enter and leave events to disabled widgets.

void AutoButton::enterEvent(QEnterEvent*) {
  if (!isEnabled()) return;
  makeLitLookIfMissing();
  if (Toggle) {
    toggleOn = !toggleOn;
    showLook(normalShown() ? pressedIcon : enabledIcon);
  } else if (normalShown()) {
    showLook(pressedIcon);
  }
}

void AutoButton::leaveEvent(QEvent*) {
  if (!isEnabled() || Toggle) return;
  showLook(enabledIcon);
}

bool AutoButton::pressDown(QPoint) {
  if (!isEnabled()) return false;
  makeLitLookIfMissing();
  if (Toggle) {
    toggleOn = !toggleOn;
    if (!normalShown()) {
      // Switching off: the press ends here, and no drag or release follows.
      showLook(enabledIcon);
      emit mouseDown();
      emit mouseUp();
      return false;
    }
  }
  if (normalShown()) showLook(pressedIcon);
  emit mouseDown();
  return true;
}

void AutoButton::pressDrag(QPoint p) {
  if (!isEnabled()) return;
  makeLitLookIfMissing();
  const auto leaveOff = [this] {
    showLook(enabledIcon);
    dragOutside = true;
    toggleOn = false;
  };
  if (litShown() && outsideX(p.x())) leaveOff();
  if (litShown() && outsideY(p.y())) leaveOff();
  if (normalShown() && strictlyInside(p)) {
    showLook(pressedIcon);
    dragOutside = false;
    toggleOn = true;
  }
}

void AutoButton::pressUp(QPoint p) {
  if (!isEnabled() || !strictlyInside(p)) return;
  if (!Toggle) showLook(enabledIcon);
  emit action();
}

// Return on the focused button is a click; every other key goes on to the window.
void AutoButton::keyPressEvent(QKeyEvent* event) {
  if (!operatesFocusedControl(this, event) || !isEnabled()) {
    event->ignore();
    return;
  }
  if (!event->isAutoRepeat()) emit action();
}
