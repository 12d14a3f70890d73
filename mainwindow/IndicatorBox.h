#pragma once

#include "controls/IndexedPress.h"

#include <QCheckBox>

// A tick box that only the program sets: presses are reported and never toggle it. The answer
// row's interval and note boxes are of this kind. It only shows a judgement, so it takes no focus:
// Tab goes from pop-up to pop-up, and screen readers read the box all the same.
class IndicatorBox : public IndexedPress<QCheckBox> {
  Q_OBJECT
 public:
  IndicatorBox(QWidget* parent, int index);
};
