// When the application's surroundings fail: no audio device, a SoundFont that is missing or cannot
// be used, pictures missing from the store, a desktop that will not open the mail link. Each time
// the application starts as usual, tells the user once in plain words what is wrong and how to put
// it right, keeps working (New, Play, Stop, answers, Check), leaves nothing sounding, and ends
// cleanly when its main window closes. Runs on the application object itself.
#include "Answers.h"
#include "FakeAudioDevice.h"
#include "HelperChecks.h"
#include "MainWindowControls.h"
#include "RecordingPlayer.h"
#include "app/App.h"
#include "controls/StaticURL.h"
#include "mainwindow/Window1.h"
#include "platform/NoticeBoard.h"
#include "resources/PictureStore.h"
#include "sound/FluidSynthPlayer.h"
#include "sound/SoundFontFile.h"
#include "stats/GraphWindow.h"
#include "windows/AquaAboutBox.h"
#include "windows/InfoWindow.h"
#include "windows/License.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>
#include <random>

using namespace std::chrono_literals;

namespace {

// Every message box the application shows, with its text, wherever it comes from.
class ShownMessages : public QObject {
 public:
  ShownMessages() { qApp->installEventFilter(this); }
  ~ShownMessages() override { qApp->removeEventFilter(this); }

  QStringList texts;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show)
      if (auto* box = qobject_cast<QMessageBox*>(watched); box && !seen_.contains(box)) {
        seen_.insert(box);
        texts << box->text();
      }
    return false;
  }

 private:
  QSet<QObject*> seen_;
};

// Starts the application as its main() does, with a short splash and the player from
// `makePlayer`; the main window once shown.
Window1* startApplication(const NotePlayerFactory& makePlayer) {
  App::startUp(10, makePlayer);
  if (!QTest::qWaitFor([] { return Window1::existing() && Window1::existing()->isVisible(); }, 20000)) return nullptr;
  return Window1::existing();
}

// A user's round: a row played to its end at 600 beats per minute, a row stopped halfway, and a
// row answered and checked in Test mode.
void useTheMainWindow(Window1* w) {
  control<QSlider>(w, "SliderTempo")->setValue(3000);
  control<QPushButton>(w, "ButtonNew")->click();
  control<QPushButton>(w, "ButtonPlay")->click();
  QVERIFY(!control<QPushButton>(w, "ButtonPlay")->isEnabled() && control<QPushButton>(w, "ButtonStop")->isEnabled());
  QTRY_VERIFY_WITH_TIMEOUT(control<QPushButton>(w, "ButtonPlay")->isEnabled(), 20000);
  control<QPushButton>(w, "ButtonPlay")->click();
  QTest::qWait(150);
  control<QPushButton>(w, "ButtonStop")->click();
  QVERIFY(control<QPushButton>(w, "ButtonPlay")->isEnabled() && !control<QPushButton>(w, "ButtonStop")->isEnabled());

  w->selectRadio(control<QRadioButton>(w, "RadioTest"));
  control<QPushButton>(w, "ButtonNew")->click();
  Answers::allRight(w);
  const int checks = w->session().results().Counter1();
  control<QPushButton>(w, "ButtonCheck")->click();
  QCOMPARE(control<QLabel>(w, "StaticScore")->text(), QString("100%"));
  QCOMPARE(w->session().results().Counter1(), checks + 1);
  w->selectRadio(control<QRadioButton>(w, "RadioPractice"));
}

// Closes the main window as the user does and runs the event loop to its end: the exit code, or
// -1 when the application did not end within ten seconds.
int quitByClosing(Window1* w) {
  QPointer<Window1> main = w;
  bool timedOut = false;
  QTimer::singleShot(0, main.data(), [main] { main->close(); });
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&timedOut] {
    timedOut = true;
    QCoreApplication::exit(99);
  });
  guard.start(10000);
  const int code = QCoreApplication::exec();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  if (timedOut) return -1;
  return main.isNull() ? code : -2;
}

void closeEveryWindow() {
  for (QWidget* top : QApplication::topLevelWidgets()) top->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QByteArray randomBytes(int size) {
  std::mt19937 random(7);
  QByteArray bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random() & 0xff);
  return bytes;
}

}  // namespace

class SurroundingsTest : public QObject {
  Q_OBJECT

  QTemporaryDir temp_;
  // Each case is told its own notices and draws with pictures of its own (the resource store's, or
  // with some missing).
  std::optional<NoticeBoard> notices_;
  std::optional<PictureStore> pictures_;

