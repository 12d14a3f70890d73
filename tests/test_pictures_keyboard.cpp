// The keyboard picture must show every key exactly where its hit area lies, so that a click on a
// key drawn black always lands on a black key's area and vice versa.

#include "engine/KeyboardGeometry.h"
#include "resources/Pictures.h"

#include <QtTest>

namespace {

// The window row used for white keys: below the black keys, above the keys' front lip.
constexpr int kWhiteProbeY = 485;
constexpr int kDarkAtMost = 90;
constexpr int kLightAtLeast = 170;

}  // namespace

class TestPicturesKeyboard : public QObject {
  Q_OBJECT

 private slots:
  void pictureCoversTheCanvas();
  void keyColourMatchesHitArea_data();
  void keyColourMatchesHitArea();
};

void TestPicturesKeyboard::pictureCoversTheCanvas() {
  const PictureRef picture = Pictures::Keyboard3();
  QVERIFY(picture);
  QCOMPARE(picture->image().size(), KeyboardGeometry::kCanvas.size());
}

void TestPicturesKeyboard::keyColourMatchesHitArea_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<QPoint>("windowPoint");
  QTest::addColumn<bool>("dark");
  for (int i = 0; i < KeyboardGeometry::kKeyCount; ++i) {
    const QRect r = KeyboardGeometry::keyRect(i);
    if (KeyboardGeometry::isBlackKey(i)) {
      const int midY = r.center().y();
      QTest::addRow("key %d black, centre", i) << i << r.center() << true;
      // Both inner edges are black and the white just beside the key is light: a key drawn a
      // few pixels off its hit area fails one of these.
      QTest::addRow("key %d black, left edge", i) << i << QPoint(r.left() + 1, midY) << true;
      QTest::addRow("key %d black, right edge", i) << i << QPoint(r.right() - 1, midY) << true;
      QTest::addRow("key %d black, beside left", i) << i << QPoint(r.left() - 2, midY) << false;
      QTest::addRow("key %d black, beside right", i) << i << QPoint(r.right() + 3, midY) << false;
    } else {
      QTest::addRow("key %d white, lower centre", i) << i << QPoint(r.center().x(), kWhiteProbeY) << false;
    }
  }
}

void TestPicturesKeyboard::keyColourMatchesHitArea() {
  QFETCH(int, key);
  QFETCH(QPoint, windowPoint);
  QFETCH(bool, dark);
  const PictureRef picture = Pictures::Keyboard3();
  QVERIFY(picture);
  const QPoint inPicture = windowPoint - KeyboardGeometry::kCanvas.topLeft();
  QVERIFY2(picture->image().rect().contains(inPicture), qPrintable(QStringLiteral("key %1").arg(key)));
  const int grey = qGray(picture->image().pixel(inPicture));
  const QString where = QStringLiteral("key %1 at window (%2, %3): grey %4")
                            .arg(key)
                            .arg(windowPoint.x())
                            .arg(windowPoint.y())
                            .arg(grey);
  if (dark)
    QVERIFY2(grey <= kDarkAtMost, qPrintable(where + QStringLiteral(", expected dark")));
  else
    QVERIFY2(grey >= kLightAtLeast, qPrintable(where + QStringLiteral(", expected light")));
}

QTEST_MAIN(TestPicturesKeyboard)
#include "test_pictures_keyboard.moc"
