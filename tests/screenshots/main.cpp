// Saves a PNG of every window the application can build, for looking at the layouts:
//   screenshots OUTPUT_DIR   (run under Xvfb or with QT_QPA_PLATFORM=offscreen)
#include "Answers.h"
#include "MainWindowControls.h"
#include "Screenshots.h"
#include "RecordingPlayer.h"
#include "controls/AutoButton.h"
#include "controls/InstrumentList.h"
#include "mainwindow/IntMenu.h"
#include "mainwindow/NoteBox.h"
#include "mainwindow/ShFlButton.h"
#include "app/StartupScreen.h"
#include "mainwindow/Window1.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QSlider>
#include <QRadioButton>
#include "controls/DesignLook.h"
#include <QTimer>

using Screenshots::save;

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  applyDesignLook();
  const QString out = Screenshots::outputFolder(argc, argv);

  auto* splash = new StartupScreen(600000);
  save(splash, out + "/splash.png");
  splash->SplashTimer->stop();
  splash->hide();

  Window1* main = Window1::instance(RecordingPlayer::factory());
  Screenshots::drawRowsFromSeed(main);
  save(main, out + "/main-practice.png");
  main->selectRadio(control<QRadioButton>(main, "RadioTest"));
  save(main, out + "/main-test.png");
  control<QPushButton>(main, "ButtonNew")->click();
  Answers::rightInterval(main, 0);
  Answers::rightNote(main, 1);
  control<QPushButton>(main, "ButtonCheck")->click();
  save(main, out + "/main-test-checked.png");
  main->selectRadio(control<QRadioButton>(main, "RadioPractice"));
  control<QSlider>(main, "SliderInt")->setValue(10);
  control<QPushButton>(main, "ButtonNew")->click();
  control<QCheckBox>(main, "BoxCheat")->setChecked(true);
  Answers::allRight(main);
  intMenu(main, 3)->choose(0);
  save(main, out + "/main-practice-answers.png");

  // The keyboard focus as Tab shows it, on a control of each kind that paints it.
  main->activateWindow();
  Screenshots::settle();
  main->setAttribute(Qt::WA_KeyboardFocusChange);  // as a Tab press leaves it
  QWidget* const focusShots[] = {intMenu(main, 2),          control(main, "BoxCheat"), control(main, "ShFlButton1"),
                                 control(main, "AutoButton1"), control(main, "ListBox1"), control(main, "SliderTempo")};
  const char* const focusNames[] = {"interval-popup", "check-box", "switch", "help-button", "instrument-list", "slider"};
  for (int i = 0; i < 6; ++i) {
    focusShots[i]->setFocus(Qt::TabFocusReason);
    save(main, out + "/main-focus-" + focusNames[i] + ".png");
  }
  return 0;
}
