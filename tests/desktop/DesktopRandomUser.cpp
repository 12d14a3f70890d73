/*
 * Drives the application with random X input from a seeded Mersenne Twister, episode by episode,
 * and reports the first check that fails. run starts each episode through startEpisode, which
 * starts the application again when it is not running and reads the content rectangle that every
 * screenPoint is offset from. act then draws a number below 100 and picks one action method by
 * range. An episode ends after its drawn length, on a quit, or when hold sets listenNow_, and is
 * followed by checkAfterQuit or checkAfterEpisode. note keeps the last 25 actions for a failure
 * report and writes each one to the action log when an artifacts folder is given.
 */
#include "DesktopRandomUser.h"

#include <QDir>
#include <QThread>

#include <iterator>

namespace {

constexpr int kStartMs = 60000;  // the sanitizer build starts slowly on a busy machine
constexpr int kSettleMs = 300;   // for the sanitizer build to handle an input on a busy machine
// Short episodes: a note left sounding is heard before later actions happen to silence it.
constexpr int kEpisodeMin = 8, kEpisodeSpread = 25;

// Texts that typeAnswer types into the interval pop-ups; nothing here checks whether the
// application accepts them.
const QStringList kIntervalAnswers = {QStringLiteral("+M3"), QStringLiteral("-P5"), QStringLiteral("+m2"),
                                      QStringLiteral("-M6"), QStringLiteral("+P8"), QStringLiteral("+tt"),
                                      QStringLiteral("-m7"), QStringLiteral("+P4"), QStringLiteral("+Q9")};
const QStringList kNoteAnswers = {QStringLiteral("F#"), QStringLiteral("Bb"), QStringLiteral("C"),  QStringLiteral("Eb"),
                                  QStringLiteral("G#"), QStringLiteral("A"),  QStringLiteral("Db"), QStringLiteral("H")};
// "space" appears twice, so it is drawn 2 times in 15 and every other key 1 time in 15.
const QStringList kKeys = {QStringLiteral("space"), QStringLiteral("space"),    QStringLiteral("n"),
                           QStringLiteral("Return"), QStringLiteral("Tab"),     QStringLiteral("shift+Tab"),
                           QStringLiteral("Left"),   QStringLiteral("Right"),   QStringLiteral("Up"),
                           QStringLiteral("Down"),   QStringLiteral("Escape"),  QStringLiteral("alt+Down"),
                           QStringLiteral("1"),      QStringLiteral("d"),       QStringLiteral("plus")};

}  // namespace

DesktopRandomUser::DesktopRandomUser(const Options& options, AppUnderTest& app)
    : options_(options), app_(app), rng_(options.seed) {
  // Without an artifacts folder no action log is opened, and note only keeps the recent lines.
  if (!options_.artifacts.isEmpty()) {
    QDir().mkpath(options_.artifacts);
    // For example, artifacts "out" and seed 7 give out/seed-7-actions.log, which is emptied at
    // each run.
    actionLog_.setFileName(QStringLiteral("%1/seed-%2-actions.log").arg(options_.artifacts).arg(options_.seed));
    actionLog_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
  }
}

void DesktopRandomUser::note(const QString& action) {
  const QString line = QStringLiteral("#%1 (episode %2) %3").arg(actions_).arg(episodes_).arg(action);
  recent_ << line;
  if (recent_.size() > 25) recent_.removeFirst();
  if (actionLog_.isOpen()) {
    actionLog_.write(line.toUtf8() + '\n');
    // Flushed after each line, so the log holds everything up to the last action even if the test
    // process ends abruptly.
    actionLog_.flush();
  }
}

void DesktopRandomUser::sleep(int ms) {
  if (ms > 0) QThread::msleep(static_cast<unsigned long>(ms));
}

QString DesktopRandomUser::run() {
  clock_.start();
  // The budget is checked only between episodes, so the last episode may run past it.
  while (actions_ < options_.actions && clock_.elapsed() < options_.budgetMs) {
    if (const QString failed = startEpisode(); !failed.isEmpty()) return failure(failed);
    // Each episode is 8 to 32 actions long, because below(25) gives 0 to 24.
    const int length = kEpisodeMin + below(kEpisodeSpread);
    bool quitting = false;
    // Reset so that a listenNow_ left over from one episode does not end the next one at once.
    listenNow_ = false;
    for (int i = 0; i < length && actions_ < options_.actions && !quitting && !listenNow_; ++i) {
      ++actions_;
      // A false return means a quit command was given, which ends the loop.
      quitting = !act();
    }
    // After a quit the application is expected to end, so the quit check takes the place of the
    // episode check.
    const QString failed = quitting ? checkAfterQuit() : checkAfterEpisode();
    if (!failed.isEmpty()) return failure(failed);
  }
  releaseEverything();
  return {};
}

