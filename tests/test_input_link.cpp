// A MIDI keyboard played into the main window, without a MIDI system: the events the input would
// report go straight to the link. Playing the row answers it (marked at once in Practice, at Check in
// Test); the keyboard sounds on the window's player in Practice, in Test only when asked; the pedal
// holds; Play, a change of mode and closing the window end what the keyboard holds.
#include "MainWindowControls.h"
#include "WindowFixture.h"
#include "app/InputLink.h"
#include "engine/Vocabulary.h"
#include "mainwindow/IntBox.h"
#include "mainwindow/IntMenu.h"
#include "mainwindow/NoteBox.h"
#include "mainwindow/NoteMenu.h"
#include "mainwindow/ShFlButton.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

enum class Mode { Practice, Test };

// A main window the link plays into; the keyboard's clock starts at 10 s.
struct KeyboardFixture : WindowFixture {
  qint64 ms = 10000;
  explicit KeyboardFixture(Mode mode = Mode::Practice) {
    InputLink::instance().setHearInTest(false);
    InputLink::instance().connect(w);
    if (mode == Mode::Test) {
      w->selectRadio(control<QRadioButton>(w, "RadioTest"));
      pressNew();
    }
  }
  void on(int note, int velocity = 90) { InputLink::instance().play(MidiEvent::noteOn(0, note, velocity), ms); }
  void off(int note) { InputLink::instance().play(MidiEvent::noteOff(0, note), ms); }
  void pedal(bool down) { InputLink::instance().play(MidiEvent::sustain(0, down), ms); }
  // Plays the row's notes, `from` (1-based) on, each held 300 ms.
  void playRow(int from = 1) {
    for (int i = from; i <= w->session().NumInts() + 1; ++i) {
      const int note = w->session().row().ActualNote[i];
      on(note);
      ms += 300;
      off(note);
      ms += 100;
    }
  }
  // The velocities the keyboard played note `note` with, in order; 0 for its stops.
  QList<int> callsOf(int note) const {
    QList<int> velocities;
    for (const RecordingPlayer::Call& call : player->calls)
      if (call.kind == RecordingPlayer::Call::Note && !call.scheduled && call.note == note) velocities << call.velocity;
    return velocities;
  }
};

}  // namespace

class InputLinkTest : public QObject {
  Q_OBJECT
 private slots:
  void playingTheRowAnswersItInTheSwitchsSpelling_data();
  void playingTheRowAnswersItInTheSwitchsSpelling();
  void inTestTheMarksWaitForCheckWhichScores100();
  void notesWhileTheRowPlaysAnswerNothing();
  void whatTheKeyboardSounds_data();
  void whatTheKeyboardSounds();
  void heldNotesEnd_data();
  void heldNotesEnd();
};

void InputLinkTest::playingTheRowAnswersItInTheSwitchsSpelling_data() {
  QTest::addColumn<bool>("sharps");
  QTest::newRow("flats") << false;
  QTest::newRow("sharps") << true;
}

void InputLinkTest::playingTheRowAnswersItInTheSwitchsSpelling() {
  QFETCH(bool, sharps);
  KeyboardFixture f;
  Window1* w = f.w;
  control<ShFlButton>(w, "ShFlButton1")->choose(sharps ? ShFlButton::Half::Sharps : ShFlButton::Half::Flats);
  const int n = w->session().NumInts();
  QVERIFY(n >= 2);
  f.playRow();
  const ToneRow& row = w->session().row();
  const QStringList& names = sharps ? Vocabulary::noteNamesSharp() : Vocabulary::noteNamesFlat();
  for (int c = 1; c <= n; ++c) {
    QCOMPARE(noteMenu(w, c)->currentText(), names[Vocabulary::noteMenuIndex(row.ActualNote[c + 1])]);
    QCOMPARE(intMenu(w, c - 1)->currentText(), Vocabulary::convertInterval(row.NOffset[c]));
    QVERIFY2(noteBox(w, c)->isChecked() && intBox(w, c - 1)->isChecked(), qPrintable(QString::number(c)));
  }
}

void InputLinkTest::inTestTheMarksWaitForCheckWhichScores100() {
  KeyboardFixture f(Mode::Test);
  Window1* w = f.w;
  const int n = w->session().NumInts();
  // A wrong take first: its notes a semitone high are marked wrong, and the marks stay hidden.
  f.on(w->session().row().ActualNote[1]);
  f.off(w->session().row().ActualNote[1]);
  f.on(w->session().row().ActualNote[2] + 1);
  f.off(w->session().row().ActualNote[2] + 1);
  QVERIFY(!intBox(w, 0)->isVisibleTo(w));
  QVERIFY(!noteBox(w, 1)->isVisibleTo(w));
  f.ms += TakeReader::kPauseMs;
  f.playRow();  // the take on the given first note answers from the start again
  for (int c = 1; c <= n; ++c) QVERIFY(noteMenu(w, c)->currentIndex() != 0);
  QSignalSpy recorded(w, &Window1::checkRecorded);
  control<QPushButton>(w, "ButtonCheck")->click();
  QCOMPARE(control<QLabel>(w, "StaticScore")->text(), QString("100%"));
  QCOMPARE(recorded.count(), 1);
}

