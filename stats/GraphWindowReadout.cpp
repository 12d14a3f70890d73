// The mouse read-out: the exact value of the entry under the mouse, shown by moving five controls.
#include "stats/GraphWindow.h"

#include "controls/PictureCanvas.h"
#include "controls/ShapeWidget.h"
#include "engine/GraphReadout.h"

#include <QCheckBox>
#include <QLabel>

// The y position is ignored and only the slot under x matters; with the Mouse box unticked,
// nothing is shown.
void GraphWindow::GraphCanvas_MouseMove(int index, int x, int) {
  if (!CheckMouse->isChecked()) return;
  const int slot = GraphReadout::slotUnder(x);
  if (slot < 0) return;  // over the scale labels
  // Repeated moves within one slot of one graph do nothing; the slot and graph are recorded before
  // placing, so even a Keep answer counts.
  if (slot == LastX && index == LastY) return;
  LastX = slot;
  LastY = index;

  const GraphReadout::Placement placement = GraphReadout::place(index, slot, results_);
  switch (placement.action) {
    case GraphReadout::Placement::Action::Keep:
      return;
    case GraphReadout::Placement::Action::Hide:
      hideReadout();
      return;
    case GraphReadout::Placement::Action::Show:
      break;
  }
  Canvas1->setGeometry(placement.box);
  StaticText1->move(placement.valueAt);
  StaticText1->setText(placement.value);
  Line5->setLine(placement.lineFrom, placement.lineTo);
  Staticnumber->move(placement.numberAt);
  Staticnumber->setText(placement.number);
  Oval1->move(placement.marker);
  // The parts are shown only after all of them have been moved and filled.
  for (QWidget* part : std::initializer_list<QWidget*>{Line5, Canvas1, Staticnumber, StaticText1, Oval1}) part->show();
}

void GraphWindow::GraphCanvas_MouseExit(int) {
  hideReadout();
  // -1 matches no slot, so the next move over any graph places the read-out again.
  LastX = -1;
}

void GraphWindow::hideReadout() {
  for (QWidget* part : std::initializer_list<QWidget*>{StaticText1, Canvas1, Oval1, Line5, Staticnumber}) part->hide();
}
