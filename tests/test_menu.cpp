// The Help menu: its items in every window, the command each window in front runs, the mouse-tips
// caption, and Quit. The Progress menu before it, whose commands work alike from every window.
#include "WindowHandlers.h"
#include "AuxiliaryWindows.h"
#include "HelperChecks.h"
#include "MainWindowControls.h"
#include "WindowFixture.h"
#include "app/ActiveWindowFollower.h"
#include "app/Menu.h"
#include "app/ProgressLink.h"
#include "app/WindowLinks.h"
#include "controls/PictureCanvas.h"
#include "controls/SharedMenuBar.h"
#include "progress/ProgressWindow.h"
#include "stats/GraphWindow.h"
#include "windows/AlertWindow.h"
#include "windows/AquaAboutBox.h"
#include "windows/InfoWindow.h"
#include "windows/License.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Which window is put in front before a row acts.
enum class Front { Main, Instructions, Licence, About, Alert, Statistics };
// What a Help item is expected to do from the window in front; Nothing means choosing it changes
// none of the checked windows or the tips box.
enum class Effect { AboutBox, Licence, Instructions, TipsInverted, Nothing };

// Opens the menu (Help unless told) from the window's menu bar and clicks the item, as a user would.
void choose(QWidget* window, const char* itemName, const char* menuName = "FileMenu") {
  // Only a direct child is taken, so a menu bar nested in the window's content is not picked up.
  auto* bar = window->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
  QAction* help = SharedMenuBar::item(window, QString::fromLatin1(menuName));
  // A failed check here returns from this helper only, not from the calling test.
  QVERIFY(bar && help && help->menu());
  // Clicking the menu's title at its centre opens it the way a user would, rather than triggering
  // the action directly.
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(help).center());
  QMenu* menu = help->menu();
  // The menu opens asynchronously, so the click waits up to two seconds for it to appear.
  QTRY_VERIFY_WITH_TIMEOUT(menu->isVisible(), 2000);
  QAction* item = SharedMenuBar::item(window, QString::fromLatin1(itemName));
  QVERIFY(item);
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
  // Waiting for the menu to close lets the caller see the item's effects.
  QTRY_VERIFY_WITH_TIMEOUT(!menu->isVisible(), 2000);
}

// Opens the menu over the window and closes it again without choosing.
void openAndDismiss(QWidget* window) {
  // Popping the menu up and hiding it is enough for the caption to update for this window, as
  // captionSaysWhatChoosingItWillDo checks.
  QMenu* menu = SharedMenuBar::item(window, u"FileMenu")->menu();
  menu->popup(window->mapToGlobal(QPoint(0, 0)));
  menu->hide();
}

// The window a Help command of the main window shows.
QWidget* shownBy(const QString& item) {
  // Any item other than About and License maps to the instructions window.
  if (item == "aboutZORV") return AquaAboutBox::existing();
  if (item == "ZORVLic") return License::existing();
  return InfoWindow::existing();
}

// Counts visible top-level widgets of a class, so a command that opens a second copy instead of
// reusing the first is caught.
int visibleTopLevels(const char* className) {
  int n = 0;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->inherits(className) && top->isVisible()) ++n;
  return n;
}

}  // namespace

class MenuTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void cleanupTestCase();
  void cleanup();
  void captionSaysWhatChoosingItWillDo();
  void everyWindowCarriesTheMenuAboveItsDesignedContent_data();
  void everyWindowCarriesTheMenuAboveItsDesignedContent();
  void mainWindowGrowsByTheBarInTestModeToo();
  void commandGoesToTheWindowInFront_data();
  void commandGoesToTheWindowInFront();
  void commandBringsItsMinimisedWindowBack_data();
  void commandBringsItsMinimisedWindowBack();
  void quitEndsTheApplicationFromAnyWindow();
  void menuKeyGoesToAWindowActivatedWhileAMenuWasOpen();
  void progressMenuStandsBeforeHelp_data();
  void progressMenuStandsBeforeHelp();
  void showProgressWorksFromEveryWindow_data();
  void showProgressWorksFromEveryWindow();

 private:
  QWidget* bringToFront(Front front);
  // Recreated by each bringToFront and dropped in cleanup, so every row starts with a fresh main
  // window.
  std::unique_ptr<WindowFixture> fixture_;
  // Holds the progress database for the whole run in a temporary directory.
  QTemporaryDir history_;
};

