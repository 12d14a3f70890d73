// The auxiliary windows: the modal alert of New, the licence agreement, the about box and the
// instructions.
#include "AuxiliaryWindows.h"
#include "MainWindowControls.h"
#include "WindowFixture.h"
#include "app/Menu.h"
#include "app/WindowLinks.h"
#include "controls/InstrumentList.h"
#include "controls/PictureCanvas.h"
#include "controls/StaticURL.h"
#include "mainwindow/IntMenu.h"
#include "mainwindow/NoteMenu.h"
#include "resources/Pictures.h"
#include "windows/AlertWindow.h"
#include "windows/AquaAboutBox.h"
#include "windows/InfoWindow.h"
#include "windows/License.h"

#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextEdit>
#include <QtTest>

#include <memory>

namespace {

// What New may change, to see that it changed nothing.
struct RowState {
  std::array<int, 13> notes, offsets;
  QString cheat;
  bool playEnabled, playDefault, newDefault;
  QList<int> menus;

  explicit RowState(Window1* w)
      : notes(w->session().row().ActualNote), offsets(w->session().row().NOffset), cheat(control<QLabel>(w, "StaticText3")->text()),
        playEnabled(control<QPushButton>(w, "ButtonPlay")->isEnabled()),
        playDefault(control<QPushButton>(w, "ButtonPlay")->isDefault()),
        newDefault(control<QPushButton>(w, "ButtonNew")->isDefault()) {
    for (int k = 0; k < 10; ++k) menus << intMenu(w, k)->currentIndex();
    for (int k = 0; k < 11; ++k) menus << noteMenu(w, k)->currentIndex();
  }
  bool operator==(const RowState&) const = default;
};

int visibleTopLevels(const char* className) {
  int n = 0;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->inherits(className) && top->isVisible()) ++n;
  return n;
}

void click(QWidget* widget, QPoint at) { QTest::mouseClick(widget, Qt::LeftButton, {}, at); }

}  // namespace

class AuxiliaryWindowsTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void cleanup();
  void newWithNoIntervalWaitsOnTheAlert();
  void alertsOkIsTheDefaultSoReturnClosesIt();
  void licenceOpensOnceWithItsAgreement();
  void windowsWithoutCollapseBox_data();
  void windowsWithoutCollapseBox();
  void aboutBoxFillsItselfAndClosesTheLogosGap();
  void hideControlPullsLaterControlsUp_data();
  void hideControlPullsLaterControlsUp();
  void aboutBoxLinkWritesToTheAuthorAndBackgroundCloses();
  void instructionPagesShowTheirOwnControls();
  void statisticsHelpOpensItsPage();
  void arrowIsOnePictureMadeTransparent();
  void soundPageListsEveryInstrumentInFourFittingColumns();
  void namesLineUpWithTheirExplanations_data();
  void namesLineUpWithTheirExplanations();

 private:
  std::unique_ptr<WindowFixture> fixture_;
};

void AuxiliaryWindowsTest::initTestCase() {
  Menu::provideToWindows();
  QCoreApplication::setApplicationVersion("9.8.7");
}

void AuxiliaryWindowsTest::cleanup() {
  closeAuxiliaryWindows();
  fixture_.reset();
}

void AuxiliaryWindowsTest::newWithNoIntervalWaitsOnTheAlert() {
  fixture_ = std::make_unique<WindowFixture>();
  Window1* w = fixture_->w;
  WindowLinks::link(w);
  QVERIFY(fixture_->showActive());
  fixture_->tickOnly({});
  const RowState before(w);

  bool sawAlert = false;
  QTimer::singleShot(0, [&] {
    AlertWindow* alert = AlertWindow::existing();
    if (!alert || !QTest::qWaitForWindowExposed(alert)) return;
    sawAlert = QApplication::activeModalWidget() == alert && alert->windowTitle() == "Alert!" &&
               alert->StaticText2->text() == "At least one interval must be selected!" &&
               alert->StaticText1->text() == alert->StaticText2->text() &&
               alert->StaticText1->pos() == alert->StaticText2->pos() + QPoint(1, 1);
    click(control<QPushButton>(w, "ButtonPlay"), QPoint(10, 10));  // the main window takes no input meanwhile
    click(alert->PushButton1, QPoint(10, 10));
  });
  QTimer::singleShot(5000, [] {  // a fault must fail the test, not hang it
    if (AlertWindow* alert = AlertWindow::existing()) alert->reject();
  });
  control<QPushButton>(w, "ButtonNew")->click();  // returns once the alert is closed

  QVERIFY(sawAlert);
  QVERIFY(AlertWindow::existing() == nullptr);
  QVERIFY(!control<QPushButton>(w, "ButtonStop")->isEnabled());  // Play was not pressed behind the alert
  QVERIFY(RowState(w) == before);
}

