#include "controls/AccessibleControls.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QWidget>

namespace {

// Carried by a pressable control as a child object, so it goes with the control.
class PressAction : public QObject {
 public:
  PressAction(QWidget* control, QAccessible::Role role, std::function<void()> press)
      : QObject(control), role(role), press(std::move(press)) {
    setObjectName(QStringLiteral("accessiblePress"));
  }
  QAccessible::Role role;
  std::function<void()> press;
};

PressAction* pressActionOf(QObject* object) {
  return object->findChild<PressAction*>(QStringLiteral("accessiblePress"), Qt::FindDirectChildrenOnly);
}

class PressableInterface : public QAccessibleWidget {
 public:
  PressableInterface(QWidget* widget, PressAction* action) : QAccessibleWidget(widget, action->role), action_(action) {
  }
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& name) override {
    if (name == pressAction() && widget()->isEnabled() && action_->press) action_->press();
  }

 private:
  PressAction* action_;
};

constexpr char kReadoutCaption[] = "accessibleReadoutCaption";

class ReadoutInterface : public QAccessibleWidget {
 public:
  explicit ReadoutInterface(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}
  QString text(QAccessible::Text t) const override {
    const auto* label = static_cast<const QLabel*>(widget());
    if (t == QAccessible::Name) {
      const QString caption = label->property(kReadoutCaption).toString();
      const QString value = label->text().trimmed();
      return value.isEmpty() ? caption : caption + QStringLiteral(": ") + value;
    }
    return QAccessibleWidget::text(t);
  }
};

constexpr char kNamedChoice[] = "accessibleNamedChoice";

// A pop-up read as its own name and the item it shows, in words where the item says how it is
// spoken ("Interval 3, up major third"); the item alone is its value. Qt's own combo box interface
// takes the shown item for the name on Linux and leaves the name to a label beside it, which these
// pop-ups do not have. A screen reader hears the new name as the choice changes.
class NamedChoiceInterface : public QAccessibleWidget {
 public:
  explicit NamedChoiceInterface(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}
  QString text(QAccessible::Text t) const override {
    const auto* box = static_cast<const QComboBox*>(widget());
    const QString spoken = box->currentData(Qt::AccessibleTextRole).toString();
    const QString shown = spoken.isEmpty() ? box->currentText() : spoken;
    if (t == QAccessible::Value) return shown;
    if (t == QAccessible::Name) return shown.isEmpty() ? box->accessibleName() : box->accessibleName() + QStringLiteral(", ") + shown;
    return QAccessibleWidget::text(t);
  }
  QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
  void doAction(const QString& name) override {
    if ((name == showMenuAction() || name == pressAction()) && widget()->isEnabled())
      static_cast<QComboBox*>(widget())->showPopup();
  }
};

constexpr char kMark[] = "accessibleMark";

// A tick box that only the program sets: read as a tick box, ticked or not, with nothing to press
// or toggle (Qt's own check box interface offers both, and either would tick it).
class MarkInterface : public QAccessibleWidget {
 public:
  explicit MarkInterface(QAbstractButton* box) : QAccessibleWidget(box, QAccessible::CheckBox) {}
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = static_cast<const QAbstractButton*>(widget())->isChecked();
    state.readOnly = true;
    return state;
  }
  QStringList actionNames() const override { return {}; }
};

QAccessibleInterface* factory(const QString&, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (PressAction* action = pressActionOf(widget)) return new PressableInterface(widget, action);
  if (auto* label = qobject_cast<QLabel*>(widget); label && label->property(kReadoutCaption).isValid())
    return new ReadoutInterface(label);
  if (auto* box = qobject_cast<QComboBox*>(widget); box && box->property(kNamedChoice).toBool())
    return new NamedChoiceInterface(box);
  if (auto* box = qobject_cast<QAbstractButton*>(widget); box && box->property(kMark).toBool())
    return new MarkInterface(box);
  return nullptr;
}

// Installs the factory, and drops an interface made for the control before it was marked (setting
// a name or a text already makes one), so that the next query comes to the factory.
void takeOver(QWidget* control) {
  static const bool installed = (QAccessible::installFactory(factory), true);
  Q_UNUSED(installed);
  if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(control))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

}  // namespace

namespace AccessibleControls {

void makePressable(QWidget* control, QAccessible::Role role, const QString& name, std::function<void()> press) {
  delete pressActionOf(control);
  new PressAction(control, role, std::move(press));
  control->setAccessibleName(name);
  takeOver(control);
}

void makeReadout(QLabel* value, const QString& caption) {
  value->setProperty(kReadoutCaption, caption);
  takeOver(value);
}

void makeNamedChoice(QComboBox* box, const QString& name) {
  box->setProperty(kNamedChoice, true);
  box->setAccessibleName(name);
  takeOver(box);
  QObject::connect(box, &QComboBox::currentIndexChanged, box, [box] {
    QAccessibleEvent changed(box, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
  });
}

void makeMark(QAbstractButton* box, const QString& name, const QString& description) {
  box->setProperty(kMark, true);
  box->setAccessibleName(name);
  box->setAccessibleDescription(description);
  takeOver(box);
}

}  // namespace AccessibleControls
