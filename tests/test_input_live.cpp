// A keyboard on a JACK server of the test's own (the dummy driver): a sender port plays the row into
// the application's input, the answers appear in the main window and Check scores 100 %; unplugged
// mid-note, the note stops and the Input window says so, once; plugged back in, it answers again.
#include "JackDummyServer.h"
#include "MainWindowControls.h"
#include "WindowFixture.h"
#include "app/InputLink.h"
#include "app/InputWindow.h"
#include "engine/Vocabulary.h"
#include "mainwindow/IntBox.h"
#include "mainwindow/NoteBox.h"
#include "mainwindow/NoteMenu.h"
#include "midiin/MidiInput.h"
#include "platform/NoticeBoard.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include <RtMidi.h>

#include <memory>

namespace {

const char kSenderLabel[] = "JACK: Sender:keys";

// A keyboard on the JACK server: a client "Sender" with the output port "keys".
std::unique_ptr<RtMidiOut> plugInSender() {
  auto sender = std::make_unique<RtMidiOut>(RtMidi::UNIX_JACK, "Sender");
  sender->openVirtualPort("keys");
  return sender;
}

void send(RtMidiOut& sender, std::vector<unsigned char> bytes) { sender.sendMessage(&bytes); }

// The velocities the keyboard played `note` with on the window's player; 0 for its stops.
QList<int> keyboardCalls(const RecordingPlayer& player, int note) {
  QList<int> velocities;
  for (const RecordingPlayer::Call& call : player.calls)
    if (call.kind == RecordingPlayer::Call::Note && !call.scheduled && call.note == note) velocities << call.velocity;
  return velocities;
}

}  // namespace

class InputLiveTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void withoutAServerTheWindowSaysWhyAndNothingElseDoes();
  void playedRowIsAnsweredAndScores100();
  void unpluggedMidNoteStopsAndPluggedBackAnswers();
  void cleanupTestCase();

 private:
  // Plays the row's notes from the sender, each once its answer is shown.
  void playRow(RtMidiOut& sender, Window1* w);
  JackDummyServer server_;
};

void InputLiveTest::initTestCase() {
  if (!JackDummyServer::installed()) QSKIP("jackd is not installed (package jackd2; scripts/install-deps.sh --tests)");
  JackDummyServer::prepare();
}

void InputLiveTest::cleanupTestCase() {
  delete InputWindow::existing();
  server_.stop();
}

void InputLiveTest::playRow(RtMidiOut& sender, Window1* w) {
  for (int i = 1; i <= w->session().NumInts() + 1; ++i) {
    const int note = w->session().row().ActualNote[i];
    send(sender, {0x90, static_cast<unsigned char>(note), 100});
    if (i > 1) QTRY_COMPARE_WITH_TIMEOUT(noteMenu(w, i - 1)->currentIndex(), Vocabulary::noteMenuIndex(note), 5000);
    send(sender, {0x80, static_cast<unsigned char>(note), 0});
  }
}

void InputLiveTest::withoutAServerTheWindowSaysWhyAndNothingElseDoes() {
  NoticeBoard notices;
  InputLink::instance().startInput();
  QVERIFY(notices.all().isEmpty());  // no notice: the rest of the application is as it was
  InputWindow* window = InputWindow::showInstance();
  QVERIFY2(window->statusLine()->text().contains(QLatin1String("No JACK server is running.")),
           qPrintable(window->statusLine()->text()));
  QVERIFY(window->sourceBox(kSenderLabel) == nullptr);
}

void InputLiveTest::playedRowIsAnsweredAndScores100() {
  QVERIFY(server_.start());
  WindowFixture f;
  Window1* w = f.w;
  InputLink::instance().connect(w);
  w->selectRadio(control<QRadioButton>(w, "RadioTest"));
  f.pressNew();
  auto sender = plugInSender();
  // The input looks again every second: it finds the server and the keyboard on it, chosen as every
  // source is until the user chooses.
  InputWindow* window = InputWindow::showInstance();
  QTRY_VERIFY_WITH_TIMEOUT(window->sourceBox(kSenderLabel) != nullptr, 10000);
  QVERIFY(window->sourceBox(kSenderLabel)->isChecked());
  QTRY_VERIFY_WITH_TIMEOUT(JackDummyServer::connectedToVantelo("Sender:keys"), 10000);
  QVERIFY2(!window->statusLine()->isVisibleTo(window), qPrintable(window->statusLine()->text()));

  playRow(*sender, w);
  QVERIFY(keyboardCalls(*f.player, w->session().row().ActualNote[1]).isEmpty());  // Test mode: silent
  QSignalSpy recorded(w, &Window1::checkRecorded);
  control<QPushButton>(w, "ButtonCheck")->click();
  QCOMPARE(control<QLabel>(w, "StaticScore")->text(), QString("100%"));
  QCOMPARE(recorded.count(), 1);
  // Unplugged, and seen gone, before the next test plugs a sender of the same name in.
  QSignalSpy lost(InputLink::instance().input(), &MidiInput::sourceLost);
  sender.reset();
  QVERIFY(lost.wait(3 * MidiInput::kLookEveryMs));
}

void InputLiveTest::unpluggedMidNoteStopsAndPluggedBackAnswers() {
  if (!server_.running()) QVERIFY(server_.start());
  WindowFixture f;
  Window1* w = f.w;
  InputLink::instance().connect(w);
  auto sender = plugInSender();
  InputWindow* window = InputWindow::showInstance();
  QTRY_VERIFY_WITH_TIMEOUT(JackDummyServer::connectedToVantelo("Sender:keys"), 10000);

  send(*sender, {0x90, 100, 70});
  QTRY_VERIFY_WITH_TIMEOUT(f.player->sounding().contains(100), 5000);
  QSignalSpy lost(InputLink::instance().input(), &MidiInput::sourceLost);
  sender.reset();  // unplugged mid-note
  QVERIFY(lost.wait(3 * MidiInput::kLookEveryMs));
  QVERIFY(!f.player->sounding().contains(100));
  QCOMPARE(keyboardCalls(*f.player, 100), (QList<int>{70, 0}));
  const QString told = QStringLiteral("“Sender:keys” was disconnected; its notes were stopped.");
  const QString status = window->statusLine()->text();
  QVERIFY2(status.startsWith(told), qPrintable(status));  // then why nothing is listed, if nothing is
  QTest::qWait(2 * MidiInput::kLookEveryMs);  // said once, not again at every look
  QCOMPARE(window->statusLine()->text(), status);
  QCOMPARE(lost.count(), 1);

  sender = plugInSender();  // plugged back in: connected again by name
  QTRY_VERIFY_WITH_TIMEOUT(JackDummyServer::connectedToVantelo("Sender:keys"), 10000);
  QTRY_VERIFY_WITH_TIMEOUT(!window->statusLine()->isVisibleTo(window), 5000);
  playRow(*sender, w);
  for (int c = 1; c <= w->session().NumInts(); ++c) QVERIFY(noteBox(w, c)->isChecked() && intBox(w, c - 1)->isChecked());
}

QTEST_MAIN(InputLiveTest)
#include "test_input_live.moc"