QString DesktopRandomUser::startEpisode() {
  ++episodes_;
  if (!app_.running()) {
    note(QStringLiteral("start the application"));
    if (!app_.start(kStartMs)) return app_.error();
    // A fresh start shows the main window unminimised.
    minimised_ = false;
  }
  // Read afresh each episode because the application may have started again; every screenPoint
  // until the next episode adds this rectangle's top-left corner.
  content_ = app_.content();
  if (content_.isEmpty()) return QStringLiteral("the main window cannot be read");
  // Where Help lies, before the mouse goes there.
  if (app_.starts() == 1 && episodes_ == 1)
    if (const QString failed = menuOpensAndCloses(); !failed.isEmpty()) return failed;
  // Runs every episode, so each episode begins on a sustained sound whenever the list is shown.
  chooseSustainedInstrument();
  return {};
}

void DesktopRandomUser::chooseSustainedInstrument() {
  // A piano note fades by itself: one left sounding would be gone before anyone listens. Organs,
  // strings, brass, reeds, pipes and pads sound as long as the note is held. Each notch of the
  // wheel rolls the list by three rows; the first three rows shown are then all of that kind.
  static const int notches[] = {6, 7, 14, 16, 17, 19, 20, 22, 23, 24, 29, 30};
  // Both values are drawn before listShown, so the random sequence after this call is the same
  // whether or not the list is shown.
  const int down = notches[below(static_cast<int>(std::size(notches)))];
  const int row = below(3);
  if (!listShown()) return;
  // For example, down 7 and row 2 give instrument 3*7+2+1 = 24: the third row shown after seven
  // notches.
  note(QStringLiteral("choose instrument %1 in the list").arg(3 * down + row + 1));
  const QPoint list = screenPoint(QPoint(600, 545));
  // 45 notches up first bring the list back to its top, so `down` counts from the first row.
  XDo::wheel(list, false, 45);
  XDo::wheel(list, true, down);
  // Rows are taken to be 13 pixels apart.
  XDo::click(list + QPoint(0, 13 * row));
}

bool DesktopRandomUser::act() {
  // Each action's share is the width of its range out of 100: clickPlace 24, exerciseButton 10,
  // hold 12, drag 6, typeAnswer 9, menu 3, progressMenu 2, raiseAlert 3, minimiseAndRestore 3,
  // pressKey 8, statsWithChord 2, instrumentList 4, otherWindow 4, pause 9 and quit 1.
  const int pick = below(100);
  bool goesOn = true;
  if (pick < 24) clickPlace();
  else if (pick < 34) exerciseButton();
  else if (pick < 46) goesOn = hold();
  else if (pick < 52) drag();
  else if (pick < 61) typeAnswer();
  else if (pick < 64) menu();
  else if (pick < 66) progressMenu();
  else if (pick < 69) raiseAlert();
  else if (pick < 72) minimiseAndRestore();
  else if (pick < 80) pressKey();
  else if (pick < 82) statsWithChord();
  else if (pick < 86) instrumentList();
  else if (pick < 90) otherWindow();
  else if (pick < 99) pause();
  else goesOn = quit();
  // A person's moment between two actions.
  sleep(below(150));
  return goesOn;
}

QPoint DesktopRandomUser::pointIn(const MainWindowPlace& place) {
  const QRect& r = place.rect;
  // below(n) draws 0 to n-1, so the point lies inside the rectangle: a rectangle 40 wide starting
  // at x 100 gives x from 100 to 139.
  return QPoint(r.left() + below(r.width()), r.top() + below(r.height()));
}

const MainWindowPlace& DesktopRandomUser::randomPlace(MainWindowPlace::Kind kind) {
  // The places of each kind are fetched once and kept for the life of the program; the returned
  // reference points into this cache.
  static QHash<int, QList<MainWindowPlace>> byKind;
  if (!byKind.contains(kind)) byKind.insert(kind, MainWindowPlaces::ofKind(kind));
  const QList<MainWindowPlace>& places = byKind[kind];
  return places.at(below(static_cast<int>(places.size())));
}

