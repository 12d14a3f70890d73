#include "stress/RandomUser.h"

#include "MainWindowControls.h"
#include "RecordingPlayer.h"
#include "WindowFixture.h"
#include "app/ProgressLink.h"
#include "controls/AutoButton.h"
#include "controls/SharedMenuBar.h"
#include "mainwindow/AnswerMenu.h"
#include "mainwindow/IntSelBox.h"
#include "mainwindow/Window1.h"
#include "platform/HeldKeys.h"
#include "stats/GraphWindow.h"
#include "windows/AlertWindow.h"

#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace {

QString describe(const QWidget* widget) {
  QString name = widget->objectName();
  if (name.isEmpty()) name = QString::fromLatin1(widget->metaObject()->className());
  const QWidget* top = widget->window();
  return QStringLiteral("%1 in %2").arg(name, QString::fromLatin1(top->metaObject()->className()));
}

bool usable(const QWidget* widget) { return widget->isVisible() && widget->isEnabled(); }

// The windows on screen but menus and tips, in an order of their own: the toolkit lists them in an
// order that changes from run to run.
QList<QWidget*> windowsShown() {
  QList<QWidget*> windows;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->isVisible() && !qobject_cast<QMenu*>(top) && top->windowType() != Qt::ToolTip) windows << top;
  const auto key = [](const QWidget* w) { return QString::fromLatin1(w->metaObject()->className()) + w->windowTitle(); };
  std::stable_sort(windows.begin(), windows.end(), [&key](const QWidget* a, const QWidget* b) { return key(a) < key(b); });
  return windows;
}

// Keeps the wall clock's timer events from the timers it is installed on: they fire only when the
// run's own clock reaches their moment.
class WallClockGate : public QObject {
 protected:
  bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Timer; }
};

}  // namespace

RandomUser::RandomUser(unsigned seed, Window1* main, RecordingPlayer* player)
    : rng_(seed), seed_(seed), main_(main), player_(player) {}

void RandomUser::note(const QString& action) {
  recent_ << QStringLiteral("#%1 %2").arg(done_).arg(action);
  if (recent_.size() > 12) recent_.removeFirst();
  trace_ << QStringLiteral("#%1 %2").arg(done_).arg(action);
}

void RandomUser::traceState() {
  const Sequencer& sequencer = main_->session().sequencer();
  trace_ << (QStringLiteral("  state %1, position %2, next at %3, %4 calls, counter %5")
                     .arg(int(sequencer.state()))
                     .arg(sequencer.position())
                     .arg(sequencer.nextAtMs() - startMs_)
                     .arg(player_->calls.size())
                     .arg(main_->session().results().Counter1()));
}

void RandomUser::passTime(int ms) {
  const qint64 until = player_->nowMs() + ms;
  for (int guard = 0; guard < 1000; ++guard) {
    const bool ending = control<QTimer>(main_, "TRowEndTimer")->isActive();
    if (!control<QTimer>(main_, "TRowTimer")->isActive() && !ending) break;
    if (main_->session().sequencer().nextAtMs() > until) break;
    WindowFixture::tick(main_, player_);
    if (ending) ++rowsEnded_;
    QCoreApplication::processEvents();
  }
  player_->advance(std::max<qint64>(0, until - player_->nowMs()));
}