// Return presses the default button even where the focus is on no button at all.
void AuxiliaryWindowsTest::alertsOkIsTheDefaultSoReturnClosesIt() {
  bool okIsDefault = false, returnClosed = false;
  QTimer::singleShot(0, [&] {
    AlertWindow* alert = AlertWindow::existing();
    if (!alert || !QTest::qWaitForWindowActive(alert)) return;
    okIsDefault = alert->PushButton1->isDefault();
    alert->PushButton1->clearFocus();
    QTest::keyClick(alert, Qt::Key_Return);
    returnClosed = AlertWindow::existing() == nullptr || !AlertWindow::existing()->isVisible();
  });
  QTimer::singleShot(5000, [] {  // a fault must fail the test, not hang it
    if (AlertWindow* alert = AlertWindow::existing()) alert->reject();
  });
  AlertWindow::showModal();
  QVERIFY(okIsDefault);
  QVERIFY(returnClosed);
}

void AuxiliaryWindowsTest::licenceOpensOnceWithItsAgreement() {
  License* first = License::showInstance();
  QCOMPARE(License::showInstance(), first);
  QVERIFY(QTest::qWaitForWindowExposed(first));
  QCOMPARE(visibleTopLevels("License"), 1);

  const QString text = first->EditField1->toPlainText();
  QVERIFY2(text.size() > 5500 && text.size() < 6300, qPrintable(QString::number(text.size())));
  const QRegularExpression section(QStringLiteral("^(\\d+)\\. "), QRegularExpression::MultilineOption);
  QList<int> numbers;
  for (const QRegularExpressionMatch& m : section.globalMatch(text)) numbers << m.captured(1).toInt();
  QCOMPARE(numbers, QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  QVERIFY(first->EditField1->isReadOnly());

  QPointer<License> closing = first;
  first->PushButton1->click();
  QTRY_VERIFY_WITH_TIMEOUT(closing.isNull(), 2000);
  QVERIFY(License::instance() != nullptr);  // the next reference makes a fresh one
}

void AuxiliaryWindowsTest::windowsWithoutCollapseBox_data() {
  QTest::addColumn<int>("window");
  QTest::newRow("instructions") << 0;
  QTest::newRow("about box") << 1;
  QTest::newRow("licence") << 2;
}

void AuxiliaryWindowsTest::windowsWithoutCollapseBox() {
  QFETCH(int, window);
  QWidget* shown = window == 0   ? static_cast<QWidget*>(InfoWindow::showInstance())
                   : window == 1 ? static_cast<QWidget*>(AquaAboutBox::showInstance())
                                 : static_cast<QWidget*>(License::showInstance());
  const Qt::WindowFlags flags = shown->windowFlags();
  QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));  // only the buttons asked for
  QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
  QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
}

void AuxiliaryWindowsTest::aboutBoxFillsItselfAndClosesTheLogosGap() {
  AquaAboutBox* box = AquaAboutBox::showInstance();
  QCOMPARE(box->name->text(), QString("Vantelo (Z.O.R.V.)"));
  QCOMPARE(box->version->text(), QString("9.8.7"));
  QCOMPARE(box->description->text(), QString("Improves Aural Recognition of Intervals in a Series."));
  QCOMPARE(box->credits->toPlainText(), QString("Available for both PC and Mac."));
  QVERIFY(box->copyright->text().endsWith(", Tomas Brenk"));
  QCOMPARE(box->homePage->text(), QString("Email the author"));
  QVERIFY(box->homePage->URL.startsWith("mailto:"));
  QCOMPARE(box->homePage->textColor(), StaticURL::kNormalColor);

  QVERIFY(box->logo->isHidden());
  QCOMPARE(box->credits->geometry().bottom() + 1, 273);
  QCOMPARE(box->copyright->y(), 284);
  QCOMPARE(box->homePage->y(), 304);
  QCOMPARE(box->content()->height(), 332);
  QCOMPARE(box->height(), 332 + box->menuBar()->height());
  QVERIFY(Pictures::icon64x64()->transparent());
}

