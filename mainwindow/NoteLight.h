#pragma once

#include "controls/PressClaiming.h"

#include <QRadioButton>

class Window1;

// The light over a note column. The program selects it while its note sounds; a press replays the
// note instead of selecting the light.
class NoteLight : public PressClaiming<QRadioButton> {
  Q_OBJECT
 public:
  NoteLight(Window1* window, QWidget* parent, int index);
  int index() const { return index_; }

 protected:
  bool pressDown(QPoint p) override;
  void pressUp(QPoint p) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  Window1* window_;
  int index_;
};
