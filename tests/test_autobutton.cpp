#include "controls/AutoButton.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QtTest>

#include <memory>

namespace {

constexpr QSize kButtonSize(50, 51);
const QColor kNormalColor(200, 30, 40);
const QColor kLitColor(20, 180, 60);

PictureRef solidPicture(QSize size, QColor color) {
  QImage image(size, QImage::Format_ARGB32);
  image.fill(color);
  return std::make_shared<Picture>(image);
}

// Sends an event straight to the button, as the window system would once it has chosen it.
bool send(QWidget* w, QEvent* e) { return QCoreApplication::sendEvent(w, e); }

void enter(AutoButton& b) {
  QEnterEvent e(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
  send(&b, &e);
}
void leave(AutoButton& b) {
  QEvent e(QEvent::Leave);
  send(&b, &e);
}
bool press(AutoButton& b, QPoint p) {
  QMouseEvent e(QEvent::MouseButtonPress, p, b.mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  e.setAccepted(false);
  send(&b, &e);
  return e.isAccepted();
}
void drag(AutoButton& b, QPoint p) {
  QMouseEvent e(QEvent::MouseMove, p, b.mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  send(&b, &e);
}
void release(AutoButton& b, QPoint p) {
  QMouseEvent e(QEvent::MouseButtonRelease, p, b.mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  send(&b, &e);
}

// A button of the statistics button's size with a red face and a green lit source, opened the way
// the windows open it (temp set in the open handler), with every event it raises logged in order.
struct Rig {
  AutoButton button;
  QStringList events;
  PictureRef face = solidPicture(kButtonSize, kNormalColor);

  explicit Rig(bool enabled = true, bool withTemp = true) {
    button.resize(kButtonSize);
    button.setEnabled(enabled);
    button.setBackdrop(face);
    QObject::connect(&button, &AutoButton::opened, [this, withTemp] {
      events << "open";
      if (withTemp) button.temp = solidPicture(kButtonSize, kLitColor);
    });
    QObject::connect(&button, &AutoButton::action, [this] { events << "Action"; });
    QObject::connect(&button, &AutoButton::mouseDown, [this] { events << "MouseDown"; });
    QObject::connect(&button, &AutoButton::mouseUp, [this] { events << "MouseUp"; });
    button.open();
    events.clear();
  }
  QPoint centre() const { return QPoint(25, 25); }
  bool normal() const { return button.backdrop() == button.enabledIcon; }
  bool lit() const { return button.backdrop() == button.pressedIcon; }
};

QImage sourceWithColours() {
  // Row 0: white, black, red, near-white; row 1: a colour, white, grey, blue.
  QImage image(4, 2, QImage::Format_ARGB32);
  const QRgb pixels[2][4] = {{qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(255, 0, 0), qRgb(254, 255, 255)},
                             {qRgb(12, 34, 56), qRgb(255, 255, 255), qRgb(125, 125, 125), qRgb(0, 0, 255)}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) image.setPixel(x, y, pixels[y][x]);
  return image;
}

}  // namespace

class TestAutoButton : public QObject {
  Q_OBJECT
 private slots:
  void openRaisesOpenBeforeMakingLooks();
  void litLookIsMadeOnDemandWithoutTemp();
  void hoverPressDragOffAndBackThenReleaseInside();
  void dragOffAndReleaseOutsideRaisesNothing_data();
  void dragOffAndReleaseOutsideRaisesNothing();
  void releaseOnTheBorderRaisesNothing_data();
  void releaseOnTheBorderRaisesNothing();
  void disabledButtonKeepsTheFadedLook();
  void fadedLookKeysOutWhiteAndFadesTheRest();
  void madeLooksHaveTheButtonsSize_data();
  void madeLooksHaveTheButtonsSize();
  void toggleModePressOnLitSwitchesOffWithoutClaiming();
  void toggleModeReleaseInsideRaisesActionAndKeepsTheLook();
  void keysAreNotHandled();
  void clickInAWindow_data();
  void clickInAWindow();
};

void TestAutoButton::openRaisesOpenBeforeMakingLooks() {
  AutoButton button;
  button.resize(kButtonSize);
  const PictureRef face = solidPicture(kButtonSize, kNormalColor);
  const PictureRef litSource = solidPicture(kButtonSize, kLitColor);
  button.setBackdrop(face);
  bool looksExistedAtOpen = true;
  bool faceTransparentAtOpen = true;
  connect(&button, &AutoButton::opened, [&] {
    looksExistedAtOpen = button.enabledIcon || button.pressedIcon || button.disabledIcon;
    faceTransparentAtOpen = face->transparent();
    button.temp = litSource;
  });
  button.open();

  QVERIFY(!looksExistedAtOpen);
  QVERIFY(!faceTransparentAtOpen);
  QCOMPARE(button.enabledIcon, face);
  QCOMPARE(button.backdrop(), face);
  // The face itself is marked transparent: every user of the shared picture sees it.
  QVERIFY(face->transparent());
  // The lit look is a new picture made from temp.
  QVERIFY(button.pressedIcon && button.pressedIcon != litSource);
  QVERIFY(button.pressedIcon->transparent());
  QCOMPARE(button.pressedIcon->image().pixel(10, 10), kLitColor.rgb());
  QVERIFY(button.disabledIcon && button.disabledIcon != face && button.disabledIcon->transparent());

  // What is painted is the backdrop.
  QCOMPARE(button.grab().toImage().pixel(10, 10), kNormalColor.rgb());
}

void TestAutoButton::litLookIsMadeOnDemandWithoutTemp() {
  Rig rig(true, /*withTemp=*/false);
  QVERIFY(!rig.button.pressedIcon);
  enter(rig.button);
  QVERIFY(rig.button.pressedIcon);
  QVERIFY(rig.lit());
  QCOMPARE(rig.button.pressedIcon->image().pixel(10, 10), kNormalColor.rgb());
}

void TestAutoButton::hoverPressDragOffAndBackThenReleaseInside() {
  Rig rig;
  AutoButton& b = rig.button;
  QVERIFY(rig.normal());

  enter(b);
  QVERIFY(rig.lit());
  QVERIFY(press(b, rig.centre()));
  QVERIFY(rig.lit());
  QCOMPARE(rig.events, QStringList{"MouseDown"});

  drag(b, QPoint(kButtonSize.width() + 1, 25));
  QVERIFY(rig.normal());
  QVERIFY(b.dragOutside);
  QVERIFY(!b.toggleOn);

  drag(b, QPoint(30, 30));
  QVERIFY(rig.lit());
  QVERIFY(!b.dragOutside);
  QVERIFY(b.toggleOn);

  release(b, QPoint(30, 30));
  QCOMPARE(rig.events, (QStringList{"MouseDown", "Action"}));
  QVERIFY(rig.normal());

  leave(b);
  QVERIFY(rig.normal());
  QCOMPARE(rig.events.count("Action"), 1);
}

void TestAutoButton::dragOffAndReleaseOutsideRaisesNothing_data() {
  QTest::addColumn<QPoint>("off");
  QTest::addColumn<bool>("normalAfterDrag");
  QTest::newRow("right") << QPoint(51, 25) << true;
  QTest::newRow("left") << QPoint(-1, 25) << true;
  QTest::newRow("above") << QPoint(25, -1) << true;
  QTest::newRow("below") << QPoint(25, 52) << true;
  QTest::newRow("right border line is not outside") << QPoint(50, 25) << false;
  QTest::newRow("bottom border line is not outside") << QPoint(25, 51) << false;
  QTest::newRow("left border line is not outside") << QPoint(0, 25) << false;
  QTest::newRow("top border line is not outside") << QPoint(25, 0) << false;
}

void TestAutoButton::dragOffAndReleaseOutsideRaisesNothing() {
  QFETCH(QPoint, off);
  QFETCH(bool, normalAfterDrag);
  Rig rig;
  enter(rig.button);
  press(rig.button, rig.centre());
  drag(rig.button, off);
  QCOMPARE(rig.normal(), normalAfterDrag);
  QCOMPARE(rig.lit(), !normalAfterDrag);
  QCOMPARE(rig.button.dragOutside, normalAfterDrag);
  release(rig.button, off);
  QCOMPARE(rig.events, QStringList{"MouseDown"});
  QCOMPARE(rig.normal(), normalAfterDrag);
}

void TestAutoButton::releaseOnTheBorderRaisesNothing_data() {
  QTest::addColumn<QPoint>("at");
  QTest::addColumn<bool>("action");
  QTest::newRow("x = 0") << QPoint(0, 25) << false;
  QTest::newRow("y = 0") << QPoint(25, 0) << false;
  QTest::newRow("x = width") << QPoint(50, 25) << false;
  QTest::newRow("y = height") << QPoint(25, 51) << false;
  QTest::newRow("corner 0,0") << QPoint(0, 0) << false;
  QTest::newRow("just inside top left") << QPoint(1, 1) << true;
  QTest::newRow("just inside bottom right") << QPoint(49, 50) << true;
}

void TestAutoButton::releaseOnTheBorderRaisesNothing() {
  QFETCH(QPoint, at);
  QFETCH(bool, action);
  Rig rig;
  press(rig.button, rig.centre());
  drag(rig.button, at);
  release(rig.button, at);
  QCOMPARE(rig.events.contains("Action"), action);
}

void TestAutoButton::disabledButtonKeepsTheFadedLook() {
  Rig rig(/*enabled=*/false);
  AutoButton& b = rig.button;
  const PictureRef faded = b.disabledIcon;
  QVERIFY(faded);
  QCOMPARE(b.backdrop(), faded);

  enter(b);
  QCOMPARE(b.backdrop(), faded);
  press(b, rig.centre());
  QCOMPARE(b.backdrop(), faded);
  drag(b, QPoint(60, 25));
  QCOMPARE(b.backdrop(), faded);
  drag(b, rig.centre());
  QCOMPARE(b.backdrop(), faded);
  release(b, rig.centre());
  QCOMPARE(b.backdrop(), faded);
  leave(b);
  QCOMPARE(b.backdrop(), faded);
  QVERIFY(rig.events.isEmpty());

  b.Toggle = true;
  enter(b);
  press(b, rig.centre());
  QCOMPARE(b.backdrop(), faded);
  QVERIFY(!b.toggleOn);
  QVERIFY(rig.events.isEmpty());
}

void TestAutoButton::fadedLookKeysOutWhiteAndFadesTheRest() {
  const QImage source = sourceWithColours();
  AutoButton button;
  button.resize(source.size());
  const PictureRef sourcePicture = std::make_shared<Picture>(source);
  const PictureRef faded = button.makeDisabledIcon(sourcePicture);

  QVERIFY(sourcePicture->transparent());
  QVERIFY(faded->transparent());
  QCOMPARE(faded->image().size(), source.size());
  for (int y = 0; y < source.height(); ++y) {
    for (int x = 0; x < source.width(); ++x) {
      const QRgb in = source.pixel(x, y);
      const QRgb out = faded->image().pixel(x, y);
      const QString where = QStringLiteral("pixel %1,%2").arg(x).arg(y);
      if ((in & 0xFFFFFFu) == 0xFFFFFFu) {
        QVERIFY2(qAlpha(out) == 0, qPrintable(where));
      } else {
        QVERIFY2(qAlpha(out) == 130, qPrintable(where));
        QVERIFY2((out & 0xFFFFFFu) == (in & 0xFFFFFFu), qPrintable(where));
      }
    }
  }
  // Drawn, the white pixels leave what lies beneath untouched.
  QImage canvas(source.size(), QImage::Format_ARGB32);
  canvas.fill(Qt::black);
  {
    QPainter painter(&canvas);
    faded->draw(painter, QPoint(0, 0));
  }
  QCOMPARE(canvas.pixel(0, 0), qRgb(0, 0, 0));
  QCOMPARE(qRed(canvas.pixel(2, 0)), 130);  // red at 130/255 over black
}

void TestAutoButton::madeLooksHaveTheButtonsSize_data() {
  QTest::addColumn<QSize>("source");
  QTest::newRow("larger source is cut") << QSize(80, 70);
  QTest::newRow("smaller source leaves the rest transparent") << QSize(20, 10);
  QTest::newRow("same size") << kButtonSize;
}

void TestAutoButton::madeLooksHaveTheButtonsSize() {
  QFETCH(QSize, source);
  // A source whose pixel colour tells where it came from.
  QImage image(source, QImage::Format_ARGB32);
  for (int y = 0; y < source.height(); ++y)
    for (int x = 0; x < source.width(); ++x) image.setPixel(x, y, qRgb(x, y, 100));
  const PictureRef sourcePicture = std::make_shared<Picture>(image);

  AutoButton button;
  button.resize(kButtonSize);
  const PictureRef faded = button.makeDisabledIcon(sourcePicture);
  const PictureRef lit = button.makePressedIcon(sourcePicture);
  QCOMPARE(faded->image().size(), kButtonSize);
  QCOMPARE(lit->image().size(), kButtonSize);
  QVERIFY(lit->transparent());

  for (const QPoint p : {QPoint(0, 0), QPoint(19, 9), QPoint(20, 9), QPoint(19, 10), QPoint(49, 50)}) {
    const bool covered = p.x() < source.width() && p.y() < source.height();
    const QRgb f = faded->image().pixel(p);
    const QRgb l = lit->image().pixel(p);
    const QString where = QStringLiteral("at %1,%2").arg(p.x()).arg(p.y());
    if (covered) {
      QVERIFY2((f & 0xFFFFFFu) == (qRgb(p.x(), p.y(), 100) & 0xFFFFFFu) && qAlpha(f) == 130, qPrintable(where));
      QVERIFY2(l == qRgb(p.x(), p.y(), 100), qPrintable(where));
    } else {
      QVERIFY2(qAlpha(f) == 0, qPrintable(where));
      QVERIFY2(l == qRgb(255, 255, 255), qPrintable(where));                 // the white start...
      QVERIFY2(qAlpha(lit->pixmap().toImage().pixel(p)) == 0, qPrintable(where));  // ...is not drawn
    }
  }
}

void TestAutoButton::toggleModePressOnLitSwitchesOffWithoutClaiming() {
  Rig rig;
  AutoButton& b = rig.button;
  b.Toggle = true;

  enter(b);  // toggles on and lights
  QVERIFY(b.toggleOn);
  QVERIFY(rig.lit());

  QVERIFY(!press(b, rig.centre()));
  QVERIFY(!b.toggleOn);
  QVERIFY(rig.normal());
  QCOMPARE(rig.events, (QStringList{"MouseDown", "MouseUp"}));

  // No drag or release follows an unclaimed press.
  drag(b, QPoint(60, 25));
  release(b, rig.centre());
  QCOMPARE(rig.events, (QStringList{"MouseDown", "MouseUp"}));
  QVERIFY(!b.dragOutside);

  leave(b);  // leaving does nothing in toggle mode
  QVERIFY(rig.normal());
  QVERIFY(!b.toggleOn);
}

void TestAutoButton::toggleModeReleaseInsideRaisesActionAndKeepsTheLook() {
  Rig rig;
  AutoButton& b = rig.button;
  b.Toggle = true;

  QVERIFY(press(b, rig.centre()));  // normal shown: toggles on, lights, claims
  QVERIFY(b.toggleOn);
  QVERIFY(rig.lit());
  release(b, rig.centre());
  QCOMPARE(rig.events, (QStringList{"MouseDown", "Action"}));
  QVERIFY(rig.lit());
}

void TestAutoButton::keysAreNotHandled() {
  Rig rig;
  QKeyEvent key(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
  send(&rig.button, &key);
  QVERIFY(!key.isAccepted());
  QVERIFY(rig.events.isEmpty());
}

void TestAutoButton::clickInAWindow_data() {
  QTest::addColumn<bool>("enabled");
  QTest::newRow("enabled") << true;
  QTest::newRow("disabled") << false;
}

// The same through the window system: the pressed button gets the release.
void TestAutoButton::clickInAWindow() {
  QFETCH(bool, enabled);
  Rig rig(enabled);
  const PictureRef before = rig.button.backdrop();
  rig.button.show();
  QVERIFY(QTest::qWaitForWindowExposed(&rig.button));
  if (!enabled) {  // Qt reports that nothing took the events
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("MousePress.*not accepted"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("MouseRelease.*not accepted"));
  }
  QTest::mouseClick(&rig.button, Qt::LeftButton, {}, rig.centre());
  QCOMPARE(rig.events, enabled ? (QStringList{"MouseDown", "Action"}) : QStringList{});
  QCOMPARE(rig.button.backdrop(), enabled ? rig.button.enabledIcon : before);
}

QTEST_MAIN(TestAutoButton)
#include "test_autobutton.moc"
