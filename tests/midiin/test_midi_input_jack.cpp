// The MIDI input on a JACK server of the test's own (the dummy driver, no sound card): the sources
// it lists, the notes a sender port plays arriving in order on the input's thread, the sender
// unplugged mid-note (the note ends, the source is reported lost) and plugged in again (connected
// again by name). Without a server the input lists nothing and says why.
#include "JackDummyServer.h"
#include "midiin/MidiInput.h"

#include <QFile>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <RtMidi.h>

#include <memory>

class MidiInputJackTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void withoutServerListsNothingAndSaysWhy();
  void notesArriveInOrderOnTheInputsThread();
  void unpluggedMidNoteEndsItAndPluggedInAgainConnects();
  void choosingOtherSourcesLetsGoOfTheRest();
  void serverStoppedAndStartedAgain();
  void cleanupTestCase();

 private:
  bool startServer() { return server_.start(); }
  void stopServer() { server_.stop(); }
  JackDummyServer server_;
};

namespace {

const MidiSource kSender{MidiSource::System::Jack, QStringLiteral("Sender:keys")};

// A keyboard on the JACK server: a client "Sender" with the output port "keys".
std::unique_ptr<RtMidiOut> plugInSender() {
  auto sender = std::make_unique<RtMidiOut>(RtMidi::UNIX_JACK, "Sender");
  sender->openVirtualPort("keys");
  return sender;
}

void send(RtMidiOut& sender, std::vector<unsigned char> bytes) { sender.sendMessage(&bytes); }

// What the input reported, as text: "on 0 60 90", "off 0 60", "pedal 0 down".
struct Heard : QObject {
  QStringList events;
  bool allOnInputThread = true;
  explicit Heard(MidiInput& input) {
    connect(&input, &MidiInput::played, this, [this](const MidiEvent& event, qint64) {
      allOnInputThread = allOnInputThread && QThread::currentThread() == thread();
      switch (event.type) {
        case MidiEvent::Type::NoteOn: events << QStringLiteral("on %1 %2 %3").arg(event.channel).arg(event.note).arg(event.velocity); break;
        case MidiEvent::Type::NoteOff: events << QStringLiteral("off %1 %2").arg(event.channel).arg(event.note); break;
        case MidiEvent::Type::Sustain: events << QStringLiteral("pedal %1 %2").arg(event.channel).arg(event.pedalDown ? "down" : "up"); break;
      }
    });
  }
};

// Whether a sender's port is connected (to our input), as another program sees it.
bool connectedOnServer(const char* port = "Sender:keys") { return JackDummyServer::connectedToVantelo(port); }

}  // namespace

void MidiInputJackTest::initTestCase() {
  if (!JackDummyServer::installed()) QSKIP("jackd is not installed (package jackd2; scripts/install-deps.sh --tests)");
  JackDummyServer::prepare();
}

void MidiInputJackTest::cleanupTestCase() { stopServer(); }

void MidiInputJackTest::withoutServerListsNothingAndSaysWhy() {
  MidiInput input(QStringLiteral("Vantelo"));
  for (const MidiSource& source : input.sources()) QVERIFY(source.system != MidiSource::System::Jack);
  QVERIFY2(input.unavailableReason().contains(QLatin1String("No JACK server is running.")),
           qPrintable(input.unavailableReason()));
  if (!QFile::exists(QStringLiteral("/dev/snd/seq")))
    QVERIFY2(input.unavailableReason().contains(QLatin1String("no ALSA sequencer")), qPrintable(input.unavailableReason()));
  input.setChosen({kSender});  // chosen but absent: waits for it, quietly
  input.lookAtSources();
  QVERIFY(input.connected().isEmpty());
}

