#pragma once

#include "windows/DesignedWindow.h"
#include "windows/SingleWindow.h"

class QPushButton;
class QTextEdit;

// The end-user licence agreement, for reading: nothing asks the user to accept it.
class License : public DesignedWindow, public SingleWindow<License> {
  Q_OBJECT
 public:
  QPushButton* PushButton1 = nullptr;
  QTextEdit* EditField1 = nullptr;

  // The agreement: a background paragraph and eleven numbered sections.
  static QString agreementText();

  void aboutZORV_Action();

 private:
  friend class SingleWindow<License>;
  License();
  void Open();
};
