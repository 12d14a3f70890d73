#pragma once

#include "controls/IndexedPress.h"

#include <QRadioButton>

// The light over a note column. The program selects it while its note sounds; a press is reported
// (its owner replays the note) instead of selecting the light.
class NoteLight : public IndexedPress<QRadioButton> {
  Q_OBJECT
 public:
  NoteLight(QWidget* parent, int index);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};
