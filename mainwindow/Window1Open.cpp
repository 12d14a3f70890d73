#include "mainwindow/Window1.h"

#include "controls/InstrumentList.h"
#include "controls/ShapeWidget.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

// The opening set-up. Each value set here runs that control's own change handler, and later
// settings rest on earlier ones, so the order matters.
void Window1::Open() {
  Oval1->resize(0, 0);
  LastNumInts_ = 1;
  selectRadio(ButtonAll);
  SliderRange->setValue(12);
  session_.setRange(12);
  SliderInt->setValue(4);
  SliderInt->setValue(4);
  SliderTempo->setValue(2100);
  SliderRepeat->setValue(5);
  SliderRepeat->setValue(0);
  selectRadio(RadioPractice);
  ListBox1->setCurrentRow(0);
  RadioActualPitch->setChecked(true);
  BoxMouse->setChecked(false);
  BoxMouse_Action();  // the off state, although the box was unticked already
  ButtonNew->click();
}
