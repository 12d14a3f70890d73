// The picture accessors: loaded once, the same object ever after, failures asked for again.
#include "controls/AutoButton.h"
#include "platform/NoticeBoard.h"
#include "resources/PictureStore.h"
#include "resources/Pictures.h"

#include <QPainter>
#include <QtTest>

#include <optional>

// Each case runs against a fresh store and notice board, so load counts and notices start from
// zero and a picture cached by one case is never seen by the next.
class PicturesTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();
  void everyPictureIsInTheStore();
  void accessorReturnsTheSameObjectAndLoadsOnce();
  void transparencySetByOneUserIsSeenByAll();
  void missingPictureIsNotCachedAndReportedOnce();
  void aStoreServesUntilItGoes();
  void transparentPictureDrawsNoWhite();
  void everyPictureHasADoubleSizeCopy();
  void drawingPicksTheCopyForTheDevice_data();
  void drawingPicksTheCopyForTheDevice();
  void partsAndStretchesAreTakenInDesignedCoordinates();
  void doubleSizeCopyOfTheWrongSizeIsIgnored();
  void pictureButtonLooksComeInBothSizes();

 private:
  // Each case starts with a store and a notice board of its own: nothing cached, nothing told.
  std::optional<NoticeBoard> notices_;
  std::optional<PictureStore> store_;
};

namespace {
// A device of the given pixel ratio, `size` designed pixels large, filled with one colour.
QImage device(QSize size, int ratio, QColor fill = Qt::magenta) {
  // The buffer holds size × ratio real pixels, but with the pixel ratio set a painter works in
  // designed pixels: a 3 × 2 device at ratio 2 is 6 × 4 pixels.
  QImage image(size * ratio, QImage::Format_ARGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(fill);
  return image;
}
// A 2 × 1 picture whose double-size copy is a 4 × 2 pattern that no enlargement of it gives.
Picture patterned() {
  // The designed copy is red then white, but the double copy is a blue and white checkerboard, so
  // the painted pixels show which of the two copies was drawn.
  QImage small(2, 1, QImage::Format_ARGB32);
  small.setPixel(0, 0, qRgb(255, 0, 0));
  small.setPixel(1, 0, qRgb(255, 255, 255));
  QImage large(4, 2, QImage::Format_ARGB32);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) large.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 255));
  return Picture(small, large);
}
}  // namespace

void PicturesTest::init() {
  notices_.emplace();
  store_.emplace();
}

// Tears down in the reverse order of init.
void PicturesTest::cleanup() {
  store_.reset();
  notices_.reset();
}

void PicturesTest::everyPictureIsInTheStore() {
  struct Expected {
    // Expected sizes are in designed pixels, as image() returns them.
    PictureRef (*accessor)();
    QSize size;
  };
  const Expected table[] = {
      {Pictures::NewBackground6, {751, 680}}, {Pictures::NewBackground7, {751, 680}}, {Pictures::smallKBD7, {37, 33}},
      {Pictures::Keyboard3, {687, 88}},       {Pictures::Startup, {736, 534}},        {Pictures::icon64x64, {64, 64}},
      {Pictures::QuestGrey, {32, 32}},        {Pictures::QuestLight, {32, 32}},       {Pictures::QuestLightSEL, {32, 32}},
      {Pictures::QuestGreySEL, {32, 32}},     {Pictures::Stats, {50, 51}},            {Pictures::StatsSEL, {50, 51}},
      {Pictures::StatWins, {113, 150}},       {Pictures::testPractice, {168, 60}},    {Pictures::PracticeTest, {168, 61}},
      {Pictures::cheat, {431, 39}},           {Pictures::arrow, {25, 15}},            {Pictures::MouseNum, {264, 68}},
      {Pictures::Statshelp, {53, 54}},        {Pictures::Sharps, {29, 19}},           {Pictures::Flats, {29, 19}},
      {Pictures::Sharpsd, {29, 19}},          {Pictures::flatsd, {29, 19}},
  };
  for (const Expected& expected : table) {
    const PictureRef picture = expected.accessor();
    QVERIFY(picture);
    QCOMPARE(picture->image().size(), expected.size);
  }
  // These three are only checked to load, not for size.
  for (auto accessor : {Pictures::Instructions, Pictures::Graphs2c, Pictures::Highlightpic}) QVERIFY(accessor());
  // The instrument list's strip lies inside the Practice backdrop.
  QVERIFY(Pictures::NewBackground6()->width() >= 635 && Pictures::NewBackground6()->height() >= 471);
  // An empty board means no picture failed to load.
  QCOMPARE(notices_->all(), QStringList());
}

