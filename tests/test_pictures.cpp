// The picture accessors: loaded once, the same object ever after, failures asked for again.
#include "platform/UserNotices.h"
#include "resources/PictureStore.h"
#include "resources/Pictures.h"

#include <QtTest>

class PicturesTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();
  void everyPictureIsInTheStore();
  void accessorReturnsTheSameObjectAndLoadsOnce();
  void transparencySetByOneUserIsSeenByAll();
  void missingPictureIsNotCachedAndReportedOnce();
  void transparentPictureDrawsNoWhite();
};

void PicturesTest::init() {
  Pictures::forgetAllForTests();
  UserNotices::clearForTests();
}

void PicturesTest::cleanup() {
  PictureStore::setLoaderForTests({});
  Pictures::forgetAllForTests();
}

void PicturesTest::everyPictureIsInTheStore() {
  struct Expected {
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
  for (auto accessor : {Pictures::Instructions, Pictures::Graphs2c, Pictures::Highlightpic}) QVERIFY(accessor());
  // The instrument list's strip lies inside the Practice backdrop.
  QVERIFY(Pictures::NewBackground6()->width() >= 635 && Pictures::NewBackground6()->height() >= 471);
  QCOMPARE(UserNotices::all(), QStringList());
}

void PicturesTest::accessorReturnsTheSameObjectAndLoadsOnce() {
  const int before = PictureStore::loadCount(180);
  const PictureRef first = Pictures::Stats();
  const PictureRef second = Pictures::Stats();
  QVERIFY(first);
  QCOMPARE(first.get(), second.get());
  QCOMPARE(PictureStore::loadCount(180), before + 1);
  QVERIFY(Pictures::Stats() != Pictures::StatsSEL());
}

void PicturesTest::transparencySetByOneUserIsSeenByAll() {
  Pictures::arrow()->setTransparent(true);
  QVERIFY(Pictures::arrow()->transparent());
  Pictures::arrow()->setTransparent(false);
}

void PicturesTest::missingPictureIsNotCachedAndReportedOnce() {
  PictureStore::setLoaderForTests([](int) { return QImage(); });
  const int before = PictureStore::loadCount(187);
  QVERIFY(!Pictures::arrow());
  QVERIFY(!Pictures::arrow());
  QCOMPARE(PictureStore::loadCount(187), before + 2);  // asked again: not cached
  QCOMPARE(UserNotices::all().size(), 1);
  PictureStore::setLoaderForTests({});
  QVERIFY(Pictures::arrow());  // the store has it again: the next call gets it
}

void PicturesTest::transparentPictureDrawsNoWhite() {
  QImage image(2, 1, QImage::Format_ARGB32);
  image.setPixel(0, 0, qRgb(255, 255, 255));
  image.setPixel(1, 0, qRgb(254, 255, 255));
  Picture picture(image);
  QCOMPARE(qAlpha(picture.pixmap().toImage().pixel(0, 0)), 255);
  picture.setTransparent(true);
  QCOMPARE(qAlpha(picture.pixmap().toImage().pixel(0, 0)), 0);
  QCOMPARE(qAlpha(picture.pixmap().toImage().pixel(1, 0)), 255);
}

QTEST_MAIN(PicturesTest)
#include "test_pictures.moc"