 private slots:
  void initTestCase();
  void init();
  void cleanup();
  void soundFaults_data();
  void soundFaults();
  void missingPictures_data();
  void missingPictures();
  void mailLinkRefused();
};

void SurroundingsTest::initTestCase() {
  QVERIFY(temp_.isValid());
  qunsetenv("VANTELO_SOUNDFONT");
}

void SurroundingsTest::init() {
  notices_.emplace();
  pictures_.emplace();
}

void SurroundingsTest::cleanup() {
  closeEveryWindow();
  delete Window1::existing();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  pictures_.reset();
  notices_.reset();
}

void SurroundingsTest::soundFaults_data() {
  QTest::addColumn<QByteArray>("soundFont");  // the file's content; see the tag for the others
  QTest::addColumn<bool>("deviceOpens");
  QTest::addColumn<QStringList>("says");      // what is wrong, and how to put it right
  const QStringList reinstall{"fluid-soundfont-gm", "VANTELO_SOUNDFONT"};
  QTest::newRow("no audio device") << QByteArray() << false
                                   << QStringList{"no audio device could be opened", "PulseAudio", "comes back by itself"};
  QTest::newRow("SoundFont missing") << QByteArray() << true << QStringList{"is missing", "Install the package"} + reinstall;
  QTest::newRow("SoundFont empty") << QByteArray() << true << QStringList{"is empty", "Reinstall"} + reinstall;
  QFile real(SoundFontFile::defaultPath());
  if (real.open(QIODevice::ReadOnly))
    QTest::newRow("SoundFont truncated") << real.read(3 * 1024 * 1024) << true
                                         << QStringList{"is cut short", "Reinstall"} + reinstall;
  QTest::newRow("not a SoundFont") << randomBytes(200000) << true << QStringList{"is not a SoundFont", "Reinstall"} + reinstall;
}

void SurroundingsTest::soundFaults() {
  QFETCH(QByteArray, soundFont);
  QFETCH(bool, deviceOpens);
  QFETCH(QStringList, says);
  const QByteArray tag = QTest::currentDataTag();
  QString path;  // empty: the installed SoundFont
  if (tag == "no audio device") {
    if (!QFile::exists(SoundFontFile::defaultPath())) QSKIP("the General MIDI SoundFont is not installed");
  } else {
    path = temp_.filePath(QString::fromLatin1(tag).replace(' ', '-') + ".sf2");
    if (tag != "SoundFont missing") {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      QCOMPARE(file.write(soundFont), soundFont.size());
    }
  }

  FakeAudioDevice device;
  device.setAvailable(deviceOpens);
  FluidSynthPlayer* player = nullptr;
  const NotePlayerFactory makePlayer = [&] {
    FluidSynthPlayer::Options options;
    options.soundFontPath = path;
    options.openOutput = device.factory();
    options.retryAfter = 100ms;  // so that the later rows try the device again
    auto made = std::make_unique<FluidSynthPlayer>(options);
    player = made.get();
    return made;
  };

  ShownMessages messages;
  Window1* w = startApplication(makePlayer);
  QVERIFY(w && player);
  QVERIFY(QTest::qWaitFor([&] { return !notices_->all().isEmpty(); }, 20000));
  CHECKED(useTheMainWindow(w));
  // Past the retry pause, a row tries the device again (without a SoundFont nothing ever does).
  const int attempts = device.openAttempts();
  const auto playRow = [w] {
    control<QPushButton>(w, "ButtonPlay")->click();
    return QTest::qWaitFor([w] { return control<QPushButton>(w, "ButtonPlay")->isEnabled(); }, 20000);
  };
  if (player->isReady())
    QVERIFY2(QTest::qWaitFor([&] { return playRow() && device.openAttempts() > attempts; }, 20000),
             "no row tried the device again");
  else
    QVERIFY(playRow());
  // The notice, shown once the splash has gone (a start under heavy load can take many seconds).
  QTRY_COMPARE_WITH_TIMEOUT(messages.texts.size(), 1, 30000);
  QTest::qWait(200);  // proving an absence: a second notice, were there one, would have come by now

  // Told once, in the user's words, what is wrong and what to do.
  QCOMPARE(messages.texts.size(), 1);
  const QString told = messages.texts.first();
  QCOMPARE(notices_->all(), QStringList{told});
  QVERIFY2(told.startsWith("No sound: "), qPrintable(told));
  for (const QString& words : says) QVERIFY2(told.contains(words), qPrintable(told));
  if (!path.isEmpty()) QVERIFY2(told.contains(path), qPrintable(told));
  for (const char* internal : {"FluidSynth", "fluid_", "RIFF", "sfbk", "driver", "errno"})
    QVERIFY2(!told.contains(QLatin1String(internal)), qPrintable(told));
  QCOMPARE(player->isReady(), tag == "no audio device");  // the SoundFont in, or not
  QCOMPARE(device.openCount(), 0);  // nothing ever sounded
  // The notice leaves the main window in use behind it.
  QCOMPARE(QApplication::activeModalWidget(), nullptr);

  QCOMPARE(quitByClosing(w), 0);
  QVERIFY(!device.isOpen());
  QCOMPARE(notices_->all().size(), 1);
}