const MainWindowPlace& DesktopRandomUser::anyPlace() {
  // Weighted towards the controls of the exercise: keys, lights, boxes and buttons.
  using K = MainWindowPlace::Kind;
  // Out of 15 entries, a key or a box is drawn 3 times each; a light, button or pop-up 2 times
  // each; and a slider, list or switch once each.
  static const K kinds[] = {K::Key, K::Key, K::Key, K::Light, K::Light, K::Box, K::Box, K::Box, K::Button, K::Button,
                            K::Slider, K::Popup, K::Popup, K::List, K::Switch};
  return randomPlace(kinds[below(static_cast<int>(std::size(kinds)))]);
}

QPoint DesktopRandomUser::helpTitle() const {
  // Half the menu bar's height above the content's top is the middle of the bar; the point is 20
  // pixels right of the Help menu's last seen left edge.
  return QPoint(content_.left() + helpLeft_ + 20, content_.top() - app_.menuBarHeight() / 2);
}

void DesktopRandomUser::clickPlace() {
  const MainWindowPlace& place = anyPlace();
  const QPoint at = pointIn(place);
  note(QStringLiteral("click %1 at %2,%3").arg(place.name).arg(at.x()).arg(at.y()));
  XDo::click(screenPoint(at));
}

void DesktopRandomUser::exerciseButton() {
  static const char* const names[] = {"ButtonNew", "ButtonPlay", "ButtonPlay", "ButtonStop", "ButtonCheck"};
  // ButtonPlay is listed twice, so it is drawn 2 times in 5.
  const MainWindowPlace& place = MainWindowPlaces::named(QLatin1String(names[below(std::size(names))]));
  note(QStringLiteral("click %1").arg(place.name));
  XDo::click(screenPoint(pointIn(place)));
}

bool DesktopRandomUser::hold() {
  using K = MainWindowPlace::Kind;
  static const K kinds[] = {K::Key, K::Key, K::Key, K::Key, K::Key, K::Key, K::Light, K::Light, K::Box, K::Switch};
  const MainWindowPlace& place = randomPlace(kinds[below(static_cast<int>(std::size(kinds)))]);
  const QPoint at = pointIn(place);
  // Values 0 to 7 name an interruption and 8 to 15 mean none, so half of all holds are
  // interrupted.
  const int interruption = below(16);
  // A hold lasts 50 to 649 ms and is split into two halves around the interruption.
  const int heldMs = 50 + below(600);
  static const char* const interruptions[] = {"Alt+H opens the menu", "the window is minimised", "the alert opens",
                                              "space is pressed", "n is pressed", "Tab is pressed",
                                              "the pointer leaves the window", "Ctrl+Q quits"};
  const bool interrupted = interruption < static_cast<int>(std::size(interruptions));
  note(QStringLiteral("hold %1 at %2,%3 for %4 ms%5")
           .arg(place.name)
           .arg(at.x())
           .arg(at.y())
           .arg(heldMs)
           .arg(interrupted ? QStringLiteral(" while ") + QLatin1String(interruptions[interruption]) : QString()));
  ++holds_;
  if (interrupted) ++holdsInterrupted_;
  // The alert needs every interval unticked before the hold begins.
  if (interruption == 2) XDo::click(screenPoint(pointIn(MainWindowPlaces::named(QStringLiteral("ButtonNone")))));
  XDo::moveTo(screenPoint(at));
  XDo::press();
  // Stays true until the release below.
  buttonHeld_ = true;
  // An interruption comes once the press has surely been handled, and the button is let go once
  // what it opened is surely open, however slow the build: the order is the seed's, not the clock's.
  sleep(heldMs / 2 + (interrupted ? kSettleMs : 0));
  bool goesOn = true;
  switch (interruption) {
    case 0:
      XDo::key(QStringLiteral("alt+h"));
      ++menusOpened_;
      break;
    case 1:
      XDo::minimise(app_.mainWindow());
      ++minimisations_;
      minimised_ = true;
      break;
    case 2:
      // Combined with the ButtonNone click before the press, asking for a new row with n is what
      // raises the alert.
      XDo::key(QStringLiteral("n"));
      break;
    case 3: XDo::key(QStringLiteral("space")); break;
    case 4: XDo::key(QStringLiteral("n")); break;
    case 5: XDo::key(QStringLiteral("Tab")); break;
    // Moves 60 to 159 pixels left of the content's left edge, outside the window, with the button
    // still down.
    case 6: XDo::moveTo(screenPoint(QPoint(-60 - below(100), 100 + below(400)))); break;
    case 7:
      XDo::key(QStringLiteral("ctrl+q"));
      // goesOn false makes run end the episode and check the quit.
      goesOn = false;
      ++quits_;
      break;
    default:
      // An uninterrupted hold now and then slides along before it lets go.
      for (int moves = below(3); moves > 0; --moves) XDo::moveTo(screenPoint(pointIn(randomPlace(place.kind))));
  }
  // Together with the first sleep, the hold lasts heldMs, plus 3 × kSettleMs (900 ms) when
  // interrupted. For example, 301 ms interrupted sleeps 150+300, then 151+600.
  sleep(heldMs - heldMs / 2 + (interrupted ? 2 * kSettleMs : 0));
  XDo::release();
  buttonHeld_ = false;
  // Half the time the episode ends here, when what the interruption left behind is still there.
  listenNow_ = below(2) == 0 && interruption < 3;
  // What the interruption opened is dealt with later, by the actions that follow or at the end.
  return goesOn;
}

