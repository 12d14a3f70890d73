// The on-screen keyboard, the Show Notes switch and the sharp/flat switch.
#include "mainwindow/Window1.h"

#include "controls/PictureCanvas.h"
#include "controls/ShapeWidget.h"
#include "engine/KeyboardGeometry.h"
#include "engine/Vocabulary.h"
#include "mainwindow/AidsPanel.h"
#include "mainwindow/AnswerRowPanel.h"
#include "mainwindow/HeldNotes.h"
#include "mainwindow/KeyboardPanel.h"
#include "mainwindow/NoteMenu.h"
#include "mainwindow/RowSettingsPanel.h"
#include "mainwindow/ShFlButton.h"
#include "mainwindow/key.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>

namespace {
const QColor kFrameBlue(0x68, 0xA9, 0xEA);
// Two rounded outlines, one inside the other: a frame two pixels wide round the keyboard picture.
constexpr QRect kFrameOuter{35, 419, 678, 85};
constexpr QRect kFrameInner{36, 420, 676, 83};
constexpr QRect kFrameArea{34, 418, 679, 86};
}  // namespace

bool Window1::Canvas2_MouseDown(int, int) {
  // Outside Test mode the picture declines the press, which goes on to the key beneath.
  if (!session_.inTest()) return false;
  keyboard_->StaticText43->show();
  return true;
}

void Window1::Canvas2_MouseUp(int, int) { keyboard_->StaticText43->hide(); }

bool Window1::key_MouseDown(int index) {
  if (session_.inPractice()) {
    keyboard_->RoundRectangle2->show();
    const int left = DrawGDot(index);  // sets the marker's top and size first
    keyboard_->RoundRectangle2->move(left, keyboard_->RoundRectangle2->y());
    heldNotes_->start(key(index), index + KeyboardGeometry::kLowestNote);
  }
  return true;  // the release comes back to this key wherever it happens
}

void Window1::key_MouseUp(int index) {
  keyboard_->RoundRectangle2->hide();
  heldNotes_->release(key(index));
}

int Window1::DrawGDot(int i) {
  const QRect marker = KeyboardGeometry::markerRect(i);
  keyboard_->RoundRectangle2->setGeometry(keyboard_->RoundRectangle2->x(), marker.top(), marker.width(), marker.height());
  return marker.left();
}

void Window1::BoxShow_Action() {
  const bool on = aids_->BoxShow->isChecked();
  keyboard_->Oval1->resize(on ? 8 : 0, on ? 8 : 0);
  aids_->RadioActualPitch->setEnabled(on);
  aids_->RadioStartOnC->setEnabled(on);
  content_->update(kFrameArea);
}

void Window1::paintShowNotesFrame(QPainter& painter) const {
  if (!aids_->BoxShow || !aids_->BoxShow->isChecked()) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(kFrameBlue, 1));
  painter.setBrush(Qt::NoBrush);
  // A one-pixel outline inside each rectangle: the pen runs along the centres of its edge pixels.
  for (const QRect& r : {kFrameOuter, kFrameInner})
    painter.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
  painter.restore();
}

void Window1::ShFlButton1_Action() {
  const QStringList& names = settings_->ShFlButton1->State() == 1 ? Vocabulary::noteNamesSharp() : Vocabulary::noteNamesFlat();
  // Renamed in place: every pop-up keeps its selected index, so each answer keeps its pitch, and no
  // change handler runs.
  for (::NoteMenu* menu : answerRow_->NoteMenus)
    for (int i = 0; i < menu->count() && i < names.size(); ++i) menu->setItemText(i, names.at(i));
}
