#include "mainwindow/IntBox.h"

#include "mainwindow/Window1.h"

IntBox::IntBox(Window1* window, QWidget* parent, int index) : IndicatorBox(parent, index) {
  onPress = [window](int i) { window->IntBox_MouseDown(i); };
  onRelease = [window](int i) { window->IntBox_MouseUp(i); };
}