void DesktopRandomUser::drag() {
  using K = MainWindowPlace::Kind;
  static const K kinds[] = {K::Slider, K::Slider, K::Slider, K::Key, K::Key, K::Key, K::Switch, K::List, K::Popup, K::Light};
  const MainWindowPlace& place = randomPlace(kinds[below(static_cast<int>(std::size(kinds)))]);
  const QPoint from = pointIn(place);
  // From 1 to 6 moves.
  const int moves = 1 + below(6);
  note(QStringLiteral("drag from %1 at %2,%3 in %4 moves").arg(place.name).arg(from.x()).arg(from.y()).arg(moves));
  XDo::moveTo(screenPoint(from));
  XDo::press();
  buttonHeld_ = true;
  for (int i = 0; i < moves; ++i) {
    // Along the control and now and then off it: across the keyboard, past a slider's end.
    const QPoint to = below(4) == 0 ? pointIn(anyPlace()) : pointIn(place) + QPoint(below(61) - 30, below(21) - 10);
    XDo::moveTo(screenPoint(to));
    sleep(below(80));
  }
  XDo::release();
  buttonHeld_ = false;
}

void DesktopRandomUser::typeAnswer() {
  // All six values are drawn up front, including those the chosen way does not use, so the random
  // sequence after this action depends only on the seed.
  const bool interval = below(2) == 0;
  const int column = below(interval ? 10 : 11);
  const QString text = interval ? kIntervalAnswers.at(below(static_cast<int>(kIntervalAnswers.size())))
                                : kNoteAnswers.at(below(static_cast<int>(kNoteAnswers.size())));
  const int delayMs = 30 + below(250);
  const int way = below(3);
  const int tabs = 1 + below(25);
  const int ending = below(3);
  static const char* const endings[] = {"Return", "Escape", "nothing"};
  ++answersTyped_;
  // One time in three, the focus is moved with 1 to 25 Tabs instead of a click on a pop-up.
  if (way == 0) {
    note(QStringLiteral("press Tab %1 times and type \"%2\", %3 ms apart, then %4")
             .arg(tabs)
             .arg(text)
             .arg(delayMs)
             .arg(QLatin1String(endings[ending])));
    // The Tabs are sent 40 ms apart.
    XDo::run({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("40"), QStringLiteral("--repeat"),
              QString::number(tabs), QStringLiteral("Tab")});
  } else {
    const MainWindowPlace& popup = interval ? MainWindowPlaces::intervalPopup(column) : MainWindowPlaces::notePopup(column);
    note(QStringLiteral("open %1 and type \"%2\", %3 ms apart, then %4")
             .arg(popup.name, text)
             .arg(delayMs)
             .arg(QLatin1String(endings[ending])));
    XDo::click(screenPoint(pointIn(popup)));
    sleep(100 + below(300));
  }
  XDo::type(text, delayMs);
  // Ending 2 leaves the pop-up as the typing left it.
  if (ending < 2) XDo::key(QLatin1String(endings[ending]));
}

