#include "mainwindow/ShFlButton.h"

#include "resources/Pictures.h"

ShFlButton::ShFlButton(QWidget* parent) : PictureCanvas(parent) { setBackdrop(Pictures::Flats()); }

ShFlButton::Half ShFlButton::halfAt(int x) {
  if (x >= 1 && x <= 14) return Half::Sharps;
  if (x >= 15 && x <= 28) return Half::Flats;
  return Half::None;
}

bool ShFlButton::pressDown(QPoint p) {
  if (const Half half = halfAt(p.x()); half != Half::None) showPressed(half);
  return true;
}

void ShFlButton::pressDrag(QPoint p) {
  // Above or below the switch no half is pressed, whatever x is.
  showPressed(p.y() >= 1 && p.y() <= 18 ? halfAt(p.x()) : Half::None);
}

void ShFlButton::pressUp(QPoint p) {
  // The row just below the switch still counts for the release.
  const Half half = p.y() >= 1 && p.y() <= 19 ? halfAt(p.x()) : Half::None;
  if (half == Half::None) {
    showResting();  // nothing chosen: no half may stay pressed
    return;
  }
  state_ = half == Half::Sharps ? 1 : 0;
  showResting();
  emit action();
}

void ShFlButton::showPressed(Half half) {
  if (half == Half::Sharps)
    setBackdrop(Pictures::Sharpsd());
  else if (half == Half::Flats)
    setBackdrop(Pictures::flatsd());
  else
    showResting();
}

void ShFlButton::showResting() { setBackdrop(state_ == 1 ? Pictures::Sharps() : Pictures::Flats()); }
