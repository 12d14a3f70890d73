// The sequencer: note order, tempo, the Idle / Playing / Ending states, and no note left sounding.
#include "WindowFixture.h"
#include "controls/ShapeWidget.h"
#include "engine/Tempo.h"
#include "mainwindow/IntBox.h"
#include "mainwindow/NoteBox.h"
#include "mainwindow/NoteLight.h"
#include "platform/AccurateTimer.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <QtTest>

namespace {

// Runs the timers' work by hand until the row has ended: every tick while the row timer runs,
// then the end timer once.
void playThrough(Window1* w) {
  w->ButtonPlay->click();
  int guard = 0;
  while (w->TRowTimer->isActive() && ++guard < 500) w->TRowTimer_Action();
  QVERIFY(!w->TRowTimer->isActive());
  QVERIFY(w->TRowEndTimer->isActive());
  w->TRowEndTimer->stop();
  w->TRowEndTimer_Action();
}

QList<int> rowIndices(const Window1* w, const QList<int>& notes) {
  // Notes of a row of distinct pitches back to their 1-based indices.
  QList<int> indices;
  for (int note : notes)
    for (int i = 1; i <= w->NumInts + 1; ++i)
      if (w->ActualNote[i] == note) {
        indices << i;
        break;
      }
  return indices;
}

void useDistinctRow(WindowFixture& f, int numInts) {
  // Only the minor second upward from a low start: every note of the row is a different pitch.
  f.tickOnly({1});
  f.w->SliderRange->setValue(36);
  f.w->SliderInt->setValue(numInts);
  QList<double> draws{0.0};  // start 36 below middle C
  f.script({});
  for (int i = 0; i < numInts; ++i) draws << 13.5 / 25;  // +1
  std::vector<double> values(draws.begin(), draws.end());
  f.w->random = [values, i = size_t(0)]() mutable { return values[std::min(i++, values.size() - 1)]; };
  f.pressNew();
}

}  // namespace

class PlaybackTest : public QObject {
  Q_OBJECT
 private slots:
  void noteOrder_data();
  void noteOrder();
  void tempo_data();
  void tempo();
  void playLightsFirstNoteAndEndPutsLightsOut();
  void stopInEveryState_data();
  void stopInEveryState();
  void spaceBarPlaysAndStops();
  void keyNPressesNew();
  void repeatChangeRestartsFromTheFirstNote();
  void testModePlayHidesUntickedBoxes();
  void realTimersPlayAtTheTempo();
  void dotFollowsTheNoteAndSkipsPitchesWithoutAKey();
};

void PlaybackTest::noteOrder_data() {
  QTest::addColumn<int>("numInts");
  QTest::addColumn<int>("repeat");
  QTest::addColumn<QList<int>>("order");
  for (int n : {1, 3, 10}) {
    for (int r = 0; r <= 3; ++r) {
      QList<int> order;
      if (r == 0) {
        for (int i = 1; i <= n + 1; ++i) order << i;
      } else {
        for (int i = 1; i <= n; ++i)
          for (int k = 0; k < r; ++k) order << i << i + 1;
      }
      QTest::addRow("%d intervals, repeat %d", n, r) << n << r << order;
    }
  }
}

void PlaybackTest::noteOrder() {
  QFETCH(int, numInts);
  QFETCH(int, repeat);
  QFETCH(QList<int>, order);
  WindowFixture f;
  useDistinctRow(f, numInts);
  f.w->SliderRepeat->setValue(repeat);
  f.player->clear();
  playThrough(f.w);
  QCOMPARE(rowIndices(f.w, f.player->notesStarted()), order);
  QCOMPARE(f.player->sounding(), QList<int>());
}

void PlaybackTest::tempo_data() {
  QTest::addColumn<int>("slider");
  QTest::addColumn<int>("period");
  QTest::addColumn<QString>("text");
  QTest::newRow("slowest") << 100 << 3000 << "20";
  QTest::newRow("fastest") << 3000 << 100 << "600";
  QTest::newRow("start-up") << 2100 << 1000 << "60";
  QTest::newRow("half rounds up") << 1500 << 1600 << "38";
  QTest::newRow("just below half") << 2099 << 1001 << "60";
}