void MidiInputJackTest::notesArriveInOrderOnTheInputsThread() {
  QVERIFY(startServer());
  MidiInput input(QStringLiteral("Vantelo"));
  // A client may fail to open on a busy machine: the input tries again at its next look.
  QTRY_VERIFY2_WITH_TIMEOUT(!input.unavailableReason().contains(QLatin1String("JACK")),
                            qPrintable(input.unavailableReason()), 5000);
  QSignalSpy listed(&input, &MidiInput::sourcesChanged);
  auto sender = plugInSender();
  input.lookAtSources();
  QVERIFY2(input.sources().contains(kSender), qPrintable(QString::number(input.sources().size())));
  QCOMPARE(listed.count(), 1);

  Heard heard(input);
  QSignalSpy connected(&input, &MidiInput::sourceConnected);
  input.setChosen({kSender});
  QCOMPARE(connected.count(), 1);
  QCOMPARE(input.connected(), QList<MidiSource>{kSender});
  QTRY_VERIFY_WITH_TIMEOUT(connectedOnServer(), 10000);

  send(*sender, {0x90, 60, 90});
  send(*sender, {0xFE});  // active sensing, passed over
  send(*sender, {0x91, 64, 100});
  send(*sender, {0xB0, 64, 127});
  send(*sender, {0x90, 60, 0});  // velocity 0: note-off
  send(*sender, {0xB0, 7, 100});  // volume, passed over
  send(*sender, {0x81, 64, 64});
  send(*sender, {0xB0, 64, 0});
  const QStringList expected = {"on 0 60 90", "on 1 64 100", "pedal 0 down", "off 0 60", "off 1 64", "pedal 0 up"};
  QTRY_COMPARE_WITH_TIMEOUT(heard.events.join(", "), expected.join(", "), 5000);
  QVERIFY(heard.allOnInputThread);
}

void MidiInputJackTest::unpluggedMidNoteEndsItAndPluggedInAgainConnects() {
  if (!server_.running()) QVERIFY(startServer());
  MidiInput input(QStringLiteral("Vantelo"));
  auto sender = plugInSender();
  input.lookAtSources();
  input.setChosen({kSender});
  QCOMPARE(input.connected(), QList<MidiSource>{kSender});
  QTRY_VERIFY_WITH_TIMEOUT(connectedOnServer(), 10000);
  Heard heard(input);
  QSignalSpy lost(&input, &MidiInput::sourceLost);
  QSignalSpy connected(&input, &MidiInput::sourceConnected);

  send(*sender, {0x90, 67, 80});
  send(*sender, {0xB0, 64, 127});
  QTRY_COMPARE_WITH_TIMEOUT(heard.events.join(", "), QStringLiteral("on 0 67 80, pedal 0 down"), 5000);

  sender.reset();  // unplugged mid-note, pedal down
  QVERIFY(lost.wait(3 * MidiInput::kLookEveryMs));
  QCOMPARE(lost.count(), 1);
  QCOMPARE(lost.at(0).at(0).value<MidiSource>(), kSender);
  QCOMPARE(heard.events.join(", "), QStringLiteral("on 0 67 80, pedal 0 down, off 0 67, pedal 0 up"));
  QVERIFY(input.connected().isEmpty());
  QVERIFY(!input.sources().contains(kSender));
  QCOMPARE(input.chosen(), QList<MidiSource>{kSender});

  heard.events.clear();
  sender = plugInSender();  // plugged in again
  QVERIFY(connected.wait(3 * MidiInput::kLookEveryMs));
  QCOMPARE(input.connected(), QList<MidiSource>{kSender});
  QTRY_VERIFY_WITH_TIMEOUT(connectedOnServer(), 10000);
  send(*sender, {0x90, 72, 64});
  send(*sender, {0x80, 72, 0});
  QTRY_COMPARE_WITH_TIMEOUT(heard.events.join(", "), QStringLiteral("on 0 72 64, off 0 72"), 5000);
  QCOMPARE(lost.count(), 1);
}

