#pragma once

#include <QAccessible>
#include <QString>

#include <functional>

class QAbstractButton;
class QComboBox;
class QLabel;
class QWidget;

// What a screen reader is told about the controls that draw themselves or show a bare value.
namespace AccessibleControls {

// A control that a press operates (a picture button, a switch, a key): screen readers see it with
// this role and name and can press it; `press` does what a click does.
void makePressable(QWidget* control, QAccessible::Role role, const QString& name, std::function<void()> press);

// A label that shows a value, read as "caption: value" (for example "Score: 80%"); a new value
// is announced as the label's text changes.
void makeReadout(QLabel* value, const QString& caption);

// A pop-up read by its own name and the item shown ("Interval 3, up major third"), the item in the
// words that its Qt::AccessibleTextRole gives where it has them.
void makeNamedChoice(QComboBox* box, const QString& name);

// A tick box that shows what the program judged (an answer's mark): read with its state, never
// operated, so a screen reader cannot tick it.
void makeMark(QAbstractButton* box, const QString& name, const QString& description);

}  // namespace AccessibleControls
