// Playback through the window: what the player is asked to play and when, the lights and the dot,
// the Idle / Playing / Ending states with Stop and the keys, and no note left sounding.
#include "WindowHandlers.h"
#include "MainWindowControls.h"
#include "WindowFixture.h"
#include "controls/ShapeWidget.h"
#include "mainwindow/IntBox.h"
#include "mainwindow/IntMenu.h"
#include "mainwindow/NoteBox.h"
#include "mainwindow/NoteLight.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <QtTest>

namespace {

QList<int> rowIndices(const Window1* w, const QList<int>& notes) {
  // Notes of a row of distinct pitches back to their 1-based indices.
  QList<int> indices;
  for (int note : notes)
    for (int i = 1; i <= w->session().NumInts() + 1; ++i)
      if (w->session().row().ActualNote[i] == note) {
        indices << i;
        break;
      }
  return indices;
}

void useDistinctRow(WindowFixture& f, int numInts) {
  // Only the minor second upward from a low start: every note of the row is a different pitch.
  f.tickOnly({1});
  control<QSlider>(f.w, "SliderRange")->setValue(36);
  control<QSlider>(f.w, "SliderInt")->setValue(numInts);
  QList<double> draws{0.0};  // start 12 below middle C
  for (int i = 0; i < numInts; ++i) draws << 13.5 / 25;  // +1
  std::vector<double> values(draws.begin(), draws.end());
  f.w->setRandomSource([values, i = size_t(0)]() mutable { return values[std::min(i++, values.size() - 1)]; });
  f.pressNew();
}

// The moments at which the row's notes start, on the player's clock.
QList<qint64> onsets(RecordingPlayer* player) {
  QList<qint64> moments;
  for (const auto& call : player->playOrder())
    if (call.velocity > 0) moments << call.atMs;
  return moments;
}

}  // namespace

class PlaybackTest : public QObject {
  Q_OBJECT
 private slots:
  void rowPlaysInOrderOnTheGrid_data();
  void rowPlaysInOrderOnTheGrid();
  void tempoText_data();
  void tempoText();
  void playLightsFirstNoteAndEndPutsLightsOut();
  void stopInEveryState_data();
  void stopInEveryState();
  void spaceBarPlaysAndStops();
  void keyNPressesNew();
  void repeatChangeRestartsFromTheFirstNote();
  void tempoChangeKeepsThePhase();
  void testModePlayHidesUntickedBoxes();
  void realTimersPlayAtTheTempo();
  void firstNotesKeepTheirSpacingWhenThePostIsLate_data();
  void firstNotesKeepTheirSpacingWhenThePostIsLate();
  void busyWindowDoesNotMoveTheNotes();
  void lightOverAColumnWithoutANotePlaysNothing();
  void pressesAreStoppedByTheirRelease();
  void lastNoteStopsOnThePlayersClock_data();
  void lastNoteStopsOnThePlayersClock();
  void dotFollowsTheNoteAndSkipsPitchesWithoutAKey();
};

void PlaybackTest::rowPlaysInOrderOnTheGrid_data() {
  QTest::addColumn<int>("numInts");
  QTest::addColumn<int>("repeat");
  QTest::addColumn<QList<int>>("order");
  QTest::newRow("straight through") << 3 << 0 << QList<int>{1, 2, 3, 4};
  QTest::newRow("interval by interval, twice") << 2 << 2 << QList<int>{1, 2, 1, 2, 2, 3, 2, 3};
}