void AuxiliaryWindowsTest::hideControlPullsLaterControlsUp_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<int>("copyrightTop");
  QTest::addColumn<int>("linkTop");
  QTest::addColumn<int>("height");
  QTest::newRow("already hidden: nothing moves") << "logo" << 284 << 304 << 332;
  // The next control is the hidden logo, 77 pixels lower since its own gap closed.
  QTest::newRow("credits: its own gap closes") << "credits" << 284 - 77 << 304 - 77 << 332 - 77;
  QTest::newRow("the last control: measured against the bottom edge") << "homePage" << 284 << 304 - 21 << 332 - 21;
}

void AuxiliaryWindowsTest::hideControlPullsLaterControlsUp() {
  QFETCH(QString, control);
  QFETCH(int, copyrightTop);
  QFETCH(int, linkTop);
  QFETCH(int, height);
  AquaAboutBox* box = AquaAboutBox::showInstance();
  QWidget* hidden = control == "logo" ? static_cast<QWidget*>(box->logo)
                    : control == "credits" ? static_cast<QWidget*>(box->credits)
                                           : static_cast<QWidget*>(box->homePage);
  const int descriptionTop = box->description->y();
  box->hideControl(hidden);
  QVERIFY(hidden->isHidden());
  QCOMPARE(box->description->y(), descriptionTop);  // controls made before it stay
  QCOMPARE(box->copyright->y(), copyrightTop);
  QCOMPARE(box->homePage->y(), linkTop);
  QCOMPARE(box->content()->height(), height);
  QCOMPARE(box->height(), height + box->menuBar()->height());
}

void AuxiliaryWindowsTest::aboutBoxLinkWritesToTheAuthorAndBackgroundCloses() {
  QStringList opened;
  QPointer<AquaAboutBox> box = AquaAboutBox::showInstance();
  QVERIFY(QTest::qWaitForWindowExposed(box));
  box->homePage->setOpener([&](const QString& url) {
    opened << url;
    return true;
  });
  click(box->homePage, box->homePage->rect().center());
  QCOMPARE(opened, QStringList{box->homePage->URL});
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QVERIFY(!box.isNull() && box->isVisible());

  click(box->name, QPoint(5, 5));  // a text lets the click through to the background
  QTRY_VERIFY_WITH_TIMEOUT(box.isNull(), 2000);
}

void AuxiliaryWindowsTest::instructionPagesShowTheirOwnControls() {
  InfoWindow* info = InfoWindow::showInstance();
  auto* tabs = control<QTabWidget>(info, "TabPanel1");
  QCOMPARE(info->windowTitle(), QString("Z.O.R.V. Instructions"));
  QCOMPARE(tabs->count(), 8);
  QCOMPARE(tabs->tabText(6), QString("Stats Window"));
  QCOMPARE(tabs->tabText(7), QString("Progress Window"));
  for (int page = 0; page < 8; ++page) {
    tabs->setCurrentIndex(page);
    for (int other = 0; other < 8; ++other) QCOMPARE(control<QWidget>(info, QString("page(%1)").arg(other))->isVisibleTo(info), other == page);
  }
  tabs->setCurrentIndex(4);
  QVERIFY(control<QLabel>(info, "StaticText4")->isVisibleTo(info) && control(info, "Canvas8")->isVisibleTo(info));
  QVERIFY(!control<QLabel>(info, "StaticText1")->isVisibleTo(info));

  QPointer<InfoWindow> closing = info;
  control<QPushButton>(info, "PushButton1")->click();
  QTRY_VERIFY_WITH_TIMEOUT(closing.isNull(), 2000);
}

