// The instrument list in the real main window: what start-up chooses, the highlight shared with the
// window, and the instrument every later note sounds on, down to the sound FluidSynth renders.
#include "AudioAnalysis.h"
#include "KeyboardPointer.h"
#include "MainWindowControls.h"
#include "OfflineRenderer.h"
#include "WindowFixture.h"
#include "controls/InstrumentList.h"
#include "resources/Pictures.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// A press, a drag to row `visibleRow` of the rows shown and the release, over the list.
void chooseVisibleRow(InstrumentList* list, int visibleRow) {
  QWidget* viewport = list->viewport();
  const auto send = [viewport](QEvent::Type type, QPoint p) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, p, viewport->mapToGlobal(p), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &e);
  };
  const QPoint row(60, 13 * visibleRow + 8);
  send(QEvent::MouseButtonPress, QPoint(60, 50));
  send(QEvent::MouseMove, row);
  send(QEvent::MouseButtonRelease, row);
}

int lastProgram(const RecordingPlayer& player, int* at = nullptr) {
  for (int i = player.calls.size() - 1; i >= 0; --i)
    if (player.calls[i].kind == RecordingPlayer::Call::Instrument) {
      if (at) *at = i;
      return player.calls[i].note;
    }
  return 0;
}

}  // namespace

class InstrumentChoiceTest : public QObject {
  Q_OBJECT
 private slots:
  void startUpChoosesTheFirstInstrument();
  void chosenInstrumentPlaysEveryLaterNote();
  void fluteSoundsUnlikeThePianoAtTheSamePitch();
};

void InstrumentChoiceTest::startUpChoosesTheFirstInstrument() {
  WindowFixture f;
  Window1* w = f.w;
  InstrumentList* list = control<InstrumentList>(w, "ListBox1");
  QCOMPARE(list->currentRow(), 0);
  QCOMPARE(w->property("Highlight").toInt(), 0);
  QCOMPARE(list->highlight(), 0);
  QCOMPARE(f.player->program(), 1);
  QCOMPARE(lastProgram(*f.player), 1);

  // Row 0 shows the highlight bar, scaled to the cell; row 1 shows the background strip.
  QCoreApplication::processEvents();
  const QImage shot = list->viewport()->grab().toImage();
  const QImage bar = Pictures::Highlightpic()->image().scaled(154, 13);
  for (const QPoint p : {QPoint(150, 3), QPoint(150, 9), QPoint(140, 6)}) {
    const QColor seen = shot.pixelColor(p);
    const QColor expected = bar.pixelColor(p);
    QVERIFY2(qAbs(seen.red() - expected.red()) + qAbs(seen.green() - expected.green()) + qAbs(seen.blue() - expected.blue()) < 30,
             qPrintable(QStringLiteral("%1,%2: %3 instead of %4").arg(p.x()).arg(p.y()).arg(seen.name(), expected.name())));
  }
  QVERIFY(shot.pixelColor(150, 6) != shot.pixelColor(150, 13 + 6));
}

void InstrumentChoiceTest::chosenInstrumentPlaysEveryLaterNote() {
  WindowFixture f;
  Window1* w = f.w;
  QVERIFY(f.showActive());  // the list scrolls once it is laid out on screen
  InstrumentList* list = control<InstrumentList>(w, "ListBox1");
  list->setScrollPosition(70);
  chooseVisibleRow(list, 3);
  QCOMPARE(w->property("Highlight").toInt(), 73);  // the window's own property is the highlight
  QCOMPARE(f.player->program(), 74);

  // Notes of the keyboard and of the row come after the change, on the flute.
  int changeAt = -1;
  QCOMPARE(lastProgram(*f.player, &changeAt), 74);
  KeyboardPointer::press(w, KeyboardPointer::visibleCentre(45));
  KeyboardPointer::release(w, KeyboardPointer::visibleCentre(45));
  control<QPushButton>(w, "ButtonPlay")->click();
  control<QPushButton>(w, "ButtonStop")->click();
  QCOMPARE(lastProgram(*f.player), 74);
  int notesAfter = 0;
  for (int i = changeAt + 1; i < f.player->calls.size(); ++i) notesAfter += f.player->calls[i].kind == RecordingPlayer::Call::Note;
  QVERIFY(notesAfter >= 3);

  // The window writes the highlight; the list draws and chooses from it.
  w->setProperty("Highlight", 5);
  QCOMPARE(list->highlight(), 5);
}

void InstrumentChoiceTest::fluteSoundsUnlikeThePianoAtTheSamePitch() {
  OfflineRenderer* synth = nullptr;
  const NotePlayerFactory makePlayer = [&synth] {
    auto made = std::make_unique<OfflineRenderer>();
    synth = made.get();
    return made;
  };
  delete Window1::existing();
  Window1* w = Window1::instance(makePlayer);
  w->show();
  QVERIFY(QTest::qWaitForWindowExposed(w));
  if (!synth->soundReady()) QSKIP("no General MIDI SoundFont installed");
  const int rate = synth->sampleRate();

  // A4 (note 69) held on the keyboard for half a second, then left to die away.
  const auto playA4 = [&] {
    KeyboardPointer::press(w, KeyboardPointer::visibleCentre(45));
    std::vector<float> sound = synth->render(rate / 2);
    KeyboardPointer::release(w, KeyboardPointer::visibleCentre(45));
    synth->render(2 * rate);
    return sound;
  };
  const std::vector<float> piano = playA4();  // program 1, chosen at start-up
  control<InstrumentList>(w, "ListBox1")->setScrollPosition(70);
  chooseVisibleRow(control<InstrumentList>(w, "ListBox1"), 3);  // row 73, program 74: flute
  QCOMPARE(w->property("Highlight").toInt(), 73);
  const std::vector<float> flute = playA4();
  delete w;

  const int begin = rate / 10;
  const int count = rate / 4;
  for (const auto* sound : {&piano, &flute}) {
    QVERIFY(AudioAnalysis::rms(*sound, begin, count) > 1e-3);
    const double hz = AudioAnalysis::fundamentalHz(*sound, rate, begin, count, 300, 600);
    QVERIFY2(std::abs(hz / 440.0 - 1.0) < 0.01, qPrintable(QString::number(hz)));
  }
  // The same pitch in two voices: the struck piano fades while the blown flute holds its level.
  const auto heldShare = [rate](const std::vector<float>& sound) {
    return AudioAnalysis::rms(sound, rate * 4 / 10, rate / 10) / AudioAnalysis::rms(sound, rate / 10, rate / 10);
  };
  QVERIFY2(heldShare(piano) < 0.75, qPrintable(QString::number(heldShare(piano))));
  QVERIFY2(heldShare(flute) > 0.85, qPrintable(QString::number(heldShare(flute))));
}

QTEST_MAIN(InstrumentChoiceTest)
#include "test_instrumentchoice.moc"