void PlaybackTest::rowPlaysInOrderOnTheGrid() {
  QFETCH(int, numInts);
  QFETCH(int, repeat);
  QFETCH(QList<int>, order);
  WindowFixture f;
  useDistinctRow(f, numInts);
  control<QSlider>(f.w, "SliderRepeat")->setValue(repeat);
  control<QSlider>(f.w, "SliderTempo")->setValue(2600);  // 500 ms a note
  f.player->clear();
  const qint64 start = f.player->nowMs() + Window1::kRowLeadMs;
  QVERIFY(f.playThrough());
  QCOMPARE(rowIndices(f.w, f.player->notesStarted()), order);
  const QList<qint64> moments = onsets(f.player);
  for (int i = 0; i < moments.size(); ++i) QCOMPARE(moments[i], start + 500 * i);
  // Each note stops as the next starts; the last one a period after it started.
  const QList<RecordingPlayer::Call> played = f.player->playOrder();
  QCOMPARE(played.last().velocity, 0);
  QCOMPARE(played.last().atMs, start + 500 * order.size());
  QCOMPARE(f.player->sounding(), QList<int>());
  QVERIFY(control<QPushButton>(f.w, "ButtonPlay")->isEnabled() && !control<QPushButton>(f.w, "ButtonStop")->isEnabled());
}

void PlaybackTest::tempoText_data() {
  QTest::addColumn<int>("slider");
  QTest::addColumn<int>("period");
  QTest::addColumn<QString>("text");
  QTest::newRow("slowest") << 100 << 3000 << "20";
  QTest::newRow("fastest") << 3000 << 100 << "600";
  QTest::newRow("start-up") << 2100 << 1000 << "60";
  QTest::newRow("half rounds up") << 1500 << 1600 << "38";
  QTest::newRow("just below half") << 2099 << 1001 << "60";
}

void PlaybackTest::tempoText() {
  QFETCH(int, slider);
  QFETCH(int, period);
  QFETCH(QString, text);
  WindowFixture f;
  control<QSlider>(f.w, "SliderTempo")->setValue(slider == 2100 ? 2000 : slider);
  control<QSlider>(f.w, "SliderTempo")->setValue(slider);
  QCOMPARE(f.w->session().sequencer().periodMs(), period);
  QCOMPARE(control<QLabel>(f.w, "StaticText1")->text(), text);
}

void PlaybackTest::playLightsFirstNoteAndEndPutsLightsOut() {
  WindowFixture f;
  Window1* w = f.w;
  control<QPushButton>(w, "ButtonPlay")->click();
  QVERIFY(noteLight(w, 0)->isChecked());
  QVERIFY(control<QPushButton>(w, "ButtonStop")->isEnabled() && control<QPushButton>(w, "ButtonStop")->isDefault());
  QVERIFY(!control<QPushButton>(w, "ButtonPlay")->isEnabled());
  f.player->advance(Window1::kRowLeadMs);  // the row's start
  QCOMPARE(f.player->sounding(), QList<int>{w->session().row().ActualNote[1]});
  f.tick();
  QVERIFY(noteLight(w, 1)->isChecked());
  QCOMPARE(f.player->sounding(), QList<int>{w->session().row().ActualNote[2]});
  QVERIFY(f.tickUntilEnding());
  QVERIFY(noteLight(w, 4)->isChecked());
  QCOMPARE(f.player->sounding(), QList<int>{w->session().row().ActualNote[5]});  // the last note rings until the end timer
  QVERIFY(control<QTimer>(w, "TRowEndTimer")->isActive());
  f.tick();
  for (int k = 0; k < 11; ++k) QVERIFY(!noteLight(w, k)->isChecked());
  QVERIFY(control<QPushButton>(w, "ButtonPlay")->isEnabled() && control<QPushButton>(w, "ButtonPlay")->isDefault());
  QVERIFY(!control<QPushButton>(w, "ButtonStop")->isEnabled());
  QVERIFY(!control<ShapeWidget>(w, "Oval1")->isVisible());
  QCOMPARE(f.player->sounding(), QList<int>());
}

void PlaybackTest::stopInEveryState_data() {
  QTest::addColumn<QString>("state");
  QTest::addColumn<bool>("bySpace");
  for (bool space : {false, true}) {
    const char* how = space ? "space" : "Stop";
    QTest::addRow("idle, %s", how) << "idle" << space;
    QTest::addRow("playing, %s", how) << "playing" << space;
    QTest::addRow("ending, %s", how) << "ending" << space;
  }
}

