#pragma once

#include <QObject>

class QWidget;

// Group boxes let the mouse through to the controls they frame, and texts lie over the panels they
// label, so the platform would ask only the control on top for its help tag and often find none.
// Installed on the widget that holds the controls, this answers a help request that nothing under
// the pointer took with the tag of the topmost control under the pointer that has one.
class HelpTagsBeneath : public QObject {
  Q_OBJECT
 public:
  static void install(QWidget* holder);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  using QObject::QObject;
};
