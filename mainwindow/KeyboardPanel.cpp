#include "mainwindow/KeyboardPanel.h"

#include "controls/AccessibleControls.h"
#include "controls/ControlNames.h"
#include "controls/PictureCanvas.h"
#include "controls/ShapeWidget.h"
#include "controls/WidgetFactory.h"
#include "engine/KeyboardGeometry.h"
#include "engine/Vocabulary.h"
#include "mainwindow/key.h"
#include "resources/Pictures.h"

#include <QLabel>
#include <QTimer>

using namespace WidgetFactory;

namespace {
const QColor kDotBlue(0x68, 0xA9, 0xEA);
}  // namespace

KeyboardPanel::KeyboardPanel(QWidget* canvas, QObject* parent) : WindowPanel(parent) {
  setObjectName(QStringLiteral("KeyboardPanel"));
  QWidget* w = canvas;
  for (int pass = 0; pass < 2; ++pass) {  // white keys first, so the black ones lie above them
    for (int i = 0; i < KeyboardGeometry::kKeyCount; ++i) {
      if (KeyboardGeometry::isBlackKey(i) != (pass == 1)) continue;
      auto* area = new ::key(w, i);
      area->claimPress = [this](int index, QPoint) { return claimKey && claimKey(index); };
      connect(area->presses(), &PressSignals::released, this, &KeyboardPanel::keyReleased);
      area->setGeometry(KeyboardGeometry::keyRect(i));
      keys[i] = area;
    }
  }
  Canvas2 = new PictureCanvas(w);
  Canvas2->setGeometry(KeyboardGeometry::kCanvas);
  Canvas2->setBackdrop(Pictures::Keyboard3());
  Canvas2->onMouseDown = [this](QPoint p) { return claimKeyboard && claimKeyboard(p); };
  Canvas2->onMouseUp = [this](QPoint p) { emit keyboardReleased(p); };
  Canvas2->onPressBeneath = [this](QPoint p) { return keyUnderKeyboard(p); };

  Oval1 = new ShapeWidget(ShapeWidget::Kind::Oval, w);
  Oval1->setGeometry(517, 569, 8, 8);
  Oval1->setFill(Qt::black);
  Oval1->setBorder(kDotBlue, 3);
  Oval1->hide();
  RoundRectangle2 = roundRect(w, {517, 590, 7, 42}, kDotBlue, QColor(), 0, 4);
  RoundRectangle2->hide();
  StaticText43 = label(w, QStringLiteral("The Keyboard is OFF while Testing"), {125, 467, 510, 35}, {"Lucida Grande", 28, true},
                       Qt::AlignHCenter | Qt::AlignTop);
  StaticText43->hide();

  ControlNames::nameAfterMembers(
      {CONTROL_NAMED(Canvas2), CONTROL_NAMED(Oval1), CONTROL_NAMED(RoundRectangle2), CONTROL_NAMED(StaticText43)});
  ControlNames::nameElements(keys, "key");

  for (int i = 0; i < KeyboardGeometry::kKeyCount; ++i) {
    // A press from a screen reader plays the key's note briefly, as a short click would.
    AccessibleControls::makePressable(keys[i], QAccessible::Button,
                                      Vocabulary::spokenKey(i + KeyboardGeometry::kLowestNote), [this, i] {
                                        if (!claimKey || !claimKey(i)) return;
                                        QTimer::singleShot(400, this, [this, i] { emit keyReleased(i); });
                                      });
  }
  Canvas2->setAccessibleName(QStringLiteral("Keyboard"));
  Canvas2->setAccessibleDescription(QStringLiteral("Plays the key pressed (Practice mode)"));
  Oval1->setAccessibleName(QStringLiteral("Note dot"));
  Oval1->setAccessibleDescription(QStringLiteral("Shows the key of the note sounding"));
  RoundRectangle2->setAccessibleName(QStringLiteral("Key marker"));
}

WindowPanel::Tips KeyboardPanel::tips() const {
  return {{Canvas2, QStringLiteral("Click on the keyboard to play notes.")}};
}

QWidget* KeyboardPanel::keyUnderKeyboard(QPoint canvasPoint) const {
  const int i = KeyboardGeometry::keyAt(Canvas2->mapToParent(canvasPoint));
  return i < 0 ? nullptr : keys[i];
}
