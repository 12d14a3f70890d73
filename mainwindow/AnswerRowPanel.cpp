#include "mainwindow/AnswerRowPanel.h"

#include "controls/AccessibleControls.h"
#include "controls/ControlNames.h"
#include "controls/DesignFont.h"
#include "controls/WidgetFactory.h"
#include "mainwindow/IntBox.h"
#include "mainwindow/IntMenu.h"
#include "mainwindow/NoteBox.h"
#include "mainwindow/NoteLight.h"
#include "mainwindow/NoteMenu.h"
#include "mainwindow/Separator1.h"

#include <QButtonGroup>
#include <QGroupBox>

using namespace WidgetFactory;

AnswerRowPanel::AnswerRowPanel(QWidget* canvas, QObject* parent) : WindowPanel(parent) {
  setObjectName(QStringLiteral("AnswerRowPanel"));
  QWidget* w = canvas;
  GroupBox5 = groupBox(w, {37, 275, 675, 67});
  GroupBox7 = groupBox(w, {28, 351, 48, 40});
  const QFont system12 = designFont(QStringLiteral("System"), 12);
  const QFont lucida12 = designFont(QStringLiteral("Lucida Grande"), 12);

  noteLightGroup_ = new QButtonGroup(this);
  for (int k = 0; k < 12; ++k) {
    auto* light = new ::NoteLight(w, k);
    connect(light->presses(), &PressSignals::pressed, this, &AnswerRowPanel::lightPressed);
    connect(light->presses(), &PressSignals::released, this, &AnswerRowPanel::lightReleased);
    light->setFont(system12);
    light->setGeometry(k == 11 ? QRect(695, 272, 17, 20) : QRect(41 + 65 * k, 321, 17, 20));
    light->setVisible(k <= 1);
    noteLightGroup_->addButton(light, k);
    NoteLights[k] = light;
  }
  NoteLights[11]->setEnabled(false);

  for (int k = 0; k < 10; ++k) {
    auto* box = new ::IntBox(w, k);
    box->claimPress = [this](int i, QPoint) { return claimIntervalMark && claimIntervalMark(i); };
    connect(box->presses(), &PressSignals::released, this, &AnswerRowPanel::intervalMarkReleased);
    box->setFont(system12);
    box->setGeometry(73 + 65 * k, 277, 20, 20);
    box->setVisible(k == 0);
    IntBoxes[k] = box;

    auto* menu = new ::IntMenu(w, k);
    connect(menu, &AnswerMenu::answerChosen, this, &AnswerRowPanel::intervalChosen);
    connect(menu, &IntMenu::markPressed, this, [this](int i) {
      if (claimIntervalMark) claimIntervalMark(i);
    });
    connect(menu, &IntMenu::markReleased, this, &AnswerRowPanel::intervalMarkReleased);
    menu->setFont(lucida12);
    menu->setGeometry(51 + 65 * k, 298, 60, 20);
    menu->setVisible(k == 0);
    IntMenus[k] = menu;
  }
  for (int k = 0; k < 11; ++k) {
    auto* rule = new ::Separator1(w, k);
    rule->setGeometry(49 + 65 * k, 341, 1, 10);
    rule->setVisible(k <= 1);
    Separators1[k] = rule;

    auto* menu = new ::NoteMenu(w, k);
    connect(menu, &AnswerMenu::answerChosen, this, &AnswerRowPanel::noteChosen);
    menu->setFont(lucida12);
    menu->setGeometry(29 + 65 * k, 351, 48, 20);
    menu->setVisible(k <= 1);
    NoteMenus[k] = menu;

    auto* box = new ::NoteBox(w, k);
    box->claimPress = [this](int i, QPoint) { return claimNoteMark && claimNoteMark(i); };
    box->setFont(system12);
    box->setGeometry(k == 0 ? QRect(42, 395, 20, 20) : QRect(41 + 65 * k, 371, 20, 20));
    box->setVisible(k == 1);
    NoteBoxes[k] = box;
  }

  ControlNames::nameAfterMembers({CONTROL_NAMED(GroupBox5), CONTROL_NAMED(GroupBox7)});
  ControlNames::nameElements(IntBoxes, "IntBox");
  ControlNames::nameElements(IntMenus, "IntMenu");
  ControlNames::nameElements(NoteLights, "NoteLight");
  ControlNames::nameElements(Separators1, "Separator1");
  ControlNames::nameElements(NoteMenus, "NoteMenu");
  ControlNames::nameElements(NoteBoxes, "NoteBox");

  for (int k = 0; k <= 10; ++k) {
    const QString note = QStringLiteral("Note %1").arg(k + 1);
    NoteLights[k]->setAccessibleName(note + QStringLiteral(" light"));
    NoteLights[k]->setAccessibleDescription(QStringLiteral("Lit while the note sounds"));
    AccessibleControls::makeNamedChoice(NoteMenus[k], note);
    if (k == 0) NoteMenus[k]->setAccessibleDescription(QStringLiteral("The name of the first note, given"));
    AccessibleControls::makeMark(NoteBoxes[k], note + QStringLiteral(" mark"),
                                 QStringLiteral("Ticked when the note named is right"));
  }
  for (int k = 0; k < 10; ++k) {
    const QString interval = QStringLiteral("Interval %1").arg(k + 1);
    AccessibleControls::makeNamedChoice(IntMenus[k], interval);
    AccessibleControls::makeMark(IntBoxes[k], interval + QStringLiteral(" mark"),
                                 QStringLiteral("Ticked when the interval named is right; held down, or with Ctrl+Return "
                                                "held in the interval's pop-up, it sounds where the interval leads"));
  }
}

std::vector<QWidget*> AnswerRowPanel::focusChain() const {
  // The answer pop-ups as the row reads: the given first note, interval 1, note 2, interval 2 ...
  // The marks only show what the program judged (screen readers read them all the same), and the
  // note lights are one radio group, which Tab would visit as a single stop: both stay out of it.
  // Play replays the row, and Ctrl+Return held in an interval's pop-up plays where it leads.
  std::vector<QWidget*> chain{NoteMenus[0]};
  for (int k = 0; k < 10; ++k) chain.insert(chain.end(), {IntMenus[k], NoteMenus[k + 1]});
  return chain;
}

// The columns are all listed, shown or not, so that a column keeps its tag when more intervals are
// shown later.
WindowPanel::Tips AnswerRowPanel::tips() const {
  Tips tips;
  for (int k = 0; k <= 10; ++k)
    tips.emplace_back(NoteLights[k], QStringLiteral("A reference to the current note being played.  Click to hear "
                                                    "the note."));
  for (int k = 0; k <= 9; ++k) tips.emplace_back(IntMenus[k], QStringLiteral("Choose the interval played."));
  for (int k = 0; k <= 9; ++k)
    tips.emplace_back(IntBoxes[k], QStringLiteral("A check mark appears if you have chosen the correct interval "
                                                  "(below).  Click to hear the interval you have chosen."));
  for (int k = 0; k <= 10; ++k)
    tips.emplace_back(NoteMenus[k], QStringLiteral("Choose the note played, based on the previous note and "
                                                   "interval."));
  for (int k = 0; k <= 10; ++k)
    tips.emplace_back(NoteBoxes[k], QStringLiteral("A check mark appears if you have chosen the correct note "
                                                   "(above), based on your previous note and your chosen interval."));
  return tips;
}