void PlaybackTest::tempo() {
  QFETCH(int, slider);
  QFETCH(int, period);
  QFETCH(QString, text);
  WindowFixture f;
  f.w->SliderTempo->setValue(slider == 2100 ? 2000 : slider);
  f.w->SliderTempo->setValue(slider);
  QCOMPARE(f.w->TRowTimer->interval(), period);
  QCOMPARE(f.w->TRowEndTimer->interval(), period);
  QCOMPARE(f.w->StaticText1->text(), text);
  QCOMPARE(Tempo::periodMs(slider), period);
}

void PlaybackTest::playLightsFirstNoteAndEndPutsLightsOut() {
  WindowFixture f;
  Window1* w = f.w;
  w->ButtonPlay->click();
  QVERIFY(w->NoteLight(0)->isChecked());
  QVERIFY(w->ButtonStop->isEnabled() && w->ButtonStop->isDefault());
  QVERIFY(!w->ButtonPlay->isEnabled());
  QCOMPARE(f.player->sounding(), QList<int>{w->ActualNote[1]});
  w->TRowTimer_Action();
  QVERIFY(w->NoteLight(1)->isChecked());
  QCOMPARE(f.player->sounding(), QList<int>{w->ActualNote[2]});
  while (w->TRowTimer->isActive()) w->TRowTimer_Action();
  QCOMPARE(f.player->sounding(), QList<int>{w->ActualNote[5]});  // the last note rings until the end timer
  w->TRowEndTimer_Action();
  for (int k = 0; k < 11; ++k) QVERIFY(!w->NoteLight(k)->isChecked());
  QVERIFY(w->ButtonPlay->isEnabled() && w->ButtonPlay->isDefault());
  QVERIFY(!w->ButtonStop->isEnabled());
  QVERIFY(!w->Oval1->isVisible());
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
  if (state != "idle") w->ButtonPlay->click();
  if (state == "ending")
    while (w->TRowTimer->isActive()) w->TRowTimer_Action();
  if (bySpace)
    QTest::keyClick(w, Qt::Key_Space);
  else
    w->ButtonStop->click();
  if (state == "idle" && bySpace) {
    QVERIFY(w->TRowTimer->isActive());  // space plays from idle
    w->ButtonStop->click();
  }
  QVERIFY(!w->TRowTimer->isActive());
  QVERIFY(!w->TRowEndTimer->isActive());
  QVERIFY(w->ButtonPlay->isEnabled() && w->ButtonPlay->isDefault());
  QVERIFY(!w->ButtonStop->isEnabled() && !w->ButtonStop->isDefault());
  for (int k = 0; k < 11; ++k) QVERIFY(!w->NoteLight(k)->isChecked());
  QCOMPARE(f.player->sounding(), QList<int>());
}

void PlaybackTest::spaceBarPlaysAndStops() {
  WindowFixture f;
  Window1* w = f.w;
  QVERIFY(f.showActive());
  QTest::keyClick(w, Qt::Key_Space);
  QVERIFY(w->TRowTimer->isActive());
  QTest::keyClick(w, Qt::Key_Space);
  QVERIFY(!w->TRowTimer->isActive());
  w->SliderRange->setValue(20);  // invalidated: Play disabled, so space does nothing
  QTest::keyClick(w, Qt::Key_Space);
  QVERIFY(!w->TRowTimer->isActive());
  QCOMPARE(f.player->sounding(), QList<int>());
}

void PlaybackTest::keyNPressesNew() {
  WindowFixture f;
  Window1* w = f.w;
  int rowsMade = 0;
  w->clock = [&rowsMade] {
    ++rowsMade;
    return QDateTime::currentDateTime();
  };
  QVERIFY(f.showActive());
  w->ButtonPlay->click();
  QTest::keyClick(w, Qt::Key_N);
  QCOMPARE(rowsMade, 1);
  QVERIFY(!w->TRowTimer->isActive());  // New stopped the playback
  QVERIFY(w->ButtonPlay->isEnabled());
  QCOMPARE(f.player->sounding(), QList<int>());
  QTest::keyClick(w, Qt::Key_N, Qt::ShiftModifier);  // a capital N too
  QCOMPARE(rowsMade, 2);
}

