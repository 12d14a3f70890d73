// Reading MIDI input: a byte stream in, notes and pedal out, whatever else the stream carries and
// wherever it is cut into messages; and the names by which sources are found again.
#include "midiin/MidiEventReader.h"
#include "midiin/MidiSource.h"

#include <QRandomGenerator>
#include <QtTest>

class MidiEventReaderTest : public QObject {
  Q_OBJECT
 private slots:
  void bytesToEvents_data();
  void bytesToEvents();
  void randomBytesNeverCrash();
  void sourceNamesOutliveReplugging_data();
  void sourceNamesOutliveReplugging();
};

namespace {

// "90 3C 64 | 80 3C 00": hexadecimal bytes, "|" between the messages they arrive in.
std::vector<std::vector<std::uint8_t>> messagesOf(const QString& text) {
  // Starts with one empty message so bytes before any "|" land in it. Each "|" opens a new
  // message, so leading, doubled or trailing bars produce empty messages for the reader.
  std::vector<std::vector<std::uint8_t>> messages(1);
  for (const QString& token : text.split(' ', Qt::SkipEmptyParts)) {
    if (token == QLatin1String("|")) messages.emplace_back();
    else messages.back().push_back(std::uint8_t(token.toUInt(nullptr, 16)));
  }
  return messages;
}

// "on 0 60 100", "off 0 60", "pedal 0 down", joined by ", ".
QString textOf(const MidiEvent& event) {
  switch (event.type) {
    case MidiEvent::Type::NoteOn: return QStringLiteral("on %1 %2 %3").arg(event.channel).arg(event.note).arg(event.velocity);
    case MidiEvent::Type::NoteOff: return QStringLiteral("off %1 %2").arg(event.channel).arg(event.note);
    case MidiEvent::Type::Sustain:
      return QStringLiteral("pedal %1 %2").arg(event.channel).arg(event.pedalDown ? "down" : "up");
  }
  // Reached only for a type value outside the three cases above.
  return {};
}

}  // namespace

void MidiEventReaderTest::bytesToEvents_data() {
  QTest::addColumn<QString>("bytes");
  QTest::addColumn<QString>("events");

  QTest::newRow("note on and off") << "90 3C 64 | 80 3C 40" << "on 0 60 100, off 0 60";
  QTest::newRow("velocity 0 is note-off") << "90 3C 64 | 90 3C 00" << "on 0 60 100, off 0 60";
  QTest::newRow("any channel") << "95 40 7F | 8F 41 00 | 9F 41 01" << "on 5 64 127, off 15 65, on 15 65 1";
  // Running status: after 90, each further pair of data bytes is another note message on that
  // status. 40 50 is note 64 at velocity 80, and 3C 00 and 40 00 are note-offs by velocity 0.
  QTest::newRow("running status") << "90 3C 64 40 50 3C 00 40 00" << "on 0 60 100, on 0 64 80, off 0 60, off 0 64";
  QTest::newRow("running status across messages") << "90 3C 64 | 40 50 | 3C 00" << "on 0 60 100, on 0 64 80, off 0 60";
  QTest::newRow("a message split over two") << "90 | 3C | 64" << "on 0 60 100";

  QTest::newRow("clock and active sensing between messages") << "F8 90 3C 64 FE FE F8 | FE | 80 3C 00"
                                                             << "on 0 60 100, off 0 60";
  // Real-time bytes (F8 to FF) may appear between a message's bytes and are dropped without
  // breaking it.
  QTest::newRow("real-time bytes inside a message") << "90 F8 3C FE 64 FA FB FC FF" << "on 0 60 100";
  QTest::newRow("real-time bytes keep running status") << "90 3C 64 F8 40 50" << "on 0 60 100, on 0 64 80";
  QTest::newRow("an active-sensing flood alone") << QString("FE ").repeated(500) << "";

  QTest::newRow("system exclusive passed over") << "F0 7E 7F 06 01 F7 90 3C 64" << "on 0 60 100";
  QTest::newRow("system exclusive split over messages")
      << "F0 43 10 | 4C 00 00 | 7E 00 F7 | 90 3C 64" << "on 0 60 100";
  // Everything from F0 until F7 is ignored, even across message boundaries, so 3C 64 and 3C 00
  // produce no notes.
  QTest::newRow("note-like bytes inside system exclusive") << "90 3C 64 F0 3C 64 | 3C 00 F7" << "on 0 60 100";
  QTest::newRow("a status byte ends an unfinished system exclusive") << "F0 01 02 90 3C 64" << "on 0 60 100";
  // After a system-exclusive block no running status remains, so the bare 40 50 is dropped.
  QTest::newRow("system exclusive cancels running status") << "90 3C 64 F0 01 F7 40 50" << "on 0 60 100";
  QTest::newRow("a lone end of exclusive") << "F7 90 3C 64" << "on 0 60 100";
  // F2 takes two data bytes (40 50) and clears running status, so the following 3C 00 has no
  // status and is dropped.
  QTest::newRow("song position's data is not a note") << "90 3C 64 F2 40 50 3C 00" << "on 0 60 100";
  QTest::newRow("time code's data byte passed over") << "F1 3C 90 3C 64" << "on 0 60 100";

  QTest::newRow("sustain down and up") << "B0 40 7F | B0 40 00" << "pedal 0 down, pedal 0 up";
  // The pedal counts as down from value 64: 3F (63) reports nothing because the pedal starts up,
  // and 40 (64) reports down.
  QTest::newRow("sustain threshold at 64") << "B3 40 3F B3 40 40" << "pedal 3 down";
  QTest::newRow("a half-pedalling storm reports the crossings alone")
      << "B0 40 10 40 30 40 50 40 70 40 7F 40 60 40 20 40 00" << "pedal 0 down, pedal 0 up";
  QTest::newRow("the pedal per channel") << "B0 40 7F B1 40 7F" << "pedal 0 down, pedal 1 down";
  QTest::newRow("other controllers passed over") << "B0 01 40 01 41 07 64 0A 40 7B 00 | 90 3C 64"
                                                 << "on 0 60 100";
  QTest::newRow("program change and pressure take one data byte")
      << "C0 05 | D0 40 | 90 3C 64" << "on 0 60 100";
  QTest::newRow("running program changes") << "C0 05 06 07 90 3C 64" << "on 0 60 100";
  QTest::newRow("pitch bend and key pressure passed over") << "E0 00 40 A0 3C 20 90 3C 64" << "on 0 60 100";

  QTest::newRow("data before any status") << "3C 64 | 90 3C 64" << "on 0 60 100";
  // The 80 status abandons the unfinished 90 3C, so only the note-off survives.
  QTest::newRow("a message cut short by a status") << "90 3C 80 3C 00" << "off 0 60";
  QTest::newRow("a message cut short at the end") << "90 3C" << "";
  QTest::newRow("an undefined status passed over") << "F4 3C 64 F5 90 3C 64" << "on 0 60 100";
  QTest::newRow("empty messages") << "| | 90 3C 64 |" << "on 0 60 100";
}