void PicturesTest::accessorReturnsTheSameObjectAndLoadsOnce() {
  const PictureRef first = Pictures::Stats();
  const PictureRef second = Pictures::Stats();
  QVERIFY(first);
  QCOMPARE(first.get(), second.get());
  // Two accessor calls caused a single load.
  QCOMPARE(store_->loadCount(180), 1);
  QVERIFY(Pictures::Stats() != Pictures::StatsSEL());
}

void PicturesTest::transparencySetByOneUserIsSeenByAll() {
  // The flag set through one call's result is read back through another, so both calls reach one
  // shared object.
  Pictures::arrow()->setTransparent(true);
  QVERIFY(Pictures::arrow()->transparent());
  Pictures::arrow()->setTransparent(false);
}

void PicturesTest::missingPictureIsNotCachedAndReportedOnce() {
  bool there = false;
  // While this store exists, accessor calls go to it instead of the fixture's store. Its loader
  // returns a null image until there is set.
  PictureStore store([&there](int id) {
    return there ? QImage(QStringLiteral(":/pictures/%1.png").arg(id)) : QImage();
  });
  QVERIFY(!Pictures::arrow());
  QVERIFY(!Pictures::arrow());
  // Failed loads are not kept, so each call loads again.
  QCOMPARE(store.loadCount(187), 2);  // asked again: not cached
  // Two failures give only one notice.
  QCOMPARE(notices_->all().size(), 1);
  there = true;
  QVERIFY(Pictures::arrow());  // the store has it now: the next call gets it
  QVERIFY(Pictures::arrow());
  // Only one more load for two calls: a success is cached.
  QCOMPARE(store.loadCount(187), 3);
  QCOMPARE(notices_->all().size(), 1);
}

void PicturesTest::aStoreServesUntilItGoes() {
  const PictureRef fromResources = Pictures::arrow();
  QVERIFY(fromResources);
  {
    QImage plain(3, 2, QImage::Format_ARGB32);
    plain.fill(Qt::red);
    // Every id gets the same plain 3 × 2 image.
    PictureStore store([plain](int) { return plain; });
    QCOMPARE(Pictures::arrow()->size(), QSize(3, 2));
    QVERIFY(Pictures::arrow()->doubleImage().isNull());  // a loader's pictures have no double-size copy
  }
  QCOMPARE(Pictures::arrow().get(), fromResources.get());  // the store before it, with what it had loaded
  // The outer store's arrow was loaded only once; the inner store's lifetime did not make it load
  // again.
  QCOMPARE(store_->loadCount(187), 1);
}

void PicturesTest::transparentPictureDrawsNoWhite() {
  QImage image(2, 1, QImage::Format_ARGB32);
  image.setPixel(0, 0, qRgb(255, 255, 255));
  // One step off pure white, to check that only exact white is keyed out.
  image.setPixel(1, 0, qRgb(254, 255, 255));
  Picture picture(image);
  QCOMPARE(qAlpha(picture.pixmap().toImage().pixel(0, 0)), 255);
  picture.setTransparent(true);
  QCOMPARE(qAlpha(picture.pixmap().toImage().pixel(0, 0)), 0);
  QCOMPARE(qAlpha(picture.pixmap().toImage().pixel(1, 0)), 255);
}