void SurroundingsTest::missingPictures_data() {
  QTest::addColumn<QList<int>>("missing");  // empty: every picture
  QTest::newRow("every picture") << QList<int>{};
  QTest::newRow("the main window's backdrop") << QList<int>{168};
  QTest::newRow("the splash picture") << QList<int>{172};
  QTest::newRow("the keyboard and the statistics backdrop") << QList<int>{171, 175};
}

void SurroundingsTest::missingPictures() {
  QFETCH(QList<int>, missing);
  pictures_.emplace([missing](int id) {
    if (missing.isEmpty() || missing.contains(id)) return QImage();
    return QImage(QStringLiteral(":/pictures/%1.png").arg(id));
  });
  ShownMessages messages;
  Window1* w = startApplication(RecordingPlayer::factory());
  QVERIFY(w);
  QTRY_COMPARE_WITH_TIMEOUT(messages.texts.size(), 1, 5000);
  CHECKED(useTheMainWindow(w));

  // Every window is drawn, plainly where its pictures are missing.
  w->grab();
  w->AboutZORV_Action();
  w->ZORVLic_Action();
  w->Instructionsmenu_Action();
  w->selectRadio(control<QRadioButton>(w, "RadioTest"));
  emit w->statisticsWindowRequested();
  for (QWidget* window : std::initializer_list<QWidget*>{AquaAboutBox::existing(), License::existing(),
                                                           InfoWindow::existing(), GraphWindow::existing()}) {
    QVERIFY(window && window->isVisible());
    window->grab();
  }
  for (int page = 0; page < control<QTabWidget>(InfoWindow::existing(), "TabPanel1")->count(); ++page) {
    InfoWindow::showPage(page);
    InfoWindow::existing()->grab();
  }
  QCOMPARE(RecordingPlayer::latest()->sounding(), QList<int>());

  QTest::qWait(100);
  QCOMPARE(messages.texts.size(), 1);
  const QString told = messages.texts.first();
  QVERIFY2(told.contains("pictures") && told.contains("missing") && told.contains("reinstalling"), qPrintable(told));
  if (!missing.isEmpty()) QVERIFY2(told.contains(QString::number(missing.first())), qPrintable(told));
  QCOMPARE(quitByClosing(w), 0);
}

void SurroundingsTest::mailLinkRefused() {
  QStringList asked;
  ShownMessages messages;
  Window1* w = startApplication(RecordingPlayer::factory());
  QVERIFY(w);
  w->AboutZORV_Action();
  AquaAboutBox* about = AquaAboutBox::existing();
  QVERIFY(about && QTest::qWaitForWindowExposed(about));
  StaticURL* link = about->homePage;
  link->setOpener([&asked](const QString& url) {
    asked << url;
    return false;
  });
  QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
  QCOMPARE(asked.size(), 1);

  QTRY_COMPARE_WITH_TIMEOUT(messages.texts.size(), 1, 5000);
  const QString told = messages.texts.first();
  const QString address = asked.first().mid(7);
  QVERIFY2(told.contains("No mail program") && told.contains(address) && !told.contains("mailto:"), qPrintable(told));
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  QVERIFY2(box, "the message should wait for its OK over the about box");
  box->button(QMessageBox::Ok)->click();
  QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeModalWidget(), nullptr, 5000);
  QVERIFY(about->isVisible());

  CHECKED(useTheMainWindow(w));
  QCOMPARE(RecordingPlayer::latest()->sounding(), QList<int>());
  QCOMPARE(messages.texts.size(), 1);
  QVERIFY(notices_->all().isEmpty());
  // The about box is still open: closing the main window ends the application all the same.
  QCOMPARE(quitByClosing(w), 0);
}

int main(int argc, char* argv[]) {
  App app(argc, argv);
  SurroundingsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "test_surroundings.moc"