QString RandomUser::run(int actions) {
  // The alert is modal: whatever raises it waits for its OK, which this answers after a while.
  QTimer answerAlert;
  answerAlert.setInterval(15);
  QObject::connect(&answerAlert, &QTimer::timeout, [this] {
    AlertWindow* alert = AlertWindow::existing();
    if (alert && alert->isVisible() && below(3) == 0) {
      ++alerts_;
      alert->PushButton1->click();
    }
  });
  answerAlert.start();
  // A message box (Forget asking first, an export that failed) waits for the answer chosen with
  // the command that raised it.
  QTimer answerBox;
  answerBox.setInterval(15);
  QObject::connect(&answerBox, &QTimer::timeout, [this] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    for (QAbstractButton* button : box->buttons())
      if (button->text().remove(QLatin1Char('&')) == boxAnswer_) return button->click();
    QTest::keyClick(box, Qt::Key_Escape);
  });
  answerBox.start();
  QTemporaryDir exports;
  exportFolder_ = exports.path();
  ProgressLink& history = ProgressLink::instance();
  const auto exportDialog = history.askExportPath;
  history.askExportPath = [this](QWidget*, const QString&) { return exportTo_; };
  const auto restoreDialog = qScopeGuard([&history, &exportDialog] { history.askExportPath = exportDialog; });
  const QMetaObject::Connection counters[] = {
      QObject::connect(control<QPushButton>(main_, "ButtonPlay"), &QPushButton::clicked, [this] { ++plays_; }),
      QObject::connect(control<QPushButton>(main_, "ButtonCheck"), &QPushButton::clicked, [this] { ++checks_; }),
  };
  const auto disconnectCounters = qScopeGuard([&counters] {
    for (const QMetaObject::Connection& connection : counters) QObject::disconnect(connection);
  });

  // The run's own clock: the player's, which the sequencer reads, and the window's, which times
  // the answers, both from the moment the run begins.
  startMs_ = player_->nowMs();
  player_->useManualClock(startMs_);
  const QDateTime startedAt(QDate(2026, 1, 5), QTime(9, 0));
  main_->setClock([player = player_, startMs = startMs_, startedAt] { return startedAt.addMSecs(player->nowMs() - startMs); });
  WallClockGate gate;
  control<QTimer>(main_, "TRowTimer")->installEventFilter(&gate);
  control<QTimer>(main_, "TRowEndTimer")->installEventFilter(&gate);
  const auto ungate = qScopeGuard([this, &gate] {
    control<QTimer>(main_, "TRowTimer")->removeEventFilter(&gate);
    control<QTimer>(main_, "TRowEndTimer")->removeEventFilter(&gate);
  });
  // The rows come from the seed too, the first among them.
  main_->setRandomSource([rows = std::mt19937(seed_ ^ 0x5eedu)]() mutable {
    return std::uniform_real_distribution<double>(0.0, 1.0)(rows);
  });
  control<QPushButton>(main_, "ButtonNew")->click();

  for (done_ = 0; done_ < actions; ++done_) {
    if (done_ > 0 && done_ % 5000 == 0) qInfo("seed %u: %d actions so far", seed_, done_);
    const bool statisticsShown = GraphWindow::existing() != nullptr;
    act();
    if (!statisticsShown && GraphWindow::existing()) ++statsOpened_;
    QCoreApplication::processEvents();
    traceState();
    if (const QString broken = brokenInvariant(); !broken.isEmpty())
      return QStringLiteral("seed %1, action %2: %3\nlast actions:\n  %4")
          .arg(seed_)
          .arg(done_)
          .arg(broken, recent_.join(QStringLiteral("\n  ")));
  }
  return {};
}

void RandomUser::act() {
  // The exercise's own buttons come up often enough for rows to be made, played and checked.
  const int pick = below(100);
  if (pick < 20) return exerciseButton();
  if (pick < 42) return clickOrDrag();
  if (pick < 57) return choosePopupItem();
  if (pick < 62) return moveSlider();
  if (pick < 72) return pressKey();
  if (pick < 75) return statsWithChord();
  if (pick < 81) return menuCommand();
  if (pick < 84) return closeAuxiliaryWindow();
  if (pick < 87) return switchMode();
  if (pick < 88) return listenToTheEnd();
  wait();
}

QWidget* RandomUser::randomWindow() {
  const QList<QWidget*> windows = windowsShown();
  // The main window more often than the others: it is where the exercise happens.
  if (windows.isEmpty() || below(2) == 0) return main_;
  return windows.at(below(static_cast<int>(windows.size())));
}

QWidget* RandomUser::randomControl(QWidget* window) {
  QList<QWidget*> controls;
  for (QWidget* child : window->findChildren<QWidget*>())
    if (usable(child) && child->width() > 0 && child->height() > 0 && !qobject_cast<QMenuBar*>(child)) controls << child;
  if (controls.isEmpty()) return nullptr;
  return controls.at(below(static_cast<int>(controls.size())));
}

