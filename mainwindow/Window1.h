#pragma once

#include "engine/ResultsSeries.h"
#include "platform/NotePlayer.h"

#include <QDateTime>
#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>
#include <set>
#include <vector>

class AccurateTimer;
class AutoButton;
class IntBox;
class IntMenu;
class IntSelBox;
class InstrumentList;
class NoteBox;
class NoteLight;
class NoteMenu;
class PictureCanvas;
class QButtonGroup;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPainter;
class QPushButton;
class QRadioButton;
class QSlider;
class QTimer;
class Separator1;
class ShFlButton;
class ShapeWidget;
class StaticTextnums;
class key;

// The main window: the whole exercise happens here. Its properties hold the state of the tone-row
// engine; the member functions are defined by concern in engine/Window1*.cpp (generation, playback,
// scoring, modes) and mainwindow/Window1*.cpp (layout, answer row, note display).
class Window1 : public QMainWindow {
  Q_OBJECT
  // The instrument list reads and writes it through its window, by name.
  Q_PROPERTY(int Highlight MEMBER Highlight)

 public:
  // The one main window, created on first reference (fully set up) and gone once closed.
  static Window1* instance();
  static Window1* existing();

  ~Window1() override;

  // ---- Engine state ----
  int position = 0;
  int repeats = 0;
  int NumInts = 0;
  std::vector<int> NOffset = std::vector<int>(13, 0);
  int LastNumInts = 0;
  std::vector<int> ActualNote = std::vector<int>(13, 0);
  int RepeatCount = 0;
  int RepeatToggle = 0;
  int LastNote = 0;
  int Range = 0;
  int StartOnC = 0;
  int Highlight = 0;
  int ScoreTally = 0;
  int DotOffset = 0;
  int IntSelTally = 0;
  int MinutesRun = 0;
  QDateTime TestStart;
  bool Dirty = false;
  bool NumIntsDirty = false;
  bool StatsOpen = false;

  // Uniform [0, 1) numbers for the random draws; tests replace it with a seeded or scripted source.
  std::function<double()> random;
  // The clock read by New and Check; tests replace it to control elapsed times.
  std::function<QDateTime()> clock;

  // The Test-mode results: Counter1 and the four series the statistics window draws.
  ResultsSeries& results() { return results_; }
  const ResultsSeries& results() const { return results_; }

  NotePlayer& NotePlayer1() { return *notePlayer_; }

  // ---- Controls ----
  // Area 1: interval selection
  QGroupBox* GroupIntSel = nullptr;
  std::array<::IntSelBox*, 12> IntSelBoxes{};
  QFrame* Separator12 = nullptr;
  QRadioButton* ButtonAll = nullptr;
  QRadioButton* ButtonNone = nullptr;
  // Area 2: row settings and playback
  QPushButton* ButtonNew = nullptr;
  QPushButton* ButtonPlay = nullptr;
  QPushButton* ButtonStop = nullptr;
  QSlider* SliderInt = nullptr;
  QSlider* SliderRange = nullptr;
  QCheckBox* BoxIntStartC = nullptr;
  ShFlButton* ShFlButton1 = nullptr;
  QGroupBox* GroupBox3 = nullptr;
  QSlider* SliderTempo = nullptr;
  QGroupBox* GroupBPM = nullptr;
  QLabel* StaticText1 = nullptr;
  QSlider* SliderRepeat = nullptr;
  std::array<::StaticTextnums*, 31> StaticTextnumsArray{};
  // Area 3: score, times and mode
  QGroupBox* GroupBox9 = nullptr;
  QFrame* ImageWell1 = nullptr;
  QLabel* StaticText13 = nullptr;
  QLabel* StaticScore = nullptr;
  ShapeWidget* RoundRectangle4 = nullptr;
  QGroupBox* GroupTestTime = nullptr;
  QLabel* StaticText41 = nullptr;
  QLabel* StaticTestTime = nullptr;
  QGroupBox* GroupAvScore = nullptr;
  QLabel* StaticText15 = nullptr;
  QLabel* StaticAvScore = nullptr;
  QGroupBox* GroupAvTime = nullptr;
  QLabel* StaticText14 = nullptr;
  QLabel* StaticAvTime = nullptr;
  ShapeWidget* RoundRectangle1 = nullptr;
  QGroupBox* GroupPracticeTest = nullptr;
  QRadioButton* RadioPractice = nullptr;
  QLabel* StaticPractice = nullptr;
  QRadioButton* RadioTest = nullptr;
  QLabel* StaticTest = nullptr;
  ShapeWidget* Line1 = nullptr;
  ShapeWidget* Line2 = nullptr;
  QPushButton* ButtonCheck = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QLabel* StaticMinutes = nullptr;
  AutoButton* PushStats = nullptr;
  QLabel* StaticText4 = nullptr;
  QLabel* StaticText5 = nullptr;
  // Area 4: answer row
  std::array<::IntBox*, 10> IntBoxes{};
  std::array<::IntMenu*, 10> IntMenus{};
  std::array<::NoteLight*, 12> NoteLights{};
  std::array<::Separator1*, 11> Separators1{};
  std::array<::NoteMenu*, 11> NoteMenus{};
  std::array<::NoteBox*, 11> NoteBoxes{};
  QGroupBox* GroupBox5 = nullptr;
  QGroupBox* GroupBox7 = nullptr;
  // Area 5: keyboard
  std::array<::key*, 73> keys{};
  PictureCanvas* Canvas2 = nullptr;
  ShapeWidget* Oval1 = nullptr;
  ShapeWidget* RoundRectangle2 = nullptr;
  QLabel* StaticText43 = nullptr;
  // Area 6: aids, tips and sound
  QGroupBox* GroupCheat = nullptr;
  QLabel* StaticText3 = nullptr;
  QCheckBox* BoxCheat = nullptr;
  QFrame* Separator14 = nullptr;
  PictureCanvas* Canvas1 = nullptr;
  QCheckBox* BoxShow = nullptr;
  ShapeWidget* Line5 = nullptr;
  ShapeWidget* Line6 = nullptr;
  QGroupBox* GroupShowNotes = nullptr;
  QRadioButton* RadioActualPitch = nullptr;
  QRadioButton* RadioStartOnC = nullptr;
  QFrame* Separator2 = nullptr;
  QCheckBox* BoxMouse = nullptr;
  QLabel* StaticMouseTips = nullptr;
  AutoButton* AutoButton1 = nullptr;
  InstrumentList* ListBox1 = nullptr;
  QGroupBox* GroupInst = nullptr;
  QLabel* StaticText8 = nullptr;
  // Area 7: timers
  AccurateTimer* TRowTimer = nullptr;
  AccurateTimer* TRowEndTimer = nullptr;
  QTimer* TimerMinutes = nullptr;

