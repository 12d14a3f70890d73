#include "mainwindow/IntSelBox.h"

#include "controls/KeyActivation.h"
#include "mainwindow/Window1.h"

IntSelBox::IntSelBox(Window1* window, QWidget* parent, int index)
    : PressClaiming<QCheckBox>(parent), window_(window), index_(index) {
  connect(this, &QCheckBox::toggled, this, [this] { window_->IntSelBox_Action(index_); });
}

bool IntSelBox::pressDown(QPoint p) { return window_->IntSelBox_MouseDown(index_, p.x(), p.y()); }

void IntSelBox::pressUp(QPoint p) { window_->IntSelBox_MouseUp(index_, p.x(), p.y()); }

void IntSelBox::keyPressEvent(QKeyEvent* event) {
  if (!operatesFocusedControl(this, event) || !isEnabled()) {
    event->ignore();
    return;
  }
  const QPoint middleOfTheBox(7, 7);
  if (!event->isAutoRepeat() && pressDown(middleOfTheBox)) pressUp(middleOfTheBox);
}
