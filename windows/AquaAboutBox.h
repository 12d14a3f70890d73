#pragma once

#include "windows/DesignedWindow.h"
#include "windows/SingleWindow.h"

#include <vector>

class PictureCanvas;
class QLabel;
class QTextEdit;
class StaticURL;

// The about box: the application's icon, name, version, description, credits, attribution and a link
// that writes to the author. A click on its background closes it.
class AquaAboutBox : public DesignedWindow, public SingleWindow<AquaAboutBox> {
  Q_OBJECT
 public:
  PictureCanvas* icon = nullptr;
  QLabel* name = nullptr;
  QLabel* version = nullptr;
  QLabel* description = nullptr;
  QTextEdit* credits = nullptr;
  PictureCanvas* logo = nullptr;
  QLabel* copyright = nullptr;
  StaticURL* homePage = nullptr;

  // Hides a control and pulls every control made after it up by the gap, shrinking the window, so
  // that the hidden control leaves no hole. The last control's gap is measured against the window's
  // bottom edge instead.
  void hideControl(QWidget* control);

  void EnableMenuItems();

 private:
  friend class SingleWindow<AquaAboutBox>;
  AquaAboutBox();
  void Open();
  void openControls();

  std::vector<QWidget*> controls_;  // in creation order, which hideControl relies on
};
