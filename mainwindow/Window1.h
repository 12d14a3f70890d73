#pragma once

#include "engine/CheckRecord.h"
#include "engine/ExerciseSession.h"
#include "sound/NotePlayer.h"

#include <QDateTime>
#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

class AidsPanel;
class AnswerRowPanel;
class HeldNotes;
class QAction;
class IntBox;
class IntMenu;
class IntSelBox;
class IntervalChoicePanel;
class KeyboardPanel;
class NoteBox;
class NoteLight;
class NoteMenu;
class PictureCanvas;
class QPainter;
class QPushButton;
class QRadioButton;
class QTimer;
class RowSettingsPanel;
class ScorePanel;
class Separator1;
class WindowPanel;
class key;

// The main window: it shows the exercise session and turns the user's presses into calls on it. The
// session applies the rules and holds the exercise's state. The controls come in panels, one to each
// designed area (*Panel.h), which build, name and explain them and signal what the user did; the
// window's handlers, defined by concern in Window1*.cpp (generation, playback, answer row, scoring,
// modes, note display), pass presses on and show the outcome.
class Window1 : public QMainWindow {
  Q_OBJECT
  // The instrument list reads and writes it through its window, by name.
  Q_PROPERTY(int Highlight READ Highlight WRITE setHighlight)

 public:
  // The one main window, created on first reference (fully set up) and gone once closed.
  // Built at the first call, playing through a player from `makePlayer` (FluidSynth's when empty);
  // later calls return it as it is.
  static Window1* instance(const NotePlayerFactory& makePlayer = {});
  static Window1* existing();

  // A row starts this far ahead of the player's clock: its first note is posted like every later
  // one, ahead of its moment, so a player thread that takes up the post late (a busy machine, a
  // device opening) does not push the first note against the second. A press on a key sounds at once.
  static constexpr int kRowLeadMs = 50;

  ~Window1() override;

  // ---- The exercise ----
  // The session the window shows, to read; the window alone changes it, as the user's presses ask.
  const ExerciseSession& session() const { return session_; }
  // The results series as the statistics window keeps it: it fills and empties it.
  ResultsSeries& statisticsSeries() { return session_.results(); }
  // The clock that times the test (read by New and Check) and the source of the rows' random draws.
  void setClock(ExerciseSession::Clock clock) { session_.setClock(std::move(clock)); }
  void setRandomSource(ToneRow::RandomSource random) { session_.setRandomSource(std::move(random)); }
  void setRowDrawer(ExerciseSession::RowDrawer drawer) { session_.setRowDrawer(std::move(drawer)); }
  // Puts a row made elsewhere in place of the one drawn last.
  void setRow(const ToneRow& row) { session_.setRow(row); }
  // Answers a column as its pop-up does (any input that answers comes here): in Test mode the marks
  // stay hidden until Check.
  void answerInterval(int column, int interval);
  void answerNote(int column, int noteIndex);

  int LastNumInts() const { return LastNumInts_; }
  int IntSelTally() const;
  bool StatsOpen() const { return StatsOpen_; }
  void setStatsOpen(bool open) { StatsOpen_ = open; }

  NotePlayer& NotePlayer1() { return *notePlayer_; }

  // Stops a playing row as the Stop button does: nothing happens while no row plays.
  void stopPlayback();
  // Whether the row is playing (from Play to its end or Stop).
  bool rowPlaying() const;
  // Whether the mouse tips are on (the Mouse Tips box is ticked).
  bool mouseTipsOn() const;
  // Checks the radio button (if it is not already) and runs its handler, as selecting it in code does.
  void selectRadio(QRadioButton* button);

  // ---- Menu ----
  // The items of the window's menu bar, by name; null before the application provides the menu.
  QAction* FileMenu() const;
  QAction* MouseTipsMenu() const;
  // The shared menu's commands over this window.
  void AboutZORV_Action();
  void ZORVLic_Action();
  void Instructionsmenu_Action();
  void MouseTipsMenu_Action();
  // Before the menu opens over this window: the mouse-tips item says what choosing it will do.
  void EnableMenuItems();