void MidiEventReaderTest::bytesToEvents() {
  QFETCH(QString, bytes);
  QFETCH(QString, events);
  // One reader spans all messages, so running status and unfinished messages carry from one
  // message to the next.
  MidiEventReader reader;
  QStringList read;
  for (const auto& message : messagesOf(bytes))
    for (const MidiEvent& event : reader.read(message)) read << textOf(event);
  QCOMPARE(read.join(QStringLiteral(", ")), events);
}

// Whatever the bytes, every event the reader gives is a note or the pedal within MIDI's ranges.
void MidiEventReaderTest::randomBytesNeverCrash() {
  // A fixed seed makes the 20000 random messages repeatable. bounded(0, 12) gives lengths 0 to 11,
  // including empty messages.
  QRandomGenerator random(28);
  MidiEventReader reader;
  for (int message = 0; message < 20000; ++message) {
    std::vector<std::uint8_t> bytes(random.bounded(0, 12));
    for (auto& byte : bytes) byte = std::uint8_t(random.bounded(256));
    for (const MidiEvent& event : reader.read(bytes)) {
      QVERIFY(event.channel >= 0 && event.channel < 16);
      QVERIFY(event.note >= 0 && event.note <= 127);
      // A note-on never has velocity 0, since that is read as a note-off.
      if (event.type == MidiEvent::Type::NoteOn) QVERIFY(event.velocity >= 1 && event.velocity <= 127);
    }
  }
}

// A source is found again by name: the numbers ALSA gives a port anew each time go.
void MidiEventReaderTest::sourceNamesOutliveReplugging_data() {
  QTest::addColumn<bool>("alsa");
  QTest::addColumn<QString>("portName");
  QTest::addColumn<QString>("stable");
  // For ALSA only the trailing " client:port" numbers are removed. Digits earlier in the name,
  // such as "2:0" in the last ALSA row, are kept.
  QTest::newRow("ALSA") << true << "Keystation 49:Keystation 49 MIDI 1 24:0" << "Keystation 49:Keystation 49 MIDI 1";
  QTest::newRow("ALSA, high numbers") << true << "Midi Through:Midi Through Port-0 14:0" << "Midi Through:Midi Through Port-0";
  QTest::newRow("ALSA, numbers inside the name stay") << true << "USB 2:0 Keys:Port 1 128:3" << "USB 2:0 Keys:Port 1";
  // A JACK port name is returned whole, even when it ends in numbers shaped like ALSA's.
  QTest::newRow("JACK names are kept whole") << false << "a2j:Keys [24] (capture): Keys MIDI 1 24:0"
                                             << "a2j:Keys [24] (capture): Keys MIDI 1 24:0";
}

void MidiEventReaderTest::sourceNamesOutliveReplugging() {
  QFETCH(bool, alsa);
  QFETCH(QString, portName);
  QFETCH(QString, stable);
  QCOMPARE(MidiSource::stableName(alsa ? MidiSource::System::Alsa : MidiSource::System::Jack, portName), stable);
}

QTEST_APPLESS_MAIN(MidiEventReaderTest)
#include "test_midi_event_reader.moc"
