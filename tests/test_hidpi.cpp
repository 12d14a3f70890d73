// Pictures as a screen shows them. Run at a device pixel ratio of 1 and again at 2 (ctest runs it
// both ways, the second under QT_SCALE_FACTOR=2): at 1 the windows show the designed-size pictures
// pixel for pixel, as they always have; at 2 the same places show the pictures painted at twice the
// size, and the statistics texts are drawn at the screen's own resolution.
#include "MainWindowControls.h"
#include "WindowFixture.h"
#include "app/StartupScreen.h"
#include "controls/PictureCanvas.h"
#include "resources/Pictures.h"
#include "stats/GraphCanvas.h"
#include "stats/GraphWindow.h"
#include "windows/AquaAboutBox.h"
#include "windows/InfoWindow.h"

#include <QtTest>

namespace {

// What a screen of this ratio shows of a picture's part `part` (designed coordinates).
QImage expectedPart(const Picture& picture, QRect part, int ratio) {
  if (ratio == 1) return picture.image().copy(part).convertToFormat(QImage::Format_RGB32);
  return picture.doubleImage().copy(QRect(part.topLeft() * 2, part.size() * 2)).convertToFormat(QImage::Format_RGB32);
}

// The pixels of `area` of a shown widget, at the screen's ratio.
QImage shown(QWidget* widget, QRect area) { return widget->grab(area).toImage().convertToFormat(QImage::Format_RGB32); }

// The image made of 2 × 2 blocks of the designed-size pixels: what an enlarged picture would show.
QImage enlarged(const QImage& image) {
  QImage half = image.scaled(image.size() / 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  return half.scaled(image.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

}  // namespace

class HiDpiTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void windowsShowThePicturesForTheirRatio_data();
  void windowsShowThePicturesForTheirRatio();
  void statisticsTextsAreSharp();
  void layoutsKeepTheirDesignedSize();

 private:
  int ratio_ = 1;
};

void HiDpiTest::initTestCase() {
  ratio_ = qRound(qApp->devicePixelRatio());
  QVERIFY2(ratio_ == 1 || ratio_ == 2, "run at a device pixel ratio of 1 or 2");
  qInfo("device pixel ratio %d", ratio_);
}

void HiDpiTest::windowsShowThePicturesForTheirRatio_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QRect>("area");  // in the widget that shows the picture, which starts at the picture's origin
  QTest::newRow("splash: title") << "splash" << QRect(300, 60, 40, 40);
  QTest::newRow("main window: backdrop wordmark") << "main" << QRect(503, 40, 16, 80);
  QTest::newRow("main window: keyboard") << "keyboard" << QRect(60, 10, 40, 40);
  QTest::newRow("statistics: backdrop title") << "stats" << QRect(8, 40, 26, 60);
  QTest::newRow("about box: icon") << "about" << QRect(14, 14, 36, 36);
  QTest::newRow("instructions: cheat picture") << "instructions" << QRect(10, 5, 60, 28);
}

void HiDpiTest::windowsShowThePicturesForTheirRatio() {
  QFETCH(QString, window);
  QFETCH(QRect, area);
  WindowFixture f;
  QWidget* shows = nullptr;
  PictureRef picture;
  std::unique_ptr<StartupScreen> splash;
  QPointer<QWidget> extra;
  if (window == "splash") {
    splash = std::make_unique<StartupScreen>(60000);
    splash->show();
    shows = splash.get();
    picture = Pictures::Startup();
  } else if (window == "main" || window == "keyboard") {
    QVERIFY(f.showActive());
    shows = control<PictureCanvas>(f.w, window == "main" ? "content" : "Canvas2");
    picture = window == "main" ? Pictures::NewBackground6() : Pictures::Keyboard3();
  } else if (window == "stats") {
    GraphWindow* stats = GraphWindow::instance(f.w->statisticsSeries());
    stats->show();
    extra = stats;
    shows = stats->centralWidget();
    picture = Pictures::Graphs2c();
  } else if (window == "about") {
    AquaAboutBox* about = AquaAboutBox::showInstance();
    extra = about;
    shows = about->icon;
    picture = Pictures::icon64x64();
  } else if (window == "instructions") {
    InfoWindow* info = InfoWindow::showPage(5);
    extra = info;
    shows = control<PictureCanvas>(info, "Canvas4");
    picture = Pictures::cheat();
  }
  QVERIFY(shows && picture);
  QVERIFY(QTest::qWaitForWindowExposed(shows->window()));
  QCOMPARE(qRound(shows->devicePixelRatio()), ratio_);

  const QImage expected = expectedPart(*picture, area, ratio_);
  QCOMPARE(shown(shows, area), expected);
  // The area tells the sizes apart: the double-size copy is no enlargement of the designed one.
  if (ratio_ == 2) QVERIFY(enlarged(expected) != expected);
  if (extra) extra->close();
}

void HiDpiTest::statisticsTextsAreSharp() {
  if (ratio_ == 1) QSKIP("at ratio 1 the graph is one image, as the statistics graph tests check it");
  WindowFixture f;
  f.w->statisticsSeries().FillGraph();
  GraphWindow* stats = GraphWindow::instance(f.w->statisticsSeries());
  stats->show();
  QVERIFY(QTest::qWaitForWindowExposed(stats));
  auto* graph = control<::GraphCanvas>(stats, "GraphCanvas(0)");
  const QImage label = shown(graph, QRect(8, 2, 22, 14));  // the scale's "100"
  const QImage gridLine = shown(graph, QRect(40, 10, 200, 100));
  QVERIFY2(enlarged(label) != label, "the text is drawn at the screen's resolution");
  QVERIFY2(enlarged(gridLine) == gridLine, "the graph's pixels keep their exact shapes, each as 2 x 2");
  stats->close();
}

void HiDpiTest::layoutsKeepTheirDesignedSize() {
  WindowFixture f;
  QVERIFY(f.showActive());
  QCOMPARE(control<PictureCanvas>(f.w, "content")->size(), QSize(751, 680));
  QCOMPARE(control<PictureCanvas>(f.w, "Canvas2")->geometry(), QRect(37, 421, 687, 88));
  const QImage grab = control<PictureCanvas>(f.w, "content")->grab().toImage();
  QCOMPARE(grab.size(), QSize(751, 680) * ratio_);
}

QTEST_MAIN(HiDpiTest)
#include "test_hidpi.moc"
