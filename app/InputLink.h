#pragma once

#include "app/KeyboardSound.h"
#include "engine/TakeReader.h"
#include "midiin/MidiEvent.h"
#include "midiin/MidiSource.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class MidiInput;
class Window1;

// MIDI keyboards in the running application: the input port, the sources the user chose (kept in
// the settings by name; all that are found until the user chooses), and what a played note does in
// the main window: it sounds on the window's player (in Test mode only when asked for) and answers
// the row through the take rules. The row starting to play, a change of mode, a lost port and the
// window closing end every note the keyboard holds.
class InputLink : public QObject {
  Q_OBJECT
 public:
  // The link, made on first use and kept until the application goes.
  static InputLink& instance();
  ~InputLink() override;

  // Opens the input port (client "Vantelo") and connects it to the chosen sources; nothing is said
  // when there is no MIDI system. Again: nothing more.
  void startInput();
  // Null until startInput().
  MidiInput* input() const { return input_.get(); }

  // Plays and answers into this main window from now on.
  void connect(Window1* main);

  // The sources found at the last look, and whether each is chosen.
  QList<MidiSource> sources() const;
  bool isChosen(const MidiSource& source) const;
  // The user ticked or unticked a source: the choice is kept from now on, also across runs.
  void choose(const MidiSource& source, bool chosen);

  // "Hear my keyboard in Test mode" (off unless the user ticks it; kept in the settings).
  bool hearInTest() const { return hearInTest_; }
  void setHearInTest(bool on);

  // For the Input window: why nothing is listed, and a port lost (said once, until it is back).
  QString status() const;

  // A note or pedal as the input reports it (`ms` on MidiInput::nowMs's clock).
  void play(const MidiEvent& event, qint64 ms);

  // The settings' keys.
  static constexpr char kChosenKey[] = "midiInput/chosen";
  static constexpr char kHearInTestKey[] = "midiInput/hearInTest";

 signals:
  // The list of sources, a choice or the status changed.
  void changed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit InputLink(QObject* parent);
  void answer(int pitch, qint64 ms);
  // Tells the take rules of the row shown, each time it changes.
  void followRow();
  void sourcesFound();
  void applyChoice();
  void lost(const MidiSource& source);
  void connected(const MidiSource& source);

  std::unique_ptr<MidiInput> input_;
  QPointer<Window1> main_;
  KeyboardSound sound_;
  TakeReader takes_;
  bool chosenByUser_ = false;  // else every source found is chosen
  QList<MidiSource> chosen_;
  bool hearInTest_ = false;
  QString lostNotice_;
  MidiSource lostSource_;
};
