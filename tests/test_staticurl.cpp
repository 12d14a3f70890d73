// The hyperlink label: its colours, the click rule, opening through the desktop, telling the user when
// the desktop cannot, and the location names a runtime error collects on its way out.
#include "controls/StaticURL.h"
#include "platform/RuntimeError.h"

#include <QEnterEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QtTest>

#include <memory>
#include <stdexcept>

namespace {

// The size fixes the borders the release rows probe: with 236 × 13 a release at x 236 or y 13 lies
// on the border and does not open, while 235.9, 12.9 truncates to 235, 12, still inside.
constexpr QSize kLinkSize(236, 13);

// sendEvent delivers at once, so each helper returns only after the label has handled the event,
// and an exception thrown in its handler reaches the caller, as the error cases expect.
void send(QWidget* w, QEvent* e) { QCoreApplication::sendEvent(w, e); }

void enter(StaticURL& link) {
  QEnterEvent e(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  send(&link, &e);
}
void leave(StaticURL& link) {
  QEvent e(QEvent::Leave);
  send(&link, &e);
}
void press(StaticURL& link, QPointF p) {
  // The press holds the left button down; the matching release below reports no buttons held, as
  // after a real click.
  QMouseEvent e(QEvent::MouseButtonPress, p, link.mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  send(&link, &e);
}
void release(StaticURL& link, QPointF p) {
  QMouseEvent e(QEvent::MouseButtonRelease, p, link.mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  send(&link, &e);
}

// A link the size of the about box's, opened the way its owner opens it, with a recording opener.
struct Rig {
  StaticURL link;
  QStringList opened;
  bool desktopOpens = true;

  // Connecting before open() lets the owner's handler set caption and URL when the label is
  // opened; the opener is installed afterwards and reads desktopOpens at each call, so a case may
  // change it after construction.
  explicit Rig(const QString& url = "mailto:someone@example.org") {
    link.resize(kLinkSize);
    // The lambda captures this, so it works on this Rig's own link and opened list.
    QObject::connect(&link, &StaticURL::opened, [this, url] {
      link.setText("Email the author");
      link.URL = url;
    });
    link.open();
    link.setOpener([this](const QString& target) {
      opened << target;
      return desktopOpens;
    });
  }
};

// Returns the first visible message box among the top-level widgets, or null when none is shown.
QMessageBox* shownMessage() {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (auto* box = qobject_cast<QMessageBox*>(top); box && box->isVisible()) return box;
  return nullptr;
}

}  // namespace

class StaticURLTest : public QObject {
  Q_OBJECT
 private slots:
  void opensUnderlinedAndBlue();
  void coloursFollowThePointer();
  void opensOnlyOnAReleaseStrictlyInside_data();
  void opensOnlyOnAReleaseStrictlyInside();
  void withoutURLTheCaptionIsOpened();
  void aRefusedLinkIsReportedWithItsAddress();
  void errorsCollectLocationNamesInOrder();
  void otherErrorsPassUnchanged();
};

void StaticURLTest::opensUnderlinedAndBlue() {
  StaticURL link;
  link.setPalette(QPalette(QColor(0, 0, 204)));
  QString captionAtOpen;
  QObject::connect(&link, &StaticURL::opened, [&] { captionAtOpen = link.textColor().name(); });
  link.open();
  // The palette asked for 0, 0, 204, yet the handler already sees #0000ff: open() sets the link
  // colour before emitting opened.
  QCOMPARE(captionAtOpen, QString("#0000ff"));  // styled before the owner is told
  QVERIFY(link.font().underline());
}

void StaticURLTest::coloursFollowThePointer() {
  Rig rig;
  StaticURL& link = rig.link;
  QCOMPARE(link.textColor(), StaticURL::kNormalColor);
  enter(link);
  QCOMPARE(link.textColor(), StaticURL::kHoverColor);
  press(link, QPointF(20, 6));
  QCOMPARE(link.textColor(), StaticURL::kPressedColor);
  release(link, QPointF(20, 6));
  // A release resets the pressed colour to normal rather than to the hover colour.
  QCOMPARE(link.textColor(), StaticURL::kNormalColor);  // blue although the pointer is still over it
  leave(link);
  QCOMPARE(link.textColor(), StaticURL::kNormalColor);
}

void StaticURLTest::opensOnlyOnAReleaseStrictlyInside_data() {
  QTest::addColumn<QPointF>("at");
  QTest::addColumn<bool>("opens");
  QTest::newRow("inside") << QPointF(118, 6) << true;
  QTest::newRow("just inside the corner") << QPointF(1, 1) << true;
  // 235.9 and 12.9 truncate to 235 and 12, one short of the right and bottom borders.
  QTest::newRow("fraction above the right edge truncates inside") << QPointF(235.9, 12.9) << true;
  QTest::newRow("left border") << QPointF(0, 6) << false;
  QTest::newRow("top border") << QPointF(118, 0) << false;
  QTest::newRow("right border") << QPointF(236, 6) << false;
  QTest::newRow("bottom border") << QPointF(118, 13) << false;
  QTest::newRow("dragged off") << QPointF(300, 40) << false;
}

void StaticURLTest::opensOnlyOnAReleaseStrictlyInside() {
  QFETCH(QPointF, at);
  QFETCH(bool, opens);
  Rig rig;
  // The press is always at the middle; only the release point decides whether the link opens, and
  // the colour goes back to normal either way.
  press(rig.link, QPointF(118, 6));
  release(rig.link, at);
  QCOMPARE(rig.opened, opens ? QStringList{"mailto:someone@example.org"} : QStringList{});
  QCOMPARE(rig.link.textColor(), StaticURL::kNormalColor);
}

void StaticURLTest::withoutURLTheCaptionIsOpened() {
  // With an empty URL the caption is what gets opened; setting it here overrides the caption the
  // opened handler set.
  Rig rig("");
  rig.link.setText("https://example.org/vantelo");
  press(rig.link, QPointF(10, 6));
  release(rig.link, QPointF(10, 6));
  QCOMPARE(rig.opened, QStringList{"https://example.org/vantelo"});
}

void StaticURLTest::aRefusedLinkIsReportedWithItsAddress() {
  Rig rig;
  // Read by the opener at release, so the desktop refuses this link.
  rig.desktopOpens = false;
  press(rig.link, QPointF(10, 6));
  release(rig.link, QPointF(10, 6));
  // Polled because the message may appear only after the release has returned.
  QTRY_VERIFY_WITH_TIMEOUT(shownMessage() != nullptr, 2000);
  QMessageBox* box = shownMessage();
  QVERIFY(box->text().contains("someone@example.org"));
  // The message names the address without its mailto: scheme.
  QVERIFY(!box->text().contains("mailto:"));
  box->accept();
  QTRY_VERIFY_WITH_TIMEOUT(shownMessage() == nullptr, 2000);
}

void StaticURLTest::errorsCollectLocationNamesInOrder() {
  // Raised by the desktop's opener inside the label's release handler.
  {
    Rig rig;
    // Replaces the Rig's recording opener with one that throws.
    rig.link.setOpener([](const QString&) -> bool { throw RuntimeError("no opener"); });
    press(rig.link, QPointF(10, 6));
    try {
      release(rig.link, QPointF(10, 6));
      QFAIL("the error went missing");
    } catch (const RuntimeError& error) {
      // Each location the error passes adds a carriage return and its name to the message.
      QCOMPARE(error.message(), QString("no opener\rStaticURL.MouseUp"));
    }
  }
  // Raised in the owner's own named handler, which the label's Open calls: innermost name first.
  StaticURL link;
  QObject::connect(&link, &StaticURL::opened, [] {
    withLocation("AboutBox.HomePage.Open", [] { throw RuntimeError("no caption"); });
  });
  try {
    link.open();
    QFAIL("the error went missing");
  } catch (const RuntimeError& error) {
    // The names run from the innermost handler outwards: the owner's, then the label's Open.
    QCOMPARE(error.message(), QString("no caption\rAboutBox.HomePage.Open\rStaticURL.Open"));
    // what() returns the same text as message(), in UTF-8.
    QCOMPARE(QString::fromUtf8(error.what()), error.message());
  }
}

void StaticURLTest::otherErrorsPassUnchanged() {
  Rig rig;
  // An exception of another type comes out of the release with its own text and no location names
  // added.
  rig.link.setOpener([](const QString&) -> bool { throw std::logic_error("not ours"); });
  press(rig.link, QPointF(10, 6));
  try {
    release(rig.link, QPointF(10, 6));
    QFAIL("the error went missing");
  } catch (const std::logic_error& error) {
    QCOMPARE(QString(error.what()), QString("not ours"));
  }
}

QTEST_MAIN(StaticURLTest)
#include "test_staticurl.moc"
