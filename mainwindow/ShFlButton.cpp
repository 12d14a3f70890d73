/*
 * Drives the two-half sharp/flat switch. A press, a drag and a release over the picture redraw the
 * face, showing the half under the pointer pressed. A release over a half, a key, or a direct call
 * to choose sets state_ and emits action(). showResting redraws from state_, so the face and the
 * accessible description always follow the stored spelling.
 */
#include "mainwindow/ShFlButton.h"

#include "controls/KeyActivation.h"
#include "resources/Pictures.h"

ShFlButton::ShFlButton(QWidget* parent) : PictureCanvas(parent) {
  setFocusPolicy(Qt::TabFocus);
  showResting();
}

// Each half is 14 wide. x 0 and x 29 or more fall outside; for example, x 14 is Sharps and x 15 is
// Flats.
ShFlButton::Half ShFlButton::halfAt(int x) {
  if (x >= 1 && x <= 14) return Half::Sharps;
  if (x >= 15 && x <= 28) return Half::Flats;
  return Half::None;
}

bool ShFlButton::pressDown(QPoint p) {
  if (const Half half = halfAt(p.x()); half != Half::None) showPressed(half);
  // Always returns true, claiming the press even when it lands on neither half.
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
  choose(half);
}

// Choosing the spelling already chosen still redraws and emits action(); None changes nothing.
void ShFlButton::choose(Half half) {
  if (half == Half::None) return;
  state_ = half == Half::Sharps ? 1 : 0;
  showResting();
  emit action();
}

// When operatesFocusedControl accepts the key, the spelling flips; keys not handled are ignored,
// so the parent still receives them.
void ShFlButton::keyPressEvent(QKeyEvent* event) {
  if (operatesFocusedControl(this, event))
    choose(state_ == 1 ? Half::Flats : Half::Sharps);
  else if (event->key() == Qt::Key_Left)
    choose(Half::Sharps);
  else if (event->key() == Qt::Key_Right)
    choose(Half::Flats);
  else
    event->ignore();
}

void ShFlButton::showPressed(Half half) {
  if (half == Half::Sharps)
    setBackdrop(Pictures::Sharpsd());
  else if (half == Half::Flats)
    setBackdrop(Pictures::flatsd());
  else
    showResting();
}

// The accessible description follows the face, so screen readers hear the current spelling.
void ShFlButton::showResting() {
  setBackdrop(state_ == 1 ? Pictures::Sharps() : Pictures::Flats());
  setAccessibleDescription(state_ == 1 ? QStringLiteral("Note names with sharps") : QStringLiteral("Note names with flats"));
}
