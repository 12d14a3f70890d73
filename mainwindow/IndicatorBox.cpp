#include "mainwindow/IndicatorBox.h"

IndicatorBox::IndicatorBox(QWidget* parent, int index) : IndexedPress<QCheckBox>(parent, index) {
  setFocusPolicy(Qt::NoFocus);
}