void PlaybackTest::stopInEveryState() {
  QFETCH(QString, state);
  QFETCH(bool, bySpace);
  WindowFixture f;
  Window1* w = f.w;
  QVERIFY(f.showActive());
  if (state != "idle") control<QPushButton>(w, "ButtonPlay")->click();
  if (state == "playing") f.tick();
  if (state == "ending")
    QVERIFY(f.tickUntilEnding());
  if (bySpace)
    QTest::keyClick(w, Qt::Key_Space);
  else
    control<QPushButton>(w, "ButtonStop")->click();
  if (state == "idle" && bySpace) {
    QVERIFY(control<QTimer>(w, "TRowTimer")->isActive());  // space plays from idle
    control<QPushButton>(w, "ButtonStop")->click();
  }
  QVERIFY(!control<QTimer>(w, "TRowTimer")->isActive());
  QVERIFY(!control<QTimer>(w, "TRowEndTimer")->isActive());
  QVERIFY(control<QPushButton>(w, "ButtonPlay")->isEnabled() && control<QPushButton>(w, "ButtonPlay")->isDefault());
  QVERIFY(!control<QPushButton>(w, "ButtonStop")->isEnabled() && !control<QPushButton>(w, "ButtonStop")->isDefault());
  for (int k = 0; k < 11; ++k) QVERIFY(!noteLight(w, k)->isChecked());
  QCOMPARE(f.player->pendingCount(), 0);
  f.player->advance(5000);  // nothing scheduled comes back later
  QCOMPARE(f.player->sounding(), QList<int>());
}

void PlaybackTest::spaceBarPlaysAndStops() {
  WindowFixture f;
  Window1* w = f.w;
  QVERIFY(f.showActive());
  QTest::keyClick(w, Qt::Key_Space);
  QVERIFY(control<QTimer>(w, "TRowTimer")->isActive());
  QTest::keyClick(w, Qt::Key_Space);
  QVERIFY(!control<QTimer>(w, "TRowTimer")->isActive());
  control<QSlider>(w, "SliderRange")->setValue(20);  // invalidated: Play disabled, so space does nothing
  QTest::keyClick(w, Qt::Key_Space);
  QVERIFY(!control<QTimer>(w, "TRowTimer")->isActive());
  QCOMPARE(f.player->sounding(), QList<int>());
}

void PlaybackTest::keyNPressesNew() {
  WindowFixture f;
  Window1* w = f.w;
  int rowsMade = 0;
  w->setClock([&rowsMade] {
    ++rowsMade;
    return QDateTime::currentDateTime();
  });
  QVERIFY(f.showActive());
  control<QPushButton>(w, "ButtonPlay")->click();
  QTest::keyClick(w, Qt::Key_N);
  QCOMPARE(rowsMade, 1);
  QVERIFY(!control<QTimer>(w, "TRowTimer")->isActive());  // New stopped the playback
  QVERIFY(control<QPushButton>(w, "ButtonPlay")->isEnabled());
  f.player->advance(5000);
  QCOMPARE(f.player->sounding(), QList<int>());
  QTest::keyClick(w, Qt::Key_N, Qt::ShiftModifier);  // a capital N too
  QCOMPARE(rowsMade, 2);
}

void PlaybackTest::repeatChangeRestartsFromTheFirstNote() {
  WindowFixture f;
  useDistinctRow(f, 3);
  Window1* w = f.w;
  control<QPushButton>(w, "ButtonPlay")->click();
  f.tick();
  f.tick();  // note 3 sounds
  const qint64 nextTick = w->session().sequencer().nextAtMs();
  f.player->clear();
  control<QSlider>(w, "SliderRepeat")->setValue(1);
  QCOMPARE(f.player->sounding(), QList<int>());
  QVERIFY(control<QTimer>(w, "TRowTimer")->isActive());  // not stopped
  QVERIFY(f.finish());
  QCOMPARE(rowIndices(w, f.player->notesStarted()), (QList<int>{1, 2, 2, 3, 3, 4}));
  QCOMPARE(onsets(f.player).first(), nextTick);  // at the next tick, as it would have come
  QCOMPARE(f.player->sounding(), QList<int>());
}