void DesktopRandomUser::menu() {
  const bool byMouse = below(2) == 0;
  const int choice = below(4);
  const int downs = 1 + below(3);
  static const char* const choices[] = {"Escape", "Down and Return", "a click on an item", "a click beside it"};
  note(QStringLiteral("open the Help menu by %1, then %2 (%3)")
           .arg(byMouse ? QStringLiteral("mouse") : QStringLiteral("Alt+H"), QLatin1String(choices[choice]))
           .arg(downs));
  ++menusOpened_;
  if (byMouse) XDo::click(helpTitle());
  else XDo::key(QStringLiteral("alt+h"));
  sleep(150 + below(400));
  switch (choice) {
    case 0: XDo::key(QStringLiteral("Escape")); break;
    case 1:
      // Never as far as Quit, the last item.
      for (int i = 0; i < downs; ++i) XDo::key(QStringLiteral("Down"));
      XDo::key(QStringLiteral("Return"));
      break;
    // An item is taken to be 21 pixels high. The click lands 10 pixels below the menu bar plus 21
    // pixels for each item before `downs`; for example, downs 2 lands 31 pixels below the bar, 40
    // pixels right of the Help menu's edge.
    case 2: XDo::click(helpTitle() + QPoint(20, app_.menuBarHeight() / 2 + 10 + 21 * (downs - 1))); break;
    default: XDo::click(screenPoint(pointIn(anyPlace())));
  }
}

void DesktopRandomUser::progressMenu() {
  const int choice = below(5);
  static const char* const choices[] = {"Escape", "Show Progress", "Export, cancelled", "Export to a file",
                                        "Forget, cancelled"};
  note(QStringLiteral("open the Progress menu by Alt+P, then %1").arg(QLatin1String(choices[choice])));
  ++menusOpened_;
  ++progressCommands_;
  XDo::key(QStringLiteral("alt+p"));
  sleep(150 + below(400));
  // Only Escape on the open menu; nothing more is done.
  if (choice == 0) return XDo::key(QStringLiteral("Escape"));
  // Taken before the command, so that newWindow can tell the dialog it opens apart from windows
  // that are already there.
  const QList<XDo::Window> before = app_.otherVisibleWindows();
  // Choice 1 takes no Down, choices 2 and 3 take one, and choice 4 takes two.
  for (int down = choice == 1 ? 0 : choice == 4 ? 2 : 1; down > 0; --down) XDo::key(QStringLiteral("Down"));
  XDo::key(QStringLiteral("Return"));
  if (choice == 1) return;  // the Progress window stays for the next actions
  // The save dialog or the question; the answer only once it shows, so that it goes there.
  const XDo::Window dialog = newWindow(before, kAnswerMs);
  if (!dialog) return note(QStringLiteral("no dialog came"));
  waitForActive(dialog, 2000);
  if (choice == 3 && !options_.artifacts.isEmpty()) {
    // The action count in the name keeps the exports of one run apart. Any old file is removed
    // first, so a file that exists afterwards shows that this export wrote it.
    const QString file = QStringLiteral("%1/seed-%2-export-%3.csv").arg(options_.artifacts).arg(options_.seed).arg(actions_);
    QFile::remove(file);
    // Selects the text already in the focused field, so the typed path replaces it.
    XDo::key(QStringLiteral("ctrl+a"));
    XDo::type(file, 5);
    XDo::key(QStringLiteral("Return"));
    // Polls every 100 ms for up to kAnswerMs.
    for (int waited = 0; waited < kAnswerMs && !QFile::exists(file); waited += 100) sleep(100);
    if (QFile::exists(file)) ++exportsWritten_;
    note(QStringLiteral("export to %1: %2").arg(file, QFile::exists(file) ? "written" : "not written"));
  }
  // Cancel is the question's default and Escape's button; Escape leaves the dialog unwritten.
  if (app_.otherVisibleWindows().contains(dialog))
    XDo::key(choice == 4 && below(2) == 0 ? QStringLiteral("Return") : QStringLiteral("Escape"));
}

