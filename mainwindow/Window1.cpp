#include "mainwindow/Window1.h"

#include "controls/AutoButton.h"
#include "controls/KeyActivation.h"
#include "controls/PictureCanvas.h"
#include "controls/WindowPlacement.h"
#include "mainwindow/AidsPanel.h"
#include "mainwindow/HeldNotes.h"
#include "mainwindow/IntervalChoicePanel.h"
#include "mainwindow/RowSettingsPanel.h"
#include "mainwindow/ScorePanel.h"
#include "resources/Pictures.h"
#include "sound/FluidSynthPlayer.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTimer>

QPointer<Window1> Window1::instance_;

Window1* Window1::instance(const NotePlayerFactory& makePlayer) {
  if (!instance_) {
    instance_ = new Window1(makePlayer ? makePlayer() : std::make_unique<FluidSynthPlayer>());
    instance_->Open();
  }
  return instance_;
}

Window1* Window1::existing() { return instance_; }

Window1::Window1(std::unique_ptr<::NotePlayer> player)
    : notePlayer_(std::move(player)), heldNotes_(std::make_unique<HeldNotes>(*notePlayer_, this)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Brenk's Vantelo"));

  content_ = new PictureCanvas(this);
  content_->setFillColor(QColor(0xBE, 0xC0, 0xBC));
  content_->setBackdrop(Pictures::NewBackground6());
  setCentralWidget(content_);
  installMenu();
  setWindowHeight(680);

  // Creation order is stacking order: the key hit areas lie under the keyboard picture, the black
  // keys over the white ones, and the dot, marker and message over the picture.
  buildPanels();
  buildTimers();
  // Answers from any source show on the answer row as they are judged.
  connect(&session_, &ExerciseSession::answersChanged, this, &Window1::showAnswers);
  setUpHeldNotes();
  connectMouseTips();
  // The picture buttons open as controls do, before the window's own opening set-up.
  score_->PushStats->open();
  aids_->AutoButton1->open();

  // The window's keys act like clicks on the buttons, so a disabled button does nothing. They are
  // shortcuts so that a focused button or slider cannot swallow them.
  auto addKey = [this](QKeySequence sequence, std::function<void()> action) {
    auto* shortcut = new QShortcut(sequence, this);
    shortcut->setAutoRepeat(false);
    connect(shortcut, &QShortcut::activated, this, std::move(action));
  };
  addKey(Qt::Key_Space, [this] { (settings_->ButtonStop->isEnabled() ? settings_->ButtonStop : settings_->ButtonPlay)->click(); });
  addKey(Qt::Key_N, [this] { settings_->ButtonNew->click(); });
  addKey(Qt::SHIFT | Qt::Key_N, [this] { settings_->ButtonNew->click(); });

  setUpKeyboardAccess();
  content_->setObjectName(QStringLiteral("content"));  // named after its accessor
}

Window1::~Window1() {
  if (TRowTimer) TRowTimer->stop();
  if (TRowEndTimer) TRowEndTimer->stop();
  // A control told that it lost the focus may call back into the window (a mark held with Return
  // ends its note then): it loses it now, while the window is whole.
  if (QWidget* focused = focusWidget()) focused->clearFocus();
  // Whatever still sounds is stopped before the player goes.
  heldNotes_->releaseAll();
  silenceRow();
}

void Window1::setWindowHeight(int height) {
  content_->setFixedSize(751, height);
  WindowPlacement::fitToContent(this);
}

void Window1::selectRadio(QRadioButton* button) {
  selectingRadio_ = true;
  button->setChecked(true);
  selectingRadio_ = false;
  if (button == choice_->ButtonAll) {
    choice_->ButtonNone->setChecked(false);  // All and None are not auto-exclusive
    ButtonAll_Action();
  } else if (button == choice_->ButtonNone) {
    choice_->ButtonAll->setChecked(false);
    ButtonNone_Action();
  } else if (button == score_->RadioPractice) {
    RadioPractice_Action();
  } else if (button == score_->RadioTest) {
    RadioTest_Action();
  }
}

void Window1::setDefaultButton(QPushButton* button, bool isDefault) {
  // A window has one default button: making one default takes the role from the others.
  if (isDefault)
    for (QPushButton* other : {settings_->ButtonNew, settings_->ButtonPlay, settings_->ButtonStop, score_->ButtonCheck})
      if (other != button) other->setDefault(false);
  button->setDefault(isDefault);
}

void Window1::closeEvent(QCloseEvent* event) {
  // Closing the main window ends the application; the close itself is never vetoed.
  event->accept();
  QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

void Window1::keyPressEvent(QKeyEvent* event) {
  if (operatesFocusedControl(this, event)) {
    // A button, box or radio button that Tab has brought the focus to takes Return as a click.
    if (auto* focused = qobject_cast<QAbstractButton*>(focusWidget()); focused && focused->isEnabled()) {
      if (!event->isAutoRepeat()) focused->click();
      return;
    }
  }
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    for (QPushButton* button : {settings_->ButtonNew, settings_->ButtonPlay, settings_->ButtonStop, score_->ButtonCheck})
      if (button->isDefault()) {
        button->click();
        return;
      }
  }
  QMainWindow::keyPressEvent(event);
}