void AuxiliaryWindowsTest::statisticsHelpOpensItsPage() {
  InfoWindow::showPage(1);
  InfoWindow* info = InfoWindow::showPage(InfoWindow::kStatsWindowPage);
  QCOMPARE(control<QTabWidget>(info, "TabPanel1")->currentIndex(), 6);
  QVERIFY(control<QLabel>(info, "StaticText11")->isVisibleTo(info));
  QVERIFY(info->isVisible());
}

void AuxiliaryWindowsTest::arrowIsOnePictureMadeTransparent() {
  InfoWindow* info = InfoWindow::instance();
  auto backdrop = [info](const char* name) { return control<PictureCanvas>(info, name)->backdrop(); };
  QCOMPARE(backdrop("Canvas5"), backdrop("Canvas6"));
  QVERIFY(backdrop("Canvas6")->transparent());
  QVERIFY(backdrop("Canvas8")->transparent());
  QVERIFY(!backdrop("Canvas1")->transparent());
}

void AuxiliaryWindowsTest::soundPageListsEveryInstrumentInFourFittingColumns() {
  InfoWindow* info = InfoWindow::instance();
  QStringList listed;
  for (const char* name : {"StaticText13", "StaticText14", "StaticText15", "StaticText16"}) {
    auto* column = control<QLabel>(info, name);
    QTextDocument shown;
    shown.setHtml(column->text());
    const QStringList names = shown.toPlainText().split(QRegularExpression("[\\n\\x{2028}]"));
    QCOMPARE(names.size(), 32);
    listed << names;
    // All 32 lines inside the label, none cut off at its bottom.
    QVERIFY2(column->heightForWidth(column->width()) <= column->height(),
             qPrintable(QString::number(column->heightForWidth(column->width()))));
  }
  QStringList expected;
  for (const QString& row : InstrumentList::rowTexts()) expected << row.trimmed();
  QCOMPARE(listed, expected);
}

void AuxiliaryWindowsTest::namesLineUpWithTheirExplanations_data() {
  QTest::addColumn<int>("page");
  QTest::newRow("Settings") << 2;
  QTest::newRow("Test") << 4;
  QTest::newRow("Help") << 5;
  QTest::newRow("Stats Window") << 6;
  QTest::newRow("Progress Window") << 7;
}

// Each name stands on the line where its explanation starts: a wrong count of wrapped lines would
// shift every later name.
void AuxiliaryWindowsTest::namesLineUpWithTheirExplanations() {
  QFETCH(int, page);
  InfoWindow* info = InfoWindow::instance();
  const std::pair<const char*, const char*> columns[] = {{"StaticText6", "StaticText2"},
                                                         {"StaticText8", "StaticText4"},
                                                         {"StaticText9", "StaticText5"},
                                                         {"StaticText10", "StaticText11"},
                                                         {"ProgressNames", "ProgressTexts"}};
  const auto [namesName, textsName] = columns[page == 2 ? 0 : page - 3];
  auto* names = control<QLabel>(info, namesName);
  auto* texts = control<QLabel>(info, textsName);
  const QStringList nameLines = names->text().split('\n');
  const QStringList paragraphs = texts->text().split('\n');
  // Lay the explanations out paragraph by paragraph, as the label does, and note each one's first line.
  const QFontMetrics metrics(texts->font());
  const int lineHeight = metrics.boundingRect(QRect(0, 0, texts->width(), 1000), Qt::TextWordWrap, "X").height();
  int line = 0;
  int entries = 0;
  for (const QString& paragraph : paragraphs) {
    const int height = metrics.boundingRect(QRect(0, 0, texts->width(), 100000), Qt::TextWordWrap, paragraph).height();
    const bool nameHere = line < nameLines.size() && !nameLines[line].isEmpty();
    if (nameHere) {
      QVERIFY2(!paragraph.isEmpty(), qPrintable(nameLines[line]));
      ++entries;
    }
    line += height / lineHeight;
  }
  QVERIFY(entries >= 5);
  // The whole column fits its label.
  QVERIFY(texts->heightForWidth(texts->width()) <= texts->height());
  QVERIFY(names->heightForWidth(names->width()) <= names->height());
}

QTEST_MAIN(AuxiliaryWindowsTest)
#include "test_auxwindows.moc"