 signals:
  // A check filled a statistics slot while the statistics window is open.
  void resultsChanged();
  // The statistics and instructions windows come with their own classes; these ask for them.
  void statisticsWindowRequested();
  void statisticsDemoRequested();
  void statisticsEmptyRequested();
  void statisticsWindowMustClose();
  void instructionsRequested();
  void aboutBoxRequested();
  void licenseRequested();
  // New found no interval ticked: the alert must be shown modally before New returns.
  void noIntervalAlertRequested();
  // The mouse tips were switched on or off while the statistics window is open (StatsOpen), whose
  // controls take their tags or lose them with the main window's.
  void statisticsTipsChanged(bool on);
  // A Check in Test mode was scored and entered in the results series: the check as the learner's
  // history keeps it.
  void checkRecorded(const CheckRecord& check);
  // The row started playing (Play) or stopped (its end, Stop).
  void rowPlayingChanged(bool playing);

 private slots:
  // The handlers, by concern (Window1*.cpp); the panels' signals and the timers run them. Tests may
  // run one by name, as the meta-object knows them.
  // ---- Generation ----
  int PickRnd();
  void NewRow();
  void ButtonNew_Action();
  void SliderInt_ValueChanged();
  void SliderRange_ValueChanged();
  void BoxIntStartC_Action();
  void ButtonAll_Action();
  void ButtonNone_Action();
  bool IntSelBox_MouseDown(int index, int x, int y);
  void IntSelBox_MouseUp(int index, int x, int y);
  void IntSelBox_Action(int index);

  // ---- Playback ----
  void ButtonPlay_Action();
  void ButtonStop_Action();
  void TRowTimer_Action();
  void TRowEndTimer_Action();
  void SliderTempo_ValueChanged();
  void SliderRepeat_ValueChanged();
  void TimerWork();
  void InputFocus();
  int DrawDot(int n);
  int DotOffset() const { return DotOffset_; }
  void NoteLight_MouseDown(int index);
  void NoteLight_MouseUp(int index);

  // ---- Keyboard, note display and sharp/flat switch ----
  bool Canvas2_MouseDown(int x, int y);
  void Canvas2_MouseUp(int x, int y);
  bool key_MouseDown(int index);
  void key_MouseUp(int index);
  int DrawGDot(int i);
  void BoxShow_Action();
  void ShFlButton1_Action();

  // ---- Answer row ----
  void EnableGuesses();
  void NoteMenu_Open(int index);
  void IntMenu_Change(int index);
  void NoteMenu_Change(int index);
  bool IntBox_MouseDown(int index);
  void IntBox_MouseUp(int index);
  bool NoteBox_MouseDown(int index);
  void ClearBoxes();
  void ResetButtons();

  // ---- Checking and scoring ----
  void CheckPractice();
  void ButtonCheck_Action();
  void GetScore();
  void TimerMinutes_Action();

  // ---- Modes ----
  void RadioTest_Action();
  void RadioPractice_Action();
  void BoxCheat_Action();
  void PushStats_open();
  void PushStats_Action();
  void AutoButton1_open();
  void AutoButton1_Action();

  // ---- Mouse tips ----
  // Gives the controls their help tags (BoxMouse ticked) or takes them away.
  void BoxMouse_Action();

  // ---- Vocabulary ----
  QString ConvertInterval(int n) const;
  int ConvertBackInterval(const QString& s) const;
  QString FormatSec(int s) const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  explicit Window1(std::unique_ptr<::NotePlayer> player);

  int Highlight() const { return Highlight_; }
  void setHighlight(int row) { Highlight_ = row; }

  // Builds the panels and passes on what the user does with them to the handlers.
  void buildPanels();
  void buildTimers();
  void installMenu();
  void setUpKeyboardAccess();
  void connectMouseTips();
  void Open();

