#pragma once

#include <QObject>
#include <QSet>

// Which keys are held down right now, application-wide. Installed once on the application; a key
// counts as held from its press until its release, whichever window had the focus.
class HeldKeys : public QObject {
  Q_OBJECT
 public:
  static HeldKeys& instance();
  static void install();

  bool allHeld(std::initializer_list<int> qtKeys) const;

  // Tests hold keys without a keyboard.
  void setHeldForTests(int qtKey, bool held);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QSet<int> held_;
};
