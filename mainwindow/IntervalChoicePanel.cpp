#include "mainwindow/IntervalChoicePanel.h"

#include "controls/ControlNames.h"
#include "controls/DesignFont.h"
#include "controls/WidgetFactory.h"
#include "engine/Vocabulary.h"
#include "mainwindow/IntSelBox.h"

#include <QFrame>
#include <QGroupBox>
#include <QRadioButton>

using namespace WidgetFactory;

IntervalChoicePanel::IntervalChoicePanel(QWidget* canvas, QObject* parent) : WindowPanel(parent) {
  setObjectName(QStringLiteral("IntervalChoicePanel"));
  const FontSpec lucida12{"Lucida Grande", 12};
  GroupIntSel = groupBox(canvas, {57, 20, 407, 40});
  for (int k = 0; k < 12; ++k) {
    auto* box = new ::IntSelBox(canvas, k);
    box->claimPress = [this](int i, QPoint p) { return claimPress && claimPress(i, p); };
    connect(box->presses(), &PressSignals::released, this, &IntervalChoicePanel::intervalReleased);
    connect(box, &QCheckBox::toggled, this, [this, k] { emit intervalToggled(k); });
    box->setText(Vocabulary::intervalName(k + 1));
    box->setFont(designFont(QStringLiteral("Lucida Grande"), 12));
    const int width = (k == 4 || k == 6 || k == 11) ? 34 : (k == 5 ? 36 : 38);
    if (k % 2 == 0)
      box->setGeometry(67 + 26 * k, 43, width, 14);
    else
      box->setGeometry(96 + 26 * (k - 1), 24, width, 14);
    IntSelBoxes[k] = box;
  }
  Separator12 = separator(canvas, {386, 23, 8, 34});
  ButtonAll = radioButton(canvas, QStringLiteral("All"), {401, 24, 36, 16}, lucida12);
  ButtonNone = radioButton(canvas, QStringLiteral("None"), {401, 42, 50, 16}, lucida12);
  // All and None can both be cleared by a click on an interval box, so they are not auto-exclusive.
  for (QRadioButton* button : {ButtonAll, ButtonNone}) {
    button->setAutoExclusive(false);
    connect(button, &QRadioButton::clicked, this, [this, button] { emit choiceClicked(button); });
  }
  ButtonAll->setChecked(true);

  ControlNames::nameAfterMembers({CONTROL_NAMED(GroupIntSel), CONTROL_NAMED(Separator12), CONTROL_NAMED(ButtonAll),
                                  CONTROL_NAMED(ButtonNone)});
  ControlNames::nameElements(IntSelBoxes, "IntSelBox");

  for (int k = 0; k < 12; ++k) {
    IntSelBoxes[k]->setAccessibleName(Vocabulary::intervalName(k + 1));
    IntSelBoxes[k]->setAccessibleDescription(Vocabulary::spokenIntervalSize(k + 1) +
                                             QStringLiteral(": new rows may use it when ticked"));
  }
  ButtonAll->setAccessibleName(QStringLiteral("All"));
  ButtonAll->setAccessibleDescription(QStringLiteral("Ticks every interval size"));
  ButtonNone->setAccessibleName(QStringLiteral("None"));
  ButtonNone->setAccessibleDescription(QStringLiteral("Clears every interval size"));
}

std::vector<QWidget*> IntervalChoicePanel::focusChain() const {
  std::vector<QWidget*> chain(IntSelBoxes.begin(), IntSelBoxes.end());
  chain.insert(chain.end(), {ButtonAll, ButtonNone});
  return chain;
}

WindowPanel::Tips IntervalChoicePanel::tips() const {
  return {{GroupIntSel, QStringLiteral("Select the Intervals to be used.")}};
}