void PlaybackTest::repeatChangeRestartsFromTheFirstNote() {
  WindowFixture f;
  useDistinctRow(f, 3);
  Window1* w = f.w;
  w->ButtonPlay->click();
  w->TRowTimer_Action();
  w->TRowTimer_Action();  // note 3 sounds
  w->SliderRepeat->setValue(1);
  QCOMPARE(f.player->sounding(), QList<int>());
  QVERIFY(w->TRowTimer->isActive());  // not stopped
  f.player->clear();
  while (w->TRowTimer->isActive()) w->TRowTimer_Action();
  w->TRowEndTimer_Action();
  QCOMPARE(rowIndices(w, f.player->notesStarted()), (QList<int>{1, 2, 2, 3, 3, 4}));
  QCOMPARE(f.player->sounding(), QList<int>());
}

void PlaybackTest::testModePlayHidesUntickedBoxes() {
  WindowFixture f;
  Window1* w = f.w;
  w->selectRadio(w->RadioTest);
  f.pressNew();
  w->ButtonCheck->click();  // shows every box
  QVERIFY(w->IntBox(0)->isVisibleTo(w));
  w->ButtonPlay->click();
  for (int k = 0; k < 4; ++k) {
    QVERIFY(!w->IntBox(k)->isVisibleTo(w));
    QVERIFY(!w->NoteBox(k + 1)->isVisibleTo(w));
  }
  w->ButtonStop->click();
}

void PlaybackTest::realTimersPlayAtTheTempo() {
  WindowFixture f;
  Window1* w = f.w;
  w->SliderTempo->setValue(3000);  // 100 ms a note
  f.player->clear();
  w->ButtonPlay->click();
  QTRY_VERIFY_WITH_TIMEOUT(w->ButtonPlay->isEnabled(), 5000);
  QCOMPARE(f.player->notesStarted().size(), 5);
  QCOMPARE(f.player->sounding(), QList<int>());
  // The notes keep to the tempo's grid and are never early; how close they come is benchmarked.
  QList<qint64> onsets;
  for (const auto& call : f.player->calls)
    if (call.kind == RecordingPlayer::Call::Note && call.velocity > 0) onsets << call.atMs;
  for (int i = 1; i < onsets.size(); ++i) QVERIFY(onsets[i] - onsets[0] >= i * 100 - 1);
}

void PlaybackTest::dotFollowsTheNoteAndSkipsPitchesWithoutAKey() {
  WindowFixture f;
  Window1* w = f.w;
  QCOMPARE(w->DrawDot(60), 369);
  QCOMPARE(w->Oval1->y(), 486);
  QCOMPARE(w->DrawDot(61), 376);
  QCOMPARE(w->Oval1->y(), 454);
  QCOMPARE(w->DrawDot(67), 432);
  // Start on C moves the row so that its first note lands on middle C; the choice is read at each call.
  w->NOffset[0] = 12;
  w->RadioStartOnC->setChecked(true);
  QCOMPARE(w->DrawDot(72), 369);
  QCOMPARE(w->DotOffset, -12);
  w->ActualNote[1] = 72;
  w->ActualNote[2] = 30;  // transposed to 18: no key there
  w->ButtonPlay->click();
  QVERIFY(w->Oval1->isVisibleTo(w));
  QCOMPARE(w->Oval1->x(), 369);
  w->TRowTimer_Action();
  QVERIFY(!w->Oval1->isVisibleTo(w));
  w->RadioActualPitch->setChecked(true);
  QCOMPARE(w->DrawDot(72), 478);
  QCOMPARE(w->DotOffset, 0);
  w->ButtonStop->click();
  QVERIFY(!w->Oval1->isVisibleTo(w));
}

QTEST_MAIN(PlaybackTest)
#include "test_playback.moc"