void MenuTest::initTestCase() {
  // Menus are made available before any window exists, so every window built later carries them.
  Menu::provideToWindows();
  ActiveWindowFollower::install();
  // The history is opened here once; showProgressWorksFromEveryWindow opens it again because Quit
  // lets it go.
  ProgressLink::instance().open(history_.filePath(QStringLiteral("progress.sqlite")));
}

void MenuTest::cleanupTestCase() { ProgressLink::instance().close(); }

void MenuTest::cleanup() {
  // Helper windows are closed before the fixture goes, so no About, Licence or Instructions window
  // carries over into the next row.
  closeAuxiliaryWindows();
  fixture_.reset();
}

QWidget* MenuTest::bringToFront(Front front) {
  fixture_ = std::make_unique<WindowFixture>();
  // The main window is linked before it is shown.
  WindowLinks::link(fixture_->w);
  fixture_->w->show();
  QWidget* window = fixture_->w;
  switch (front) {
    case Front::Main: break;
    case Front::Instructions: window = InfoWindow::showInstance(); break;
    case Front::Licence: window = License::showInstance(); break;
    case Front::About: window = AquaAboutBox::showInstance(); break;
    // Shown rather than run modally, so the test goes on while the alert is up.
    case Front::Alert: window = AlertWindow::instance(); window->show(); break;  // shown without waiting on it
    // The statistics window is opened through the main window's own stats-button handler.
    case Front::Statistics: WindowHandlers::run(fixture_->w, "PushStats_Action"); window = GraphWindow::existing(); break;
  }
  window->activateWindow();
  // A window that never becomes active gives nullptr, which each caller checks.
  if (!QTest::qWaitForWindowActive(window)) return nullptr;
  return window;
}

// Runs first: the caption starts as built and keeps its value over windows without an enabling step.
void MenuTest::captionSaysWhatChoosingItWillDo() {
  QWidget* info = bringToFront(Front::Instructions);
  QVERIFY(info);
  Window1* w = fixture_->w;
  QAction* item = w->MouseTipsMenu();
  // The caption as built, before any window has opened the menu.
  QCOMPARE(item->text(), QString("Mouse Tips On"));
  openAndDismiss(info);
  // Opening the menu over the instructions window leaves the caption untouched.
  QCOMPARE(item->text(), QString("Mouse Tips On"));
  openAndDismiss(w);
  // Over the main window, with the tips box unchecked, the caption offers to turn tips on.
  QCOMPARE(item->text(), QString("Turn Mouse Tips ON"));
  control<QCheckBox>(w, "BoxMouse")->setChecked(true);
  openAndDismiss(info);
  // Checking the box alone does not change the caption while the menu opens over another window.
  QCOMPARE(item->text(), QString("Turn Mouse Tips ON"));
  openAndDismiss(w);
  // Only opening over the main window again brings the caption in line with the checked box.
  QCOMPARE(item->text(), QString("Turn Mouse Tips OFF"));
}

void MenuTest::everyWindowCarriesTheMenuAboveItsDesignedContent_data() {
  QTest::addColumn<Front>("front");
  QTest::addColumn<QSize>("content");
  QTest::newRow("main") << Front::Main << QSize(751, 680);
  QTest::newRow("instructions") << Front::Instructions << QSize(736, 680);
  QTest::newRow("licence") << Front::Licence << QSize(744, 640);
  // The about box's content is 284 by 332 with the gap above its logo closed.
  QTest::newRow("about box, its logo's gap closed") << Front::About << QSize(284, 332);
  QTest::newRow("alert") << Front::Alert << QSize(382, 108);
}