  // Control-array access by index, as the handlers address them.
  ::IntSelBox* IntSelBox(int i) const { return IntSelBoxes.at(i); }
  ::IntBox* IntBox(int i) const { return IntBoxes.at(i); }
  ::IntMenu* IntMenu(int i) const { return IntMenus.at(i); }
  ::NoteLight* NoteLight(int i) const { return NoteLights.at(i); }
  ::Separator1* Separator1(int i) const { return Separators1.at(i); }
  ::NoteMenu* NoteMenu(int i) const { return NoteMenus.at(i); }
  ::NoteBox* NoteBox(int i) const { return NoteBoxes.at(i); }
  ::StaticTextnums* StaticTextnums(int i) const { return StaticTextnumsArray.at(i); }
  ::key* key(int i) const { return keys.at(i); }

  // The area under the menu bar that holds every control, 751 × 680 (533 in Test mode).
  PictureCanvas* content() const { return content_; }

  // ---- Vocabulary ----
  QString ConvertInterval(int n) const;
  int ConvertBackInterval(const QString& s) const;

  // ---- Generation ----
  int PickRnd();
  int PickRnd0();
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
  void CheckNotes(int from);
  void CheckPractice();
  void ButtonCheck_Action();
  void GetScore();
  QString FormatSec(int s) const;
  void TimerMinutes_Action();

  // ---- Modes ----
  void RadioTest_Action();
  void RadioPractice_Action();
  void BoxCheat_Action();
  void PushStats_open();
  void PushStats_Action();
  void AutoButton1_open();
  void AutoButton1_Action();

  // ---- Window ----
  // Checks the radio button (if it is not already) and runs its handler, as selecting it in code does.
  void selectRadio(QRadioButton* button);
  // Makes the push button the one Return presses, or takes that role from it.
  void setDefaultButton(QPushButton* button, bool isDefault);

 signals:
  // A check filled a statistics slot while the statistics window is open.
  void resultsChanged();
  // The statistics and instructions windows come with their own classes; these ask for them.
  void statisticsWindowRequested();
  void statisticsDemoRequested();
  void statisticsEmptyRequested();
  void statisticsWindowMustClose();
  void instructionsRequested();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  Window1();

  void buildSelectionArea();
  void buildSettingsArea();
  void buildScoreArea();
  void buildAnswerRow();
  void buildKeyboard();
  void buildAidsArea();
  void buildTimers();
  void Open();

  // Starts or stops a note on the player, keeping the set of notes that sound.
  void sound(int note, int velocity);
  // Places the note dot on the key of note n (transposed as DrawDot says) and shows it; a pitch with
  // no key on the keyboard shows no dot.
  void showDotFor(int n);
  // Stops the note that a press on a light or tick box started, if it still sounds.
  void releaseHeldNote();
  // The alert for New with no interval ticked.
  void showNoIntervalAlert();
  // The key whose area lies under a point of the keyboard picture; null between keys.
  QWidget* keyUnderKeyboard(QPoint canvasPoint) const;
  // The Show Notes frame round the keyboard, painted with the window while the box is ticked.
  void paintShowNotesFrame(QPainter& painter) const;
  void setWindowHeight(int height);

  std::unique_ptr<::NotePlayer> notePlayer_;
  ResultsSeries results_;
  PictureCanvas* content_ = nullptr;
  QButtonGroup* noteLightGroup_ = nullptr;
  int heldNote_ = 0;  // the note a press on a light or tick box started; its release stops it
  bool selectingRadio_ = false;  // a radio button is being selected from code
  std::multiset<int> sounding_;  // notes started and not yet stopped

  static QPointer<Window1> instance_;
};