void RandomUser::exerciseButton() {
  const auto named = [this](const char* name) { return control<QPushButton>(main_, name); };
  QPushButton* const buttons[] = {named("ButtonNew"), named("ButtonPlay"), named("ButtonPlay"), named("ButtonStop"),
                                  named("ButtonCheck")};
  QPushButton* button = buttons[below(std::size(buttons))];
  note(QStringLiteral("click %1 (%2)").arg(button->text(), button->isEnabled() ? "enabled" : "disabled"));
  QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

void RandomUser::clickOrDrag() {
  QWidget* control = randomControl(randomWindow());
  if (!control) return;
  const auto pointIn = [this, control] {
    // Mostly inside, now and then on the border or beyond it.
    if (below(5) > 0) return QPoint(below(control->width()), below(control->height()));
    return QPoint(below(control->width() + 40) - 20, below(control->height() + 40) - 20);
  };
  const QPoint press = pointIn();
  const int moves = below(4);
  note(QStringLiteral("press %1 at %2,%3 with %4 moves").arg(describe(control)).arg(press.x()).arg(press.y()).arg(moves));
  const QPointer<QWidget> alive = control;
  QTest::mousePress(control, Qt::LeftButton, {}, press);
  QPoint last = press;
  for (int i = 0; i < moves && alive; ++i) {
    last = pointIn();
    QTest::mouseMove(control, last);
  }
  if (alive) QTest::mouseRelease(control, Qt::LeftButton, {}, last);
  else QTest::mouseRelease(main_, Qt::LeftButton, {}, QPoint(1, 1));
}

void RandomUser::choosePopupItem() {
  QList<QComboBox*> popups;
  for (QComboBox* popup : main_->findChildren<QComboBox*>())
    if (usable(popup) && popup->count() > 0) popups << popup;
  if (popups.isEmpty()) return;
  QComboBox* popup = popups.at(below(static_cast<int>(popups.size())));
  const int item = below(popup->count());
  note(QStringLiteral("choose item %1 in %2").arg(item).arg(describe(popup)));
  if (auto* answer = qobject_cast<AnswerMenu*>(popup))
    answer->choose(item);
  else
    popup->setCurrentIndex(item);
}

void RandomUser::moveSlider() {
  QList<QAbstractSlider*> sliders;
  for (QAbstractSlider* slider : main_->findChildren<QAbstractSlider*>())
    if (usable(slider)) sliders << slider;
  if (sliders.isEmpty()) return;
  QAbstractSlider* slider = sliders.at(below(static_cast<int>(sliders.size())));
  const int value = slider->minimum() + below(slider->maximum() - slider->minimum() + 1);
  note(QStringLiteral("slide %1 to %2").arg(describe(slider)).arg(value));
  slider->setSliderDown(true);
  slider->setValue(value);
  slider->setSliderDown(false);
}

void RandomUser::pressKey() {
  static const Qt::Key keys[] = {Qt::Key_Space, Qt::Key_Space, Qt::Key_N, Qt::Key_Return, Qt::Key_Tab, Qt::Key_Backtab,
                                 Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Escape,
                                 Qt::Key_1, Qt::Key_D, Qt::Key_2, Qt::Key_C, Qt::Key_Plus, Qt::Key_M};
  const Qt::Key key = keys[below(std::size(keys))];
  QWidget* target = QApplication::focusWidget();
  if (!target) target = randomWindow();
  note(QStringLiteral("key %1 on %2").arg(QKeySequence(key).toString(), describe(target)));
  QTest::keyClick(target, key);
}

void RandomUser::statsWithChord() {
  const bool demo = below(2) == 0;
  const Qt::Key first = demo ? Qt::Key_1 : Qt::Key_2;
  const Qt::Key second = demo ? Qt::Key_D : Qt::Key_C;
  note(QStringLiteral("Stats with %1 held").arg(demo ? "1 + D" : "2 + C"));
  HeldKeys::instance().setHeldForTests(first, true);
  HeldKeys::instance().setHeldForTests(second, true);
  if (AutoButton* stats = control<AutoButton>(main_, "PushStats"); usable(stats)) {
    const QPoint centre = stats->rect().center();
    QTest::mouseClick(stats, Qt::LeftButton, {}, centre);
  }
  HeldKeys::instance().setHeldForTests(first, false);
  HeldKeys::instance().setHeldForTests(second, false);
}

void RandomUser::menuCommand() {
  static const char* const items[] = {"aboutZORV",    "ZORVLic",       "instructionsmenu", "MouseTipsMenu",
                                      "ShowProgress", "ExportHistory", "ForgetHistory"};
  QWidget* window = randomWindow();
  const int picked = below(std::size(items));
  const char* name = items[picked];
  QAction* item = SharedMenuBar::item(window, QString::fromLatin1(name));
  QAction* menu = SharedMenuBar::item(window, picked < 4 ? QStringLiteral("FileMenu") : QStringLiteral("ProgressMenu"));
  if (!item || !menu || !menu->menu()) return;
  // Export: to a file of the run's folder, into a folder that is not there, or cancelled. Forget:
  // confirmed or not.
  const QString targets[] = {exportFolder_ + QStringLiteral("/history.csv"),
                             exportFolder_ + QStringLiteral("/missing/history.csv"), QString()};
  exportTo_ = targets[below(3)];
  boxAnswer_ = below(2) == 0 ? QStringLiteral("Forget History") : QStringLiteral("Cancel");
  if (picked >= 4) ++progressCommands_;
  note(QStringLiteral("menu %1 over %2").arg(QString::fromLatin1(name), describe(window)));
  emit menu->menu()->aboutToShow();  // as opening the menu over this window would
  item->trigger();
}

void RandomUser::closeAuxiliaryWindow() {
  QList<QWidget*> windows = windowsShown();
  windows.removeAll(main_);
  if (windows.isEmpty()) return;
  QWidget* window = windows.at(below(static_cast<int>(windows.size())));
  note(QStringLiteral("close %1").arg(describe(window)));
  window->close();
}

void RandomUser::switchMode() {
  QRadioButton* mode = control<QRadioButton>(main_, below(2) == 0 ? "RadioTest" : "RadioPractice");
  note(QStringLiteral("mode %1").arg(mode->text()));
  QTest::mouseClick(mode, Qt::LeftButton, {}, QPoint(5, mode->height() / 2));
}

void RandomUser::wait() {
  // Mostly a moment; now and then long enough for a row to play on or end.
  const int ms = below(4) == 0 ? below(700) : below(30);
  note(QStringLiteral("wait %1 ms").arg(ms));
  passTime(ms);
}

void RandomUser::listenToTheEnd() {
  // Play if the row is ready, drag the tempo quicker, and hear the row out (four seconds at most).
  const int tempo = 2800 + below(201);
  note(QStringLiteral("play, tempo %1 and listen to the end").arg(tempo));
  if (QPushButton* play = control<QPushButton>(main_, "ButtonPlay"); play->isEnabled())
    QTest::mouseClick(play, Qt::LeftButton, {}, play->rect().center());
  if (!main_->session().sequencer().sounding()) return;
  control<QSlider>(main_, "SliderTempo")->setValue(tempo);
  // A long repeated row may still play on after four seconds: the next actions meet it playing.
  for (int waited = 0; waited < 4000 && main_->session().sequencer().sounding(); waited += 50) passTime(50);
}

QString RandomUser::reach() const {
  return QStringLiteral(
             "%1 rows played, %2 played to the end, %3 checks, statistics opened %4 times, %5 alerts, %6 Progress "
             "commands")
      .arg(plays_)
      .arg(rowsEnded_)
      .arg(checks_)
      .arg(statsOpened_)
      .arg(alerts_)
      .arg(progressCommands_);
}

QString RandomUser::brokenInvariant() const {
  Window1* w = main_;
  if (!w) return QStringLiteral("the main window is gone");
  int ticked = 0;
  for (int i = 0; i < 12; ++i) ticked += intSelBox(w, i)->isChecked() ? 1 : 0;
  if (w->IntSelTally() != ticked) return QStringLiteral("IntSelTally %1 with %2 boxes ticked").arg(w->IntSelTally()).arg(ticked);
  if (w->LastNumInts() != w->session().NumInts())
    return QStringLiteral("LastNumInts %1, NumInts %2").arg(w->LastNumInts()).arg(w->session().NumInts());
  const bool sounding = w->session().sequencer().sounding();
  if (const bool stop = control<QPushButton>(w, "ButtonStop")->isEnabled(); stop != sounding)
    return QStringLiteral("Stop %1 while the row %2").arg(stop ? "enabled" : "disabled", sounding ? "plays" : "is idle");
  const int position = w->session().sequencer().position();
  if (position < 1 || position > w->session().NumInts() + 1)
    return QStringLiteral("position %1 with %2 intervals").arg(position).arg(w->session().NumInts());
  const int counter = w->session().results().Counter1();
  if (counter < 0 || counter > 990) return QStringLiteral("Counter1 %1").arg(counter);
  if (w->StatsOpen() != (GraphWindow::existing() != nullptr))
    return QStringLiteral("StatsOpen %1 while the statistics window %2")
        .arg(w->StatsOpen())
        .arg(GraphWindow::existing() ? "exists" : "does not exist");
  if (!sounding && QApplication::mouseButtons() == Qt::NoButton) {
    const QList<int> notes = player_->sounding();
    if (!notes.isEmpty()) {
      QStringList pitches;
      for (int note : notes) pitches << QString::number(note);
      return QStringLiteral("notes %1 sound with nothing playing and no button held").arg(pitches.join(QStringLiteral(", ")));
    }
  }
  return {};
}
