#include "controls/AccessibleControls.h"

#include <QAccessibleWidget>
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

QAccessibleInterface* factory(const QString&, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (PressAction* action = pressActionOf(widget)) return new PressableInterface(widget, action);
  if (auto* label = qobject_cast<QLabel*>(widget); label && label->property(kReadoutCaption).isValid())
    return new ReadoutInterface(label);
  return nullptr;
}

void installFactoryOnce() {
  static const bool installed = (QAccessible::installFactory(factory), true);
  Q_UNUSED(installed);
}

}  // namespace

namespace AccessibleControls {

void makePressable(QWidget* control, QAccessible::Role role, const QString& name, std::function<void()> press) {
  installFactoryOnce();
  delete pressActionOf(control);
  new PressAction(control, role, std::move(press));
  control->setAccessibleName(name);
}

void makeReadout(QLabel* value, const QString& caption) {
  installFactoryOnce();
  value->setProperty(kReadoutCaption, caption);
}

}  // namespace AccessibleControls