XDo::Window DesktopRandomUser::newWindow(const QList<XDo::Window>& before, int timeoutMs) {
  // Polls every 100 ms; a timeout of 10000 gives up to 100 looks.
  for (int waited = 0; waited < timeoutMs; waited += 100) {
    for (XDo::Window window : app_.otherVisibleWindows())
      if (!before.contains(window)) return window;
    sleep(100);
  }
  return 0;
}

void DesktopRandomUser::raiseAlert() {
  const bool byKey = below(2) == 0;
  const int answer = below(3);
  static const char* const answers[] = {"Return", "a click on the main window", "nothing"};
  note(QStringLiteral("untick every interval with None, ask for a new row by %1, then %2")
           .arg(byKey ? QStringLiteral("n") : QStringLiteral("New"), QLatin1String(answers[answer])));
  XDo::click(screenPoint(pointIn(MainWindowPlaces::named(QStringLiteral("ButtonNone")))));
  if (byKey) XDo::key(QStringLiteral("n"));
  else XDo::click(screenPoint(pointIn(MainWindowPlaces::named(QStringLiteral("ButtonNew")))));
  // Looks for the alert up to 30 times, 100 ms apart, about three seconds. The answer below is
  // given whether the alert came or not.
  for (int i = 0; i < 30; ++i) {
    if (app_.visibleAlert()) {
      ++alertsSeen_;
      break;
    }
    sleep(100);
  }
  if (answer == 0) XDo::key(QStringLiteral("Return"));
  else if (answer == 1) XDo::click(screenPoint(pointIn(anyPlace())));
}

void DesktopRandomUser::minimiseAndRestore() {
  const int awayMs = 100 + below(1200);
  // The window is restored three times in four.
  const bool restore = below(4) > 0;
  note(QStringLiteral("minimise the main window%1").arg(restore ? QStringLiteral(" and restore it after %1 ms").arg(awayMs)
                                                                : QString()));
  XDo::minimise(app_.mainWindow());
  ++minimisations_;
  minimised_ = true;
  sleep(awayMs);
  if (restore) restoreMainWindow();
}

void DesktopRandomUser::restoreMainWindow() {
  // Activated even when it is not marked minimised, which also brings it to the front.
  XDo::activate(app_.mainWindow());
  if (!minimised_) return;
  minimised_ = false;
  ++restorations_;
  // Its pop-ups and alert come back with it, a moment later.
  for (int waited = 0; waited < kAnswerMs && XDo::isMinimised(app_.mainWindow()); waited += 100) sleep(100);
  // A further 200 ms for the pop-ups and the alert to come back.
  sleep(200);
}

void DesktopRandomUser::pressKey() {
  const QString key = kKeys.at(below(static_cast<int>(kKeys.size())));
  note(QStringLiteral("key %1").arg(key));
  XDo::key(key);
}

void DesktopRandomUser::statsWithChord() {
  const bool demo = below(2) == 0;
  const QString chord = demo ? QStringLiteral("1+d") : QStringLiteral("2+c");
  note(QStringLiteral("Stats with %1 held").arg(chord));
  // The chord stays held during the click on PushStats.
  XDo::keyDown(chord);
  XDo::click(screenPoint(pointIn(MainWindowPlaces::named(QStringLiteral("PushStats")))));
  XDo::keyUp(chord);
}

bool DesktopRandomUser::listShown() {
  // Test mode cuts the aids and the instrument list off the window: a click at the list's place
  // would land on the desktop, which then takes the focus from the window.
  if (app_.content().height() >= MainWindowPlaces::kContentHeight) return true;
  note(QStringLiteral("leave the instrument list alone: Test mode does not show it"));
  return false;
}

void DesktopRandomUser::instrumentList() {
  const MainWindowPlace& list = MainWindowPlaces::named(QStringLiteral("ListBox1"));
  const QPoint at = pointIn(list);
  // All three are drawn before listShown, keeping the random sequence independent of Test mode.
  const int way = below(3);
  const int notches = 1 + below(6);
  if (!listShown()) return;
  if (way == 0) {
    note(QStringLiteral("click the instrument list at %1,%2").arg(at.x()).arg(at.y()));
    XDo::click(screenPoint(at));
  } else {
    note(QStringLiteral("roll the instrument list %1 %2 notches").arg(way == 1 ? "down" : "up").arg(notches));
    XDo::wheel(screenPoint(at), way == 1, notches);
  }
}