void MenuTest::everyWindowCarriesTheMenuAboveItsDesignedContent() {
  QFETCH(Front, front);
  QFETCH(QSize, content);
  QWidget* window = bringToFront(front);
  QVERIFY(window);

  // names and captions are parallel lists; the empty caption skips the text check for the
  // mouse-tips item, whose text depends on the tips box.
  const QStringList names = {"FileMenu", "aboutZORV", "ZORVLic", "instructionsmenu", "MouseTipsMenu", "FileQuit"};
  // The trailing space in the licence caption is part of the expected text.
  const QStringList captions = {"&Help", "About Z.O.R.V.", "License Agreement ", "Instructions", "", "Quit"};
  for (int i = 0; i < names.size(); ++i) {
    QAction* item = SharedMenuBar::item(window, names[i]);
    QVERIFY2(item, qPrintable(names[i]));
    // Index 0, the Help title, is skipped: only the items within it must be the very same objects
    // in every window.
    if (i > 0) QCOMPARE(item, SharedMenuBar::item(fixture_->w, names[i]));  // the items are shared by every window
    if (!captions[i].isEmpty()) QCOMPARE(item->text(), captions[i]);
    QVERIFY(item->isEnabled());
  }
  QCOMPARE(SharedMenuBar::item(window, u"FileQuit")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));

  auto* bar = window->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
  // The designed content is found differently for the alert, the main window and the other
  // designed windows.
  QWidget* designed = front == Front::Alert ? AlertWindow::existing()->content()
                      : front == Front::Main ? static_cast<QWidget*>(control<PictureCanvas>(fixture_->w, "content"))
                                             : static_cast<QWidget*>(static_cast<DesignedWindow*>(window)->content());
  QCOMPARE(designed->size(), content);
  // Content starts directly under the menu bar.
  QCOMPARE(designed->mapTo(window, QPoint(0, 0)), QPoint(0, bar->height()));
  // The window grows by exactly the bar, e.g. main is 751 wide and 680 plus the bar's height tall.
  QCOMPARE(window->size(), content + QSize(0, bar->height()));
}

void MenuTest::mainWindowGrowsByTheBarInTestModeToo() {
  QVERIFY(bringToFront(Front::Main));
  Window1* w = fixture_->w;
  const int bar = w->menuBar()->height();
  QVERIFY(bar > 0);
  // Test mode shrinks the main content to 533 high, and the window still adds the bar on top.
  w->selectRadio(control<QRadioButton>(w, "RadioTest"));
  QCOMPARE(control<PictureCanvas>(w, "content")->size(), QSize(751, 533));
  QCOMPARE(w->height(), 533 + bar);
  w->selectRadio(control<QRadioButton>(w, "RadioPractice"));
  // Back in Practice mode the window returns to 680 plus the bar.
  QCOMPARE(w->height(), 680 + bar);
}

void MenuTest::commandGoesToTheWindowInFront_data() {
  QTest::addColumn<Front>("front");
  QTest::addColumn<QString>("item");
  QTest::addColumn<Effect>("effect");
  // One row per window in front, with the expected effect of each of the four Help items.
  struct Row {
    const char* name;
    Front front;
    Effect about, licence, instructions, tips;
  };
  // Each window further down the list does less: from the licence only About still works, and from
  // the about box or the alert no item has an effect.
  const Row rows[] = {
      {"main", Front::Main, Effect::AboutBox, Effect::Licence, Effect::Instructions, Effect::TipsInverted},
      {"instructions", Front::Instructions, Effect::AboutBox, Effect::Licence, Effect::Nothing, Effect::Nothing},
      {"licence", Front::Licence, Effect::AboutBox, Effect::Nothing, Effect::Nothing, Effect::Nothing},
      {"about box", Front::About, Effect::Nothing, Effect::Nothing, Effect::Nothing, Effect::Nothing},
      {"alert", Front::Alert, Effect::Nothing, Effect::Nothing, Effect::Nothing, Effect::Nothing},
  };
  for (const Row& row : rows) {
    QTest::addRow("%s: About", row.name) << row.front << "aboutZORV" << row.about;
    QTest::addRow("%s: License Agreement", row.name) << row.front << "ZORVLic" << row.licence;
    QTest::addRow("%s: Instructions", row.name) << row.front << "instructionsmenu" << row.instructions;
    QTest::addRow("%s: mouse tips", row.name) << row.front << "MouseTipsMenu" << row.tips;
  }
}

void MenuTest::commandGoesToTheWindowInFront() {
  QFETCH(Front, front);
  QFETCH(QString, item);
  QFETCH(Effect, effect);
  QWidget* window = bringToFront(front);
  QVERIFY(window);
  Window1* w = fixture_->w;
  // States are taken before choosing because bringToFront may already have opened a window, e.g.
  // InfoWindow exists when Instructions is in front; each expectation is "the effect happened, or
  // it was already so".
  const bool aboutBefore = AquaAboutBox::existing(), licenceBefore = License::existing();
  const bool instructionsBefore = InfoWindow::existing(), tipsBefore = control<QCheckBox>(w, "BoxMouse")->isChecked();

  CHECKED(choose(window, qPrintable(item)));

  QCOMPARE(bool(AquaAboutBox::existing()), effect == Effect::AboutBox || aboutBefore);
  QCOMPARE(bool(License::existing()), effect == Effect::Licence || licenceBefore);
  QCOMPARE(bool(InfoWindow::existing()), effect == Effect::Instructions || instructionsBefore);
  // The tips item inverts the main window's tips box, and only when the main window is in front.
  QCOMPARE(control<QCheckBox>(w, "BoxMouse")->isChecked(), effect == Effect::TipsInverted ? !tipsBefore : tipsBefore);
  // The box's own action ran.
  if (effect == Effect::TipsInverted) QVERIFY(!control<QPushButton>(w, "ButtonNew")->toolTip().isEmpty());
  if (effect == Effect::AboutBox) QVERIFY(AquaAboutBox::existing()->isVisible());
  if (effect == Effect::Licence) QVERIFY(License::existing()->isVisible());
  if (effect == Effect::Instructions) QVERIFY(InfoWindow::existing()->isVisible());
}

