#pragma once

#include "midiin/MidiSource.h"
#include "windows/SingleWindow.h"

#include <QList>
#include <QWidget>

class QCheckBox;
class QLabel;
class QVBoxLayout;

// The Input window: the MIDI sources found, each with a tick box saying whether it is listened to,
// the choice to hear the keyboard in Test mode, and a status line (why nothing is listed, a keyboard
// that went away). It shows InputLink's state and follows it while open.
class InputWindow : public QWidget, public SingleWindow<InputWindow> {
  Q_OBJECT
 public:
  // The tick box of a source, by its label ("JACK: Sender:keys"); null when it is not listed.
  QCheckBox* sourceBox(const QString& label) const;
  QCheckBox* hearInTestBox() const { return hearInTest_; }
  QLabel* statusLine() const { return status_; }

 private:
  friend class SingleWindow<InputWindow>;
  InputWindow();
  void Open();
  void refresh();

  QVBoxLayout* sourceList_ = nullptr;
  QLabel* noSources_ = nullptr;
  QList<MidiSource> shown_;  // the sources the boxes stand for, in order
  QList<QCheckBox*> boxes_;
  QCheckBox* hearInTest_ = nullptr;
  QLabel* status_ = nullptr;
};