void PlaybackTest::tempoChangeKeepsThePhase() {
  WindowFixture f;
  useDistinctRow(f, 4);
  Window1* w = f.w;
  const qint64 start = f.player->nowMs() + Window1::kRowLeadMs;  // the first note's moment
  control<QPushButton>(w, "ButtonPlay")->click();
  f.tick();  // note 2 at start + 1000
  f.player->advance(300);
  control<QSlider>(w, "SliderTempo")->setValue(2600);  // 500 ms: the next note 500 ms after the last one
  QCOMPARE(w->session().sequencer().nextAtMs(), start + 1500);
  f.player->advance(50);
  // Dragged on: 100 ms would have been at start + 1100, already past: at once.
  control<QSlider>(w, "SliderTempo")->setValue(3000);
  QCOMPARE(w->session().sequencer().nextAtMs(), start + 1350);
  QVERIFY(f.finish());
  QCOMPARE(onsets(f.player).mid(onsets(f.player).size() - 5),
           (QList<qint64>{start, start + 1000, start + 1350, start + 1450, start + 1550}));
  QCOMPARE(rowIndices(w, f.player->notesStarted()).mid(f.player->notesStarted().size() - 5), (QList<int>{1, 2, 3, 4, 5}));
  QCOMPARE(f.player->sounding(), QList<int>());
}

void PlaybackTest::testModePlayHidesUntickedBoxes() {
  WindowFixture f;
  Window1* w = f.w;
  w->selectRadio(control<QRadioButton>(w, "RadioTest"));
  f.pressNew();
  control<QPushButton>(w, "ButtonCheck")->click();  // shows every box
  QVERIFY(intBox(w, 0)->isVisibleTo(w));
  control<QPushButton>(w, "ButtonPlay")->click();
  for (int k = 0; k < 4; ++k) {
    QVERIFY(!intBox(w, k)->isVisibleTo(w));
    QVERIFY(!noteBox(w, k + 1)->isVisibleTo(w));
  }
  control<QPushButton>(w, "ButtonStop")->click();
}

void PlaybackTest::realTimersPlayAtTheTempo() {
  WindowFixture f(1, WindowFixture::Clock::Real);
  Window1* w = f.w;
  control<QSlider>(w, "SliderTempo")->setValue(3000);  // 100 ms a note
  f.player->clear();
  control<QPushButton>(w, "ButtonPlay")->click();
  QTRY_VERIFY_WITH_TIMEOUT(control<QPushButton>(w, "ButtonPlay")->isEnabled(), 5000);
  QCOMPARE(f.player->notesStarted().size(), 5);
  QCOMPARE(f.player->sounding(), QList<int>());
  const QList<qint64> moments = onsets(f.player);
  for (int i = 1; i < moments.size(); ++i) QCOMPARE(moments[i] - moments[0], 100 * i);
}

void PlaybackTest::firstNotesKeepTheirSpacingWhenThePostIsLate_data() {
  QTest::addColumn<int>("postDelayMs");
  QTest::newRow("posts arrive at once") << 0;
  QTest::newRow("player thread wakes 20 ms late") << 20;
  QTest::newRow("player thread wakes 45 ms late") << 45;
}