void MenuTest::commandBringsItsMinimisedWindowBack_data() {
  QTest::addColumn<QString>("item");
  QTest::addColumn<QString>("shows");
  QTest::newRow("About") << "aboutZORV" << "AquaAboutBox";
  QTest::newRow("License Agreement") << "ZORVLic" << "License";
  QTest::newRow("Instructions") << "instructionsmenu" << "InfoWindow";
}

// The desktop offers a minimise button whatever the window asks for: choosing the command again
// brings the one window back, restored and in front.
void MenuTest::commandBringsItsMinimisedWindowBack() {
  QFETCH(QString, item);
  QFETCH(QString, shows);
  QWidget* main = bringToFront(Front::Main);
  QVERIFY(main);
  CHECKED(choose(main, qPrintable(item)));
  // A QPointer turns null if the window is deleted, so a window replaced by a new one is caught.
  const QPointer<QWidget> shown = shownBy(item);
  QVERIFY(shown && shown->isVisible());
  shown->setWindowState(Qt::WindowMinimized);
  QVERIFY(shown->isMinimized());
  // The main window is made active again so the second choice comes from its own menu.
  main->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(main));

  CHECKED(choose(main, qPrintable(item)));
  // The command must reuse the existing window, not make a new one.
  QCOMPARE(shownBy(item), shown.data());
  QVERIFY(!shown->isMinimized());
  QVERIFY(shown->isVisible());
  QCOMPARE(visibleTopLevels(qPrintable(shows)), 1);
  // The restored window also becomes the active one, within two seconds.
  QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), shown.data(), 2000);
}

void MenuTest::quitEndsTheApplicationFromAnyWindow() {
  QWidget* info = bringToFront(Front::Instructions);
  QVERIFY(info);
  bool timedOut = false;
  // The Ctrl+Q click is queued, so it is delivered only once the event loop below is running.
  QTimer::singleShot(0, info, [info] { QTest::keyClick(info, Qt::Key_Q, Qt::ControlModifier); });
  // A timer of this function's own: one left pending would fire in a later test and write to this
  // function's stack.
  QTimer bound;
  bound.setSingleShot(true);
  // If Quit never ends the loop, this bound ends it with code 2 and marks the timeout.
  connect(&bound, &QTimer::timeout, qApp, [&] {
    timedOut = true;
    QCoreApplication::exit(2);
  });
  bound.start(5000);
  // Quit must end the loop with code 0 before the five-second bound fires.
  const int code = QCoreApplication::exec();
  QVERIFY(!timedOut);
  QCOMPARE(code, 0);
}

// The window manager may give the focus to another window while a menu is open (a window raised
// from outside, a click on its title): once the menu has closed, Alt+H opens that window's menu.
void MenuTest::menuKeyGoesToAWindowActivatedWhileAMenuWasOpen() {
  QWidget* licence = bringToFront(Front::Licence);
  QVERIFY(licence);
  QWidget* main = fixture_->w;
  QMenu* licenceMenu = SharedMenuBar::item(licence, u"FileMenu")->menu();
  // The licence window's own Help menu is popped up and becomes the active popup.
  licenceMenu->popup(licence->mapToGlobal(QPoint(20, 20)));
  QTRY_VERIFY_WITH_TIMEOUT(QApplication::activePopupWidget() == licenceMenu, 2000);

  // The main window is activated while that popup is still open.
  main->windowHandle()->requestActivate();
  QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::focusWindow(), main->windowHandle(), 2000);
  // Escape goes to the popup that is still open, closing the licence window's menu.
  QTest::keyClick(licenceMenu, Qt::Key_Escape);
  QTRY_VERIFY_WITH_TIMEOUT(!licenceMenu->isVisible(), 2000);

  QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), main, 2000);
  // Alt+H, the mnemonic of "&Help", must now open the main window's menu, not the licence
  // window's.
  QTest::keyClick(main, Qt::Key_H, Qt::AltModifier);
  QMenu* mainMenu = SharedMenuBar::item(main, u"FileMenu")->menu();
  QTRY_VERIFY_WITH_TIMEOUT(mainMenu->isVisible(), 2000);
  QVERIFY(!licenceMenu->isVisible());
  // Hidden so the open menu does not leak into later tests.
  mainMenu->hide();
}

