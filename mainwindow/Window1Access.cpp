// Keyboard access to the main window: the order Tab visits the controls in. Each panel names its
// controls for screen readers and lists its own stops; the window chains the lists.
#include "mainwindow/Window1.h"

#include "mainwindow/AidsPanel.h"
#include "mainwindow/AnswerMenu.h"
#include "mainwindow/AnswerRowPanel.h"
#include "mainwindow/IntervalChoicePanel.h"
#include "mainwindow/KeyboardPanel.h"
#include "mainwindow/RowSettingsPanel.h"
#include "mainwindow/ScorePanel.h"

#include <QSlider>

std::vector<QWidget*> Window1::focusOrder() const {
  // The interval boxes, the row settings, the answer row column by column, the mode and Check, the aids.
  const WindowPanel* const inTabOrder[] = {choice_, settings_, answerRow_, score_, keyboard_, aids_};
  std::vector<QWidget*> order;
  for (const WindowPanel* panel : inTabOrder) {
    const std::vector<QWidget*> chain = panel->focusChain();
    order.insert(order.end(), chain.begin(), chain.end());
  }
  return order;
}

void Window1::setUpKeyboardAccess() {
  const std::vector<QWidget*> order = focusOrder();
  // Tab brings the focus to a control, a click does not: after a click Return still presses the
  // default button, as it always has. The sliders keep their own policy (they take no Return), and
  // so do the answer pop-ups, which a click focuses so that typing follows the mouse.
  for (QWidget* control : order)
    if (!qobject_cast<QSlider*>(control) && !qobject_cast<AnswerMenu*>(control)) control->setFocusPolicy(Qt::TabFocus);
  for (size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}
