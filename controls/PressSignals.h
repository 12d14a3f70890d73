#pragma once

#include <QObject>
#include <QPoint>

// What an indexed press control reports to its owner. The controls derive from different widget
// classes through one template (IndexedPress), and moc takes no templates, so their signals live in
// this object, one to a control.
class PressSignals : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

 signals:
  // The control kept a press at `at` (its own coordinates).
  void pressed(int index, QPoint at);
  // The release of a kept press, wherever the pointer is by then.
  void released(int index, QPoint at);
};