  // Makes the push button the one Return presses, or takes that role from it.
  void setDefaultButton(QPushButton* button, bool isDefault);
  // The controls that Tab visits, in order (hidden and disabled ones are passed over): the interval
  // boxes, the row settings, the answer row column by column, the mode and Check, the aids.
  std::vector<QWidget*> focusOrder() const;

  // Places the note dot on the key of note n (transposed as DrawDot says) and shows it; a pitch with
  // no key on the keyboard shows no dot.
  void showDotFor(int n);
  // Held notes: a press on a key, a light or a mark sounds until its release, or until the window
  // loses the mouse, Stop, New or a change of mode.
  void setUpHeldNotes();
  // Starts note n for the press on control and places the dot on it.
  void holdNote(const QObject* control, int n);
  // The press's marker or dot goes with its note.
  void heldNoteEnded(const QObject* control);
  // The alert for New with no interval ticked.
  void showNoIntervalAlert();
  // The Show Notes frame round the keyboard, painted with the window while the box is ticked.
  void paintShowNotesFrame(QPainter& painter) const;
  void setWindowHeight(int height);

  // The row's sound: the next tick's note is scheduled one period ahead on the player's clock, and
  // the GUI timer wakes for the lights and the dot when it sounds.
  void scheduleRowNote(int note, int velocity, std::int64_t atMs);
  void scheduleNextTick();
  void armTickTimer();
  // Drops what the row has scheduled and stops every row note that may sound.
  void silenceRow();

  // The interval boxes as sizes that may be drawn.
  ToneRow::Sizes tickedSizes() const;
  // The session's answers and marks onto the answer row's pop-ups and tick boxes.
  void showAnswers();
  // The check just scored at `now`, with the settings, the row and the answers it was made of.
  CheckRecord checkRecord(const QDateTime& now, const ResultsSeries::Check& scored) const;
  // Lights out, Play ready again: the end of a row, by itself or by Stop.
  void returnToIdle();

  // ---- Controls ----
  // The panels, one to each designed area, built in this order (creation order is stacking order).
  // Each owns its controls, their names, tips and accessible names; the handlers read them here.
  IntervalChoicePanel* choice_ = nullptr;
  RowSettingsPanel* settings_ = nullptr;
  ScorePanel* score_ = nullptr;
  AnswerRowPanel* answerRow_ = nullptr;
  KeyboardPanel* keyboard_ = nullptr;
  AidsPanel* aids_ = nullptr;
  std::vector<WindowPanel*> panels() const;
  // The timers: the row's ticks and end, and the minutes run.
  QTimer* TRowTimer = nullptr;
  QTimer* TRowEndTimer = nullptr;
  QTimer* TimerMinutes = nullptr;

  // Control-array access by index, as the handlers address them.
  ::IntSelBox* IntSelBox(int i) const;
  ::IntBox* IntBox(int i) const;
  ::IntMenu* IntMenu(int i) const;
  ::NoteLight* NoteLight(int i) const;
  ::Separator1* Separator1(int i) const;
  ::NoteMenu* NoteMenu(int i) const;
  ::NoteBox* NoteBox(int i) const;
  ::key* key(int i) const;

  // The area under the menu bar that holds every control, 751 × 680 (533 in Test mode).
  PictureCanvas* content() const { return content_; }

  std::unique_ptr<::NotePlayer> notePlayer_;
  std::unique_ptr<HeldNotes> heldNotes_;  // after the player: gone before it
  ExerciseSession session_;

  int LastNumInts_ = 0;
  int Highlight_ = 0;
  int DotOffset_ = 0;
  bool StatsOpen_ = false;
  int instrument_ = 1;  // the General MIDI program playing, as the instrument list chose it

  PictureCanvas* content_ = nullptr;
  std::set<int> rowNotes_;       // pitches the row scheduled to start since it was last silenced
  bool selectingRadio_ = false;  // a radio button is being selected from code

  static QPointer<Window1> instance_;
};
