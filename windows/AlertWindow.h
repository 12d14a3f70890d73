#pragma once

#include "windows/SingleWindow.h"

#include <QDialog>

class PictureCanvas;
class QLabel;
class QPushButton;

// The modal message for New with no interval ticked: the application waits until "OK" is pressed.
class AlertWindow : public QDialog, public SingleWindow<AlertWindow> {
  Q_OBJECT
 public:
  static constexpr char kMessage[] = "At least one interval must be selected!";

  // Shows the alert and returns once it is closed; the rest of the application takes no input
  // meanwhile.
  static void showModal();

  PictureCanvas* content() const { return content_; }

  QPushButton* PushButton1 = nullptr;
  PictureCanvas* Canvas3 = nullptr;
  QLabel* StaticText1 = nullptr;  // the white copy of the message, one pixel lower right: its relief
  QLabel* StaticText2 = nullptr;

 private:
  friend class SingleWindow<AlertWindow>;
  AlertWindow();
  void Open() {}  // nothing to do once made: the alert keeps its frame and has no handler to name

  PictureCanvas* content_;
};
