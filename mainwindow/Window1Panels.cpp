// The main window's panels and timers, and what each press on a panel's control runs.
#include "mainwindow/Window1.h"

#include "controls/AutoButton.h"
#include "controls/PictureCanvas.h"
#include "mainwindow/AidsPanel.h"
#include "mainwindow/AnswerRowPanel.h"
#include "mainwindow/IntervalChoicePanel.h"
#include "mainwindow/KeyboardPanel.h"
#include "mainwindow/RowSettingsPanel.h"
#include "mainwindow/ScorePanel.h"

#include <QRadioButton>
#include <QTimer>

// Creates the six panels on content_ and wires each panel's signals to the window's handlers. The
// claim hooks return the handler's result, so the window decides whether a press is taken.
void Window1::buildPanels() {
  QWidget* w = content_;
  choice_ = new IntervalChoicePanel(w, this);
  choice_->claimPress = [this](int i, QPoint p) { return IntSelBox_MouseDown(i, p.x(), p.y()); };
  connect(choice_, &IntervalChoicePanel::intervalReleased, this, [this](int i, QPoint p) { IntSelBox_MouseUp(i, p.x(), p.y()); });
  connect(choice_, &IntervalChoicePanel::intervalToggled, this, &Window1::IntSelBox_Action);
  connect(choice_, &IntervalChoicePanel::choiceClicked, this, &Window1::selectRadio);

  settings_ = new RowSettingsPanel(w, this);
  connect(settings_, &RowSettingsPanel::newClicked, this, &Window1::ButtonNew_Action);
  connect(settings_, &RowSettingsPanel::playClicked, this, &Window1::ButtonPlay_Action);
  connect(settings_, &RowSettingsPanel::stopClicked, this, &Window1::ButtonStop_Action);
  connect(settings_, &RowSettingsPanel::enharmonicsChanged, this, &Window1::ShFlButton1_Action);
  connect(settings_, &RowSettingsPanel::intervalCountChanged, this, &Window1::SliderInt_ValueChanged);
  connect(settings_, &RowSettingsPanel::rangeChanged, this, &Window1::SliderRange_ValueChanged);
  connect(settings_, &RowSettingsPanel::startOnCToggled, this, &Window1::BoxIntStartC_Action);
  connect(settings_, &RowSettingsPanel::tempoChanged, this, &Window1::SliderTempo_ValueChanged);
  connect(settings_, &RowSettingsPanel::repeatChanged, this, &Window1::SliderRepeat_ValueChanged);

  score_ = new ScorePanel(w, this);
  // The same guard as the mode buttons: only the button turning on counts, and selectRadio is not
  // re-entered while it is checking a button.
  connect(score_, &ScorePanel::modeToggled, this, [this](QRadioButton* button, bool on) {
    if (on && !selectingRadio_) selectRadio(button);
  });
  connect(score_, &ScorePanel::checkClicked, this, &Window1::ButtonCheck_Action);
  connect(score_, &ScorePanel::statsOpened, this, &Window1::PushStats_open);
  connect(score_, &ScorePanel::statsPressed, this, &Window1::PushStats_Action);

  answerRow_ = new AnswerRowPanel(w, this);
  connect(answerRow_, &AnswerRowPanel::lightPressed, this, &Window1::NoteLight_MouseDown);
  connect(answerRow_, &AnswerRowPanel::lightReleased, this, &Window1::NoteLight_MouseUp);
  answerRow_->claimIntervalMark = [this](int i) { return IntBox_MouseDown(i); };
  connect(answerRow_, &AnswerRowPanel::intervalMarkReleased, this, &Window1::IntBox_MouseUp);
  connect(answerRow_, &AnswerRowPanel::intervalChosen, this, &Window1::IntMenu_Change);
  connect(answerRow_, &AnswerRowPanel::noteChosen, this, &Window1::NoteMenu_Change);
  answerRow_->claimNoteMark = [this](int i) { return NoteBox_MouseDown(i); };
  // Runs NoteMenu_Open for menus 0 to 10, eleven in all; the answer row must already exist, since
  // NoteMenu reads answerRow_.
  for (int k = 0; k < 11; ++k) NoteMenu_Open(k);

  keyboard_ = new KeyboardPanel(w, this);
  keyboard_->claimKey = [this](int i) { return key_MouseDown(i); };
  connect(keyboard_, &KeyboardPanel::keyReleased, this, &Window1::key_MouseUp);
  keyboard_->claimKeyboard = [this](QPoint p) { return Canvas2_MouseDown(p.x(), p.y()); };
  connect(keyboard_, &KeyboardPanel::keyboardReleased, this, [this](QPoint p) { Canvas2_MouseUp(p.x(), p.y()); });
  // The window's content canvas paints the show-notes frame on each repaint.
  content_->onPaint = [this](QPainter& painter) { paintShowNotesFrame(painter); };

  aids_ = new AidsPanel(w, this);
  connect(aids_, &AidsPanel::cheatToggled, this, &Window1::BoxCheat_Action);
  connect(aids_, &AidsPanel::showNotesToggled, this, &Window1::BoxShow_Action);
  connect(aids_, &AidsPanel::instructionsOpened, this, &Window1::AutoButton1_open);
  connect(aids_, &AidsPanel::instructionsPressed, this, &Window1::AutoButton1_Action);
  // The chosen program is kept in instrument_ and passed to the note player at once.
  connect(aids_, &AidsPanel::instrumentChosen, this, [this](int program) {
    instrument_ = program;
    notePlayer_->setInstrument(program);
  });
}

// The pointers are null until buildPanels has run. BoxMouse_Action walks this list to set or clear
// every panel's tips.
std::vector<WindowPanel*> Window1::panels() const { return {choice_, settings_, score_, answerRow_, keyboard_, aids_}; }

void Window1::buildTimers() {
  // Both wake once per note, when the player's clock reaches it (see armTickTimer).
  for (QTimer** timer : {&TRowTimer, &TRowEndTimer}) {
    *timer = new QTimer(this);
    (*timer)->setSingleShot(true);
    (*timer)->setTimerType(Qt::PreciseTimer);
  }
  connect(TRowTimer, &QTimer::timeout, this, &Window1::TRowTimer_Action);
  connect(TRowEndTimer, &QTimer::timeout, this, &Window1::TRowEndTimer_Action);
  // Repeats every 60000 ms, one minute, and starts at once, independent of playback.
  TimerMinutes = new QTimer(this);
  TimerMinutes->setInterval(60000);
  connect(TimerMinutes, &QTimer::timeout, this, &Window1::TimerMinutes_Action);
  TimerMinutes->start();
  TRowTimer->setObjectName(QStringLiteral("TRowTimer"));
  TRowEndTimer->setObjectName(QStringLiteral("TRowEndTimer"));
  TimerMinutes->setObjectName(QStringLiteral("TimerMinutes"));
}

::IntSelBox* Window1::IntSelBox(int i) const { return choice_->IntSelBoxes.at(i); }
::IntBox* Window1::IntBox(int i) const { return answerRow_->IntBoxes.at(i); }
::IntMenu* Window1::IntMenu(int i) const { return answerRow_->IntMenus.at(i); }
::NoteLight* Window1::NoteLight(int i) const { return answerRow_->NoteLights.at(i); }
::Separator1* Window1::Separator1(int i) const { return answerRow_->Separators1.at(i); }
::NoteMenu* Window1::NoteMenu(int i) const { return answerRow_->NoteMenus.at(i); }
::NoteBox* Window1::NoteBox(int i) const { return answerRow_->NoteBoxes.at(i); }
::key* Window1::key(int i) const { return keyboard_->keys.at(i); }