void DesktopRandomUser::otherWindow() {
  // pick modulo the window count chooses which window to use; 1000 values are spread over however
  // many windows there are.
  const int pick = below(1000);
  const bool close = below(2) == 0;
  const QList<XDo::Window> others = app_.otherVisibleWindows();
  if (others.isEmpty()) {
    note(QStringLiteral("bring the main window to the front"));
    XDo::activate(app_.mainWindow());
    return;
  }
  const XDo::Window window = others.at(pick % others.size());
  note(QStringLiteral("%1 window %2 of %3").arg(close ? "close" : "bring to the front").arg(pick % others.size()).arg(others.size()));
  XDo::activate(window);
  if (!close) return;
  // The window manager closes the window in front, as its close box would.
  if (waitForActive(window, 2000)) {
    XDo::key(QStringLiteral("alt+F4"));
    // Counted only when the window took the focus within two seconds.
    ++windowsClosed_;
  }
}

void DesktopRandomUser::pause() {
  // Mostly a moment; now and then long enough for a row to play on or end.
  const int ms = below(3) == 0 ? 500 + below(2500) : below(400);
  note(QStringLiteral("wait %1 ms").arg(ms));
  sleep(ms);
}

bool DesktopRandomUser::quit() {
  const int way = below(3);
  static const char* const ways[] = {"Ctrl+Q", "closing the main window", "Quit in the Help menu"};
  note(QStringLiteral("quit by %1").arg(QLatin1String(ways[way])));
  // What would keep the command from the main window goes first: an open menu or pop-up, the alert.
  settle();
  ++quits_;
  if (way == 0) {
    XDo::key(QStringLiteral("ctrl+q"));
  } else if (way == 1) {
    XDo::key(QStringLiteral("alt+F4"));
  } else {
    XDo::key(QStringLiteral("alt+h"));
    sleep(300);
    XDo::key(QStringLiteral("Up"));  // from the first item round to the last
    XDo::key(QStringLiteral("Return"));
  }
  // Every way gives a quit command, so this action always ends the episode with checkAfterQuit.
  return false;
}

QString DesktopRandomUser::failure(const QString& what) {
  // Buttons and keys are let go before the screen is saved and the report is built.
  releaseEverything();
  QString report = QStringLiteral("seed %1, action %2, episode %3: %4\nlast actions:\n  %5")
                       .arg(options_.seed)
                       .arg(actions_)
                       .arg(episodes_)
                       .arg(what, recent_.join(QStringLiteral("\n  ")));
  if (!options_.artifacts.isEmpty()) {
    const QString screen = QStringLiteral("%1/seed-%2-failure.png").arg(options_.artifacts).arg(options_.seed);
    if (XDo::saveScreen(screen)) report += QStringLiteral("\nthe screen: %1").arg(screen);
  }
  // The windows are listed only while the process still runs.
  if (app_.running()) {
    report += QStringLiteral("\nthe application's windows:");
    for (XDo::Window window : XDo::windowsOf(app_.pid(), false)) report += QStringLiteral("\n  ") + XDo::describe(window);
  }
  const QString log = app_.logTail(30).trimmed();
  if (!log.isEmpty()) report += QStringLiteral("\nthe application's last output:\n%1").arg(log);
  return report;
}

QString DesktopRandomUser::reach() const {
  // One line; the time is in whole seconds since run began.
  return QStringLiteral(
             "seed %1: %2 actions in %3 episodes (%4 s), %5 menus opened, %6 holds of which %7 interrupted, "
             "%8 answers typed, %9 minimised and %10 restored, %11 alerts, %12 windows closed, %13 quits, "
             "%14 starts (%15 quit commands given again), %16 silence checks, %17 Progress commands (%18 exports "
      "written)")
      .arg(options_.seed)
      .arg(actions_)
      .arg(episodes_)
      .arg(clock_.elapsed() / 1000)
      .arg(menusOpened_)
      .arg(holds_)
      .arg(holdsInterrupted_)
      .arg(answersTyped_)
      .arg(minimisations_)
      .arg(restorations_)
      .arg(alertsSeen_)
      .arg(windowsClosed_)
      .arg(quits_)
      .arg(app_.starts())
      .arg(quitsRepeated_)
      .arg(silenceChecks_)
      .arg(progressCommands_)
      .arg(exportsWritten_);
}