// Two keyboards at once, then one of them, then the other: each is heard while chosen alone, and
// letting go of one ends the note it held.
void MidiInputJackTest::choosingOtherSourcesLetsGoOfTheRest() {
  if (!server_.running()) QVERIFY(startServer());
  const MidiSource other{MidiSource::System::Jack, QStringLiteral("Other:keys")};
  MidiInput input(QStringLiteral("Vantelo"));
  auto sender = plugInSender();
  auto otherSender = std::make_unique<RtMidiOut>(RtMidi::UNIX_JACK, "Other");
  otherSender->openVirtualPort("keys");
  input.lookAtSources();
  Heard heard(input);
  input.setChosen({kSender, other});
  QCOMPARE(input.connected(), (QList<MidiSource>{kSender, other}));
  QTRY_VERIFY_WITH_TIMEOUT(connectedOnServer() && connectedOnServer("Other:keys"), 10000);
  send(*sender, {0x90, 60, 90});
  send(*otherSender, {0x90, 62, 90});
  QTRY_COMPARE_WITH_TIMEOUT(heard.events.size(), 2, 5000);
  heard.events.sort();
  QCOMPARE(heard.events.join(", "), QStringLiteral("on 0 60 90, on 0 62 90"));

  heard.events.clear();
  input.setChosen({other});
  QCOMPARE(heard.events.join(", "), QStringLiteral("off 0 60"));  // let go of while held
  QCOMPARE(input.connected(), QList<MidiSource>{other});
  heard.events.clear();
  send(*sender, {0x90, 61, 90});
  send(*otherSender, {0x90, 63, 90});
  QTRY_COMPARE_WITH_TIMEOUT(heard.events.join(", "), QStringLiteral("on 0 63 90"), 5000);

  heard.events.clear();
  input.setChosen({kSender});
  QCOMPARE(heard.events.join(", "), QStringLiteral("off 0 62, off 0 63"));
  QTRY_VERIFY_WITH_TIMEOUT(connectedOnServer(), 10000);
  heard.events.clear();
  send(*otherSender, {0x90, 65, 90});
  send(*sender, {0x90, 64, 90});
  QTRY_COMPARE_WITH_TIMEOUT(heard.events.join(", "), QStringLiteral("on 0 64 90"), 5000);
  QTest::qWait(200);  // nothing of the other's arrives late
  QCOMPARE(heard.events.join(", "), QStringLiteral("on 0 64 90"));
}

// The JACK server stops mid-note: the note ends, the source is lost and the reason given; started
// again, the keyboard on it is connected again.
void MidiInputJackTest::serverStoppedAndStartedAgain() {
  if (!server_.running()) QVERIFY(startServer());
  MidiInput input(QStringLiteral("Vantelo"));
  auto sender = plugInSender();
  input.lookAtSources();
  input.setChosen({kSender});
  QTRY_VERIFY_WITH_TIMEOUT(connectedOnServer(), 10000);
  Heard heard(input);
  QSignalSpy lost(&input, &MidiInput::sourceLost);
  QSignalSpy connected(&input, &MidiInput::sourceConnected);
  send(*sender, {0x90, 60, 90});
  QTRY_COMPARE_WITH_TIMEOUT(heard.events.join(", "), QStringLiteral("on 0 60 90"), 5000);

  stopServer();
  QVERIFY(lost.wait(3 * MidiInput::kLookEveryMs));
  QCOMPARE(heard.events.join(", "), QStringLiteral("on 0 60 90, off 0 60"));
  QVERIFY2(input.unavailableReason().contains(QLatin1String("No JACK server is running.")),
           qPrintable(input.unavailableReason()));
  sender.reset();

  QVERIFY(startServer());
  sender = plugInSender();
  QVERIFY(connected.wait(3 * MidiInput::kLookEveryMs));
  QVERIFY(!input.unavailableReason().contains(QLatin1String("JACK")));
  QTRY_VERIFY_WITH_TIMEOUT(connectedOnServer(), 10000);
  heard.events.clear();
  send(*sender, {0x90, 62, 90});
  QTRY_COMPARE_WITH_TIMEOUT(heard.events.join(", "), QStringLiteral("on 0 62 90"), 5000);
}

QTEST_GUILESS_MAIN(MidiInputJackTest)
#include "test_midi_input_jack.moc"
