#pragma once

#include "midiin/MidiEvent.h"
#include "midiin/MidiSource.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>
#include <vector>

class RtMidiIn;

// The application's MIDI input: a port of its own (its client named as given, "Vantelo", so that
// patchbays show it) on the ALSA sequencer and on a running JACK server, connected to the sources
// chosen by name. It looks at the sources once a second, so it follows keyboards plugged in and out:
// a chosen source that goes away is reported lost, the notes and pedals it held reported ended;
// one that comes back is connected again. Events arrive on RtMidi's own threads, which touch nothing
// but a queued call to this object's thread; they are read and reported there, stamped with the
// time they arrived.
class MidiInput : public QObject {
  Q_OBJECT
 public:
  static constexpr int kLookEveryMs = 1000;

  explicit MidiInput(const QString& clientName, QObject* parent = nullptr);
  ~MidiInput() override;

  // The sources found at the last look, ALSA's first.
  const QList<MidiSource>& sources() const { return sources_; }
  // Why a MIDI system lists nothing, in plain words ("No JACK server is running."), one sentence
  // per system that is missing; empty when every system answers.
  QString unavailableReason() const;

  // Connects to these sources, now where they are present and later when they appear; lets go of
  // the others (ending what they held).
  void setChosen(const QList<MidiSource>& chosen);
  const QList<MidiSource>& chosen() const { return chosen_; }
  // The chosen sources connected now.
  QList<MidiSource> connected() const;

  // Looks at the sources now, as the timer does every kLookEveryMs.
  void lookAtSources();

  // Milliseconds of the monotonic clock (QElapsedTimer's): the stamp of every event.
  static qint64 nowMs();

 signals:
  // A note or pedal from a connected source, or the end of one a lost source held.
  void played(const MidiEvent& event, qint64 ms);
  void sourcesChanged();
  void sourceConnected(const MidiSource& source);
  // A chosen source went away; what it held has been reported ended.
  void sourceLost(const MidiSource& source);

 public:
  // The input's records of a MIDI system and of a chosen source (MidiInput.cpp).
  struct System;
  struct Connection;

 private:

  static void onMessage(double, std::vector<unsigned char>* bytes, void* connection);
  void receive(int serial, const std::vector<unsigned char>& bytes, qint64 ms);
  int indexOf(const System& system, const QString& name) const;
  void connectChosen();
  void disconnect(Connection& connection, bool lost);
  void forgetClients(System& system);

  QString clientName_;
  std::vector<std::unique_ptr<System>> systems_;
  std::vector<std::unique_ptr<Connection>> connections_;
  QList<MidiSource> sources_;
  QList<MidiSource> chosen_;
  QTimer look_;
  int nextSerial_ = 1;
};