void PlaybackTest::firstNotesKeepTheirSpacingWhenThePostIsLate() {
  // The player takes up every post late, as a player thread on a busy machine does: the first note
  // must not sound late against the second, and the row must still start promptly.
  QFETCH(int, postDelayMs);
  WindowFixture f;
  useDistinctRow(f, 3);
  control<QSlider>(f.w, "SliderTempo")->setValue(2600);  // 500 ms a note
  f.player->clear();
  f.player->setPostDelay(postDelayMs);
  const qint64 pressed = f.player->nowMs();
  QVERIFY(f.playThrough());
  const QList<qint64> moments = onsets(f.player);
  QCOMPARE(moments.size(), 4);
  for (int i = 1; i < moments.size(); ++i) QCOMPARE(moments[i] - moments[i - 1], 500);
  QVERIFY2(moments[0] - pressed <= 100, qPrintable(QString("the first note sounds %1 ms after Play").arg(moments[0] - pressed)));
}

void PlaybackTest::busyWindowDoesNotMoveTheNotes() {
  // The window is kept busy for 200 ms in the middle of each 500 ms note: the notes, scheduled a
  // note ahead, keep to the grid all the same.
  WindowFixture f(1, WindowFixture::Clock::Real);
  Window1* w = f.w;
  control<QSlider>(w, "SliderInt")->setValue(2);
  f.pressNew();
  control<QSlider>(w, "SliderTempo")->setValue(2600);
  f.player->clear();
  QTimer busy;
  QObject::connect(&busy, &QTimer::timeout, [] {
    QElapsedTimer spent;
    spent.start();
    while (spent.elapsed() < 200) {
    }
  });
  control<QPushButton>(w, "ButtonPlay")->click();
  QTimer::singleShot(250, &busy, [&busy] { busy.start(500); });
  QTRY_VERIFY_WITH_TIMEOUT(control<QPushButton>(w, "ButtonPlay")->isEnabled(), 10000);
  busy.stop();
  const QList<qint64> moments = onsets(f.player);
  QCOMPARE(moments.size(), 3);
  for (int i = 1; i < moments.size(); ++i) QCOMPARE(moments[i] - moments[0], 500 * i);
  QCOMPARE(f.player->sounding(), QList<int>());
}

void PlaybackTest::lightOverAColumnWithoutANotePlaysNothing() {
  // The interval count grows without a new row: the new columns hold no note of the row.
  WindowFixture f;
  Window1* w = f.w;
  control<QSlider>(w, "SliderInt")->setValue(1);
  f.pressNew();
  control<QSlider>(w, "SliderInt")->setValue(6);
  f.player->clear();
  for (int light : {2, 5}) {
    QTest::mousePress(noteLight(w, light), Qt::LeftButton);
    QTest::mouseRelease(noteLight(w, light), Qt::LeftButton);
  }
  intMenu(w, 3)->choose(2);
  QTest::mousePress(intBox(w, 3), Qt::LeftButton);
  QTest::mouseRelease(intBox(w, 3), Qt::LeftButton);
  QCOMPARE(f.player->notesStarted(), QList<int>());
  QCOMPARE(f.player->sounding(), QList<int>());
  // The columns of the row still play, and their release stops them.
  QTest::mousePress(noteLight(w, 1), Qt::LeftButton);
  QCOMPARE(f.player->sounding(), QList<int>{w->session().row().ActualNote[2]});
  QTest::mouseRelease(noteLight(w, 1), Qt::LeftButton);
  QCOMPARE(f.player->sounding(), QList<int>());
}

void PlaybackTest::pressesAreStoppedByTheirRelease() {
  // Whatever a press starts, its release stops: a row played to its end in between leaves it alone.
  WindowFixture f;
  Window1* w = f.w;
  f.tickOnly({12});
  f.pressNew();
  const int held = w->session().row().ActualNote[1];
  QTest::mousePress(noteLight(w, 0), Qt::LeftButton);
  // Meanwhile the row becomes octaves on another pitch class, and plays to its end.
  ToneRow octaves = w->session().row();
  for (int i = 1; i <= w->session().NumInts() + 1; ++i) octaves.ActualNote[i] = held + 1 + (i % 2 == 0 ? 12 : 0);
  w->setRow(octaves);
  QVERIFY(f.playThrough());
  QCOMPARE(f.player->sounding(), QList<int>{held});  // still held
  QTest::mouseRelease(noteLight(w, 0), Qt::LeftButton, {}, QPoint(-40, 90));  // released off the light
  QCOMPARE(f.player->sounding(), QList<int>());
}