void PicturesTest::everyPictureHasADoubleSizeCopy() {
// Expands once for each picture listed by VANTELO_PICTURES; each double copy must be exactly twice
// the designed size and carry pixel ratio 2.
#define VANTELO_CHECK_DOUBLE(name, id)                                              \
  {                                                                                 \
    const PictureRef picture = Pictures::name();                                    \
    QVERIFY2(picture, #name);                                                       \
    QCOMPARE(picture->doubleImage().size(), picture->size() * 2);                   \
    QCOMPARE(picture->doubleImage().devicePixelRatio(), 2.0);                       \
  }
  VANTELO_PICTURES(VANTELO_CHECK_DOUBLE)
#undef VANTELO_CHECK_DOUBLE
}

void PicturesTest::drawingPicksTheCopyForTheDevice_data() {
  QTest::addColumn<int>("ratio");
  QTest::addColumn<bool>("transparent");
  QTest::newRow("ratio 1") << 1 << false;
  QTest::newRow("ratio 2") << 2 << false;
  QTest::newRow("ratio 1, white keyed out") << 1 << true;
  QTest::newRow("ratio 2, white keyed out") << 2 << true;
}

void PicturesTest::drawingPicksTheCopyForTheDevice() {
  QFETCH(int, ratio);
  QFETCH(bool, transparent);
  Picture picture = patterned();
  picture.setTransparent(transparent);
  // A magenta 3 × 2 device, so keyed-out and undrawn pixels show the fill colour.
  QImage target = device(QSize(3, 2), ratio);
  {
    QPainter painter(&target);
    picture.draw(painter, QPoint(1, 1));
  }
  // The copy that should have been painted: the designed copy at ratio 1, the double copy at ratio
  // 2.
  const QImage& source = ratio == 1 ? picture.image() : picture.doubleImage();
  for (int y = 0; y < source.height(); ++y)
    for (int x = 0; x < source.width(); ++x) {
      // With transparency on, white source pixels let the magenta fill show through.
      const QRgb want = transparent && source.pixel(x, y) == qRgb(255, 255, 255) ? qRgb(255, 0, 255) : source.pixel(x, y);
      // Designed point (1, 1) lies ratio pixels in, so at ratio 2 source pixel (0, 0) lands on
      // target pixel (2, 2).
      QCOMPARE(target.pixel(ratio + x, ratio + y), want);
    }
  QCOMPARE(target.pixel(0, 0), qRgb(255, 0, 255));  // nothing drawn outside the picture's place
}

void PicturesTest::partsAndStretchesAreTakenInDesignedCoordinates() {
  // The instrument list takes slices of the main window's backdrop and stretches the highlight bar.
  const PictureRef backdrop = Pictures::NewBackground6();
  // In designed pixels of the backdrop.
  const QRect slice(481, 263, 154, 13);
  for (int ratio : {1, 2}) {
    QImage target = device(slice.size(), ratio);
    {
      QPainter painter(&target);
      backdrop->drawPart(painter, QRect(QPoint(0, 0), slice.size()), slice);
    }
    // At ratio 2 the slice is doubled in the double copy: top-left (962, 526), size 308 × 26.
    const QImage expected = ratio == 1 ? backdrop->image().copy(slice)
                                       : backdrop->doubleImage().copy(QRect(slice.topLeft() * 2, slice.size() * 2));
    // Converting to RGB32 drops alpha, so only colours are compared.
    QCOMPARE(target.convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32));
  }
  const PictureRef bar = Pictures::Highlightpic();
  QImage target = device(QSize(154, 13), 2);
  {
    QPainter painter(&target);
    // The result must equal the bar's double copy pixel for pixel, which shows that the stretch on
    // a ratio 2 device was taken from that copy.
    bar->drawScaled(painter, QRect(0, 0, 154, 13));
  }
  QCOMPARE(target.convertToFormat(QImage::Format_RGB32), bar->doubleImage().convertToFormat(QImage::Format_RGB32));
}

void PicturesTest::doubleSizeCopyOfTheWrongSizeIsIgnored() {
  QImage small(2, 1, QImage::Format_ARGB32);
  small.fill(Qt::red);
  // A 3 × 3 double copy, where 4 × 2 is needed.
  Picture picture(small, [] { return QImage(3, 3, QImage::Format_ARGB32); });
  QVERIFY(picture.doubleImage().isNull());
  // With no usable double copy, the pixmap for ratio 2 is the designed-size one.
  QCOMPARE(picture.pixmapFor(2).size(), QSize(2, 1));  // the designed size serves, enlarged
}

void PicturesTest::pictureButtonLooksComeInBothSizes() {
  AutoButton button;
  button.resize(32, 32);
  button.setBackdrop(Pictures::QuestLight());
  button.temp = Pictures::QuestLightSEL();
  // Called only after both pictures are set; the looks checked below are read after it.
  button.open();
  for (const PictureRef& look : {button.disabledIcon, button.pressedIcon}) {
    QCOMPARE(look->size(), QSize(32, 32));
    QCOMPARE(look->doubleImage().size(), QSize(64, 64));
  }
  // The faded look of the double-size copy: the source's own pixels at 130/255, white left out.
  const QImage faded = button.disabledIcon->doubleImage();
  const QImage source = Pictures::QuestLight()->doubleImage();
  const QPoint middle(32, 32);
  // Middle of the 64 × 64 double copy.
  QCOMPARE(qAlpha(faded.pixel(middle)), 130);
  // Masking with 0xFFFFFF compares the colour channels only.
  QCOMPARE(faded.pixel(middle) & 0xFFFFFF, source.pixel(middle) & 0xFFFFFF);
  QCOMPARE(qAlpha(faded.pixel(0, 0)), 0);
  // The pressed look keeps the selected picture's colours.
  QCOMPARE(button.pressedIcon->doubleImage().pixel(middle) & 0xFFFFFF,
           Pictures::QuestLightSEL()->doubleImage().pixel(middle) & 0xFFFFFF);
}

// QTEST_MAIN rather than the GUI-less form, since pixmaps and the AutoButton widget need a GUI
// application.
QTEST_MAIN(PicturesTest)
#include "test_pictures.moc"