void MenuTest::progressMenuStandsBeforeHelp_data() {
  QTest::addColumn<Front>("front");
  QTest::newRow("main") << Front::Main;
  QTest::newRow("statistics") << Front::Statistics;
  QTest::newRow("licence") << Front::Licence;
}

void MenuTest::progressMenuStandsBeforeHelp() {
  QFETCH(Front, front);
  QWidget* window = bringToFront(front);
  QVERIFY(window);
  auto* bar = window->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
  QVERIFY(bar);
  // Separators are listed as "-" so their position is checked along with the named items.
  const auto names = [](const QList<QAction*>& actions) {
    QStringList list;
    for (const QAction* action : actions) list << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
    return list;
  };
  // The bar holds exactly two menus, Progress first and then Help.
  QCOMPARE(names(bar->actions()), QStringList({"ProgressMenu", "FileMenu"}));

  QAction* progress = bar->actions().front();
  QCOMPARE(progress->text(), QString("&Progress"));
  QCOMPARE(progress->menu()->objectName(), QString("ProgressMenu"));
  QCOMPARE(names(progress->menu()->actions()),
           QStringList({"ShowProgress", "ExportHistory", "ForgetHistory", "-", "FocusOnMistakes", "MidiInputMenu"}));
  QStringList captions;
  for (const QAction* item : progress->menu()->actions()) captions << item->text();
  // The separator's text is empty, which is why captions holds an empty string in its place.
  QCOMPARE(captions, QStringList({"Show Progress", "Export History as CSV...", "Forget History...", "",
                                  "&Focus on my mistakes", "&MIDI Input..."}));
  for (QAction* item : progress->menu()->actions()) {
    if (item->isSeparator()) continue;
    // Each Progress item is the same object as in the main window's bar.
    QCOMPARE(item, SharedMenuBar::item(fixture_->w, item->objectName()));  // shared by every window
    QVERIFY(item->isEnabled());
  }
  // Help keeps exactly its items.
  QCOMPARE(names(bar->actions().back()->menu()->actions()),
           QStringList({"aboutZORV", "ZORVLic", "instructionsmenu", "MouseTipsMenu", "-", "FileQuit"}));
}

void MenuTest::showProgressWorksFromEveryWindow_data() {
  QTest::addColumn<Front>("front");
  QTest::newRow("main") << Front::Main;
  QTest::newRow("instructions") << Front::Instructions;
  QTest::newRow("licence") << Front::Licence;
  QTest::newRow("about box") << Front::About;
  QTest::newRow("alert") << Front::Alert;
  QTest::newRow("statistics") << Front::Statistics;
}

// The command belongs to the application, not to the window in front: the one Progress window comes
// up from every window's menu, and again, not twice, when chosen again.
void MenuTest::showProgressWorksFromEveryWindow() {
  QFETCH(Front, front);
  // Quit, chosen in an earlier test, let the history go.
  ProgressLink::instance().open(history_.filePath(QStringLiteral("progress.sqlite")));
  QWidget* window = bringToFront(front);
  QVERIFY(window);
  // Each row must start with no Progress window, which cleanup's closing of helper windows
  // provides.
  QVERIFY(!ProgressWindow::existing());
  CHECKED(choose(window, "ShowProgress", "ProgressMenu"));
  const QPointer<ProgressWindow> shown = ProgressWindow::existing();
  QVERIFY(shown && shown->isVisible());
  QCOMPARE(shown->windowTitle(), QString("Progress"));

  // The Progress window is minimised and the front window reactivated, so the second choice must
  // restore the existing window.
  shown->setWindowState(Qt::WindowMinimized);
  window->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(window));
  CHECKED(choose(window, "ShowProgress", "ProgressMenu"));
  QCOMPARE(ProgressWindow::existing(), shown.data());
  QVERIFY(!shown->isMinimized());
  // Choosing twice still leaves exactly one visible Progress window.
  QCOMPARE(visibleTopLevels("ProgressWindow"), 1);
}

QTEST_MAIN(MenuTest)
#include "test_menu.moc"
