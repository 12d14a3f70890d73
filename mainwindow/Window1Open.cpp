#include "mainwindow/Window1.h"

#include "controls/InstrumentList.h"
#include "controls/ShapeWidget.h"
#include "mainwindow/AidsPanel.h"
#include "mainwindow/IntervalChoicePanel.h"
#include "mainwindow/KeyboardPanel.h"
#include "mainwindow/RowSettingsPanel.h"
#include "mainwindow/ScorePanel.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

// The opening set-up. Each value set here runs that control's own change handler, and later
// settings rest on earlier ones, so the order matters.
void Window1::Open() {
  keyboard_->Oval1->resize(0, 0);
  LastNumInts_ = 1;
  selectRadio(choice_->ButtonAll);
  settings_->SliderRange->setValue(12);
  session_.setRange(12);
  settings_->SliderInt->setValue(4);
  settings_->SliderInt->setValue(4);
  settings_->SliderTempo->setValue(2100);
  settings_->SliderRepeat->setValue(5);
  settings_->SliderRepeat->setValue(0);
  selectRadio(score_->RadioPractice);
  aids_->ListBox1->setCurrentRow(0);
  aids_->RadioActualPitch->setChecked(true);
  aids_->BoxMouse->setChecked(false);
  BoxMouse_Action();  // the off state, although the box was unticked already
  settings_->ButtonNew->click();
}
