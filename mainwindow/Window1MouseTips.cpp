// The mouse tips: help tags on the main window's controls, all on or all off, switched by BoxMouse.
#include "mainwindow/Window1.h"

#include "controls/HelpTagsBeneath.h"
#include "controls/PictureCanvas.h"
#include "mainwindow/AidsPanel.h"

#include <QCheckBox>
#include <QLabel>

namespace {

const QString kTipsOffText =
    QStringLiteral("When selected, holding the mouse over a control will show its help box (like this one).");

}  // namespace

void Window1::connectMouseTips() {
  connect(aids_, &AidsPanel::mouseTipsToggled, this, &Window1::BoxMouse_Action);
  // Group boxes let the mouse through, and texts lie over the panels they label: their tags are
  // found beneath the pointer.
  HelpTagsBeneath::install(content_);
}

bool Window1::mouseTipsOn() const { return aids_->BoxMouse->isChecked(); }

void Window1::BoxMouse_Action() {
  const bool on = aids_->BoxMouse->isChecked();
  for (const WindowPanel* panel : panels())
    for (const auto& [control, text] : panel->tips()) control->setToolTip(on ? text : QString());
  // Off, the switch and its label tell how to turn the tips on; on, the label keeps that text.
  if (!on) {
    aids_->BoxMouse->setToolTip(kTipsOffText);
    aids_->StaticMouseTips->setToolTip(kTipsOffText);
  }
  if (StatsOpen_) emit statisticsTipsChanged(on);
}