void PlaybackTest::lastNoteStopsOnThePlayersClock_data() {
  QTest::addColumn<int>("tempoWhileItSounds");  // 0: unchanged
  QTest::newRow("as played") << 0;
  QTest::newRow("tempo changed while it sounds") << 2600;
}

void PlaybackTest::lastNoteStopsOnThePlayersClock() {
  // The window's end timer may come late (a busy window): the last note stops when the player's
  // clock reaches the end of its beat all the same, as every other note does.
  QFETCH(int, tempoWhileItSounds);
  WindowFixture f;
  useDistinctRow(f, 3);
  Window1* w = f.w;
  control<QPushButton>(w, "ButtonPlay")->click();
  QVERIFY(f.tickUntilEnding());
  const int last = w->session().row().ActualNote[4];
  f.player->advance(100);
  if (tempoWhileItSounds) control<QSlider>(w, "SliderTempo")->setValue(tempoWhileItSounds);
  const qint64 end = w->session().sequencer().nextAtMs();
  QCOMPARE(f.player->sounding(), QList<int>{last});
  f.player->advance(end - f.player->nowMs());
  QVERIFY(control<QTimer>(w, "TRowEndTimer")->isActive());  // the window has not ended the row yet
  QCOMPARE(f.player->sounding(), QList<int>());
  const RecordingPlayer::Call stop = f.player->playOrder().last();
  QCOMPARE(stop.note, last);
  QCOMPARE(stop.velocity, 0);
  QCOMPARE(stop.atMs, end);
  f.player->advance(200);
  QVERIFY(f.tick());
  QVERIFY(control<QPushButton>(w, "ButtonPlay")->isEnabled());
  QCOMPARE(f.player->sounding(), QList<int>());
}

void PlaybackTest::dotFollowsTheNoteAndSkipsPitchesWithoutAKey() {
  WindowFixture f;
  Window1* w = f.w;
  QCOMPARE(WindowHandlers::number(w, "DrawDot", 60), 369);
  QCOMPARE(control<ShapeWidget>(w, "Oval1")->y(), 486);
  QCOMPARE(WindowHandlers::number(w, "DrawDot", 61), 376);
  QCOMPARE(control<ShapeWidget>(w, "Oval1")->y(), 454);
  QCOMPARE(WindowHandlers::number(w, "DrawDot", 67), 432);
  // Start on C moves the row so that its first note lands on middle C; the choice is read at each call.
  ToneRow row = w->session().row();
  row.NOffset[0] = 12;
  w->setRow(row);
  control<QRadioButton>(w, "RadioStartOnC")->setChecked(true);
  QCOMPARE(WindowHandlers::number(w, "DrawDot", 72), 369);
  QCOMPARE(WindowHandlers::number(w, "DotOffset"), -12);
  row.ActualNote[1] = 72;
  row.ActualNote[2] = 30;  // transposed to 18: no key there
  w->setRow(row);
  control<QPushButton>(w, "ButtonPlay")->click();
  QVERIFY(control<ShapeWidget>(w, "Oval1")->isVisibleTo(w));
  QCOMPARE(control<ShapeWidget>(w, "Oval1")->x(), 369);
  f.tick();
  QVERIFY(!control<ShapeWidget>(w, "Oval1")->isVisibleTo(w));
  control<QRadioButton>(w, "RadioActualPitch")->setChecked(true);
  QCOMPARE(WindowHandlers::number(w, "DrawDot", 72), 478);
  QCOMPARE(WindowHandlers::number(w, "DotOffset"), 0);
  control<QPushButton>(w, "ButtonStop")->click();
  QVERIFY(!control<ShapeWidget>(w, "Oval1")->isVisibleTo(w));
}

QTEST_MAIN(PlaybackTest)
#include "test_playback.moc"
