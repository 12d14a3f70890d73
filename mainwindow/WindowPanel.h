#pragma once

#include <QObject>
#include <QString>

#include <utility>
#include <vector>

class QWidget;

// One designed area of the main window. A panel builds its controls on the window's canvas at their
// designed places (creation order is stacking order, so the window builds its panels in a fixed
// order), names them, gives them their accessible names, knows their mouse tips and the order Tab
// visits them in, and passes on what the user did with them as signals.
class WindowPanel : public QObject {
 public:
  using Tips = std::vector<std::pair<QWidget*, QString>>;

  using QObject::QObject;

  // The controls that Tab visits, in order; the window chains the panels' lists.
  virtual std::vector<QWidget*> focusChain() const = 0;
  // Every control that explains itself while the mouse tips are on, with its text.
  virtual Tips tips() const = 0;
};