void InputLinkTest::notesWhileTheRowPlaysAnswerNothing() {
  KeyboardFixture f;
  Window1* w = f.w;
  control<QPushButton>(w, "ButtonPlay")->click();
  QVERIFY(w->rowPlaying());
  f.playRow();
  for (int c = 1; c <= w->session().NumInts(); ++c) QCOMPARE(noteMenu(w, c)->currentIndex(), 0);
  QVERIFY(f.callsOf(w->session().row().ActualNote[1]).contains(90));  // heard all the same
  QVERIFY(f.playThrough());
  QVERIFY(!w->rowPlaying());
  f.ms += TakeReader::kPauseMs;
  f.playRow();
  QCOMPARE(noteMenu(w, w->session().NumInts())->currentIndex(), Vocabulary::noteMenuIndex(w->session().row().ActualNote[w->session().NumInts() + 1]));
}

void InputLinkTest::whatTheKeyboardSounds_data() {
  QTest::addColumn<Mode>("mode");
  QTest::addColumn<bool>("hearInTest");
  QTest::addColumn<QString>("played");  // "on 100 64", "off 100", "pedal down", "pedal up"
  QTest::addColumn<QList<int>>("calls"); // the velocities note 100 was played with
  QTest::addColumn<bool>("soundsAtEnd");
  QTest::newRow("practice: at the played velocity") << Mode::Practice << false << "on 100 64" << QList<int>{64} << true;
  QTest::newRow("practice: note-off ends it") << Mode::Practice << false << "on 100 64, off 100" << QList<int>{64, 0} << false;
  QTest::newRow("pedal holds it") << Mode::Practice << false << "pedal down, on 100 64, off 100" << QList<int>{64} << true;
  QTest::newRow("pedal up ends it") << Mode::Practice << false << "pedal down, on 100 64, off 100, pedal up"
                                    << QList<int>{64, 0} << false;
  QTest::newRow("pedal up leaves a key held") << Mode::Practice << false << "pedal down, on 100 64, pedal up"
                                              << QList<int>{64} << true;
  QTest::newRow("struck again under the pedal") << Mode::Practice << false
                                                << "pedal down, on 100 64, off 100, on 100 80, pedal up"
                                                << QList<int>{64, 80} << true;
  QTest::newRow("test: silent") << Mode::Test << false << "on 100 64, off 100" << QList<int>{} << false;
  QTest::newRow("test: heard when asked") << Mode::Test << true << "on 100 64" << QList<int>{64} << true;
}

void InputLinkTest::whatTheKeyboardSounds() {
  QFETCH(Mode, mode);
  QFETCH(bool, hearInTest);
  QFETCH(QString, played);
  QFETCH(QList<int>, calls);
  QFETCH(bool, soundsAtEnd);
  KeyboardFixture f(mode);
  InputLink::instance().setHearInTest(hearInTest);
  for (const QString& event : played.split(QStringLiteral(", "))) {
    const QStringList words = event.split(QLatin1Char(' '));
    if (words[0] == QLatin1String("on")) f.on(words[1].toInt(), words[2].toInt());
    if (words[0] == QLatin1String("off")) f.off(words[1].toInt());
    if (words[0] == QLatin1String("pedal")) f.pedal(words[1] == QLatin1String("down"));
  }
  QCOMPARE(f.callsOf(100), calls);
  QCOMPARE(f.player->sounding().contains(100), soundsAtEnd);
  f.pedal(false);
  InputLink::instance().setHearInTest(false);
}

void InputLinkTest::heldNotesEnd_data() {
  QTest::addColumn<QString>("by");
  QTest::newRow("Play") << "Play";
  QTest::newRow("the mode") << "mode";
  QTest::newRow("closing the window") << "close";
}

void InputLinkTest::heldNotesEnd() {
  QFETCH(QString, by);
  KeyboardFixture f;
  Window1* w = f.w;
  f.on(100);
  f.pedal(true);
  f.on(101);
  f.off(101);  // held by the pedal
  QCOMPARE(f.player->sounding(), (QList<int>{100, 101}));
  if (by == QLatin1String("Play")) control<QPushButton>(w, "ButtonPlay")->click();
  if (by == QLatin1String("mode")) w->selectRadio(control<QRadioButton>(w, "RadioTest"));
  if (by == QLatin1String("close")) QVERIFY(w->close());
  QVERIFY(!f.player->sounding().contains(100));
  QVERIFY(!f.player->sounding().contains(101));
  f.off(100);  // the key let up later stops nothing more
  f.pedal(false);
  QCOMPARE(f.callsOf(100), (QList<int>{90, 0}));
  QCOMPARE(f.callsOf(101), (QList<int>{90, 0}));
}

QTEST_MAIN(InputLinkTest)
#include "test_input_link.moc"
