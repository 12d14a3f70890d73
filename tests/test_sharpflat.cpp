// The sharp/flat switch: its faces while pressed and dragged, which release chooses a spelling, and
// the renaming of the note pop-ups with every selection kept.
#include "MainWindowControls.h"
#include "WindowFixture.h"
#include "engine/Vocabulary.h"
#include "mainwindow/NoteBox.h"
#include "mainwindow/NoteMenu.h"
#include "mainwindow/ShFlButton.h"
#include "resources/Pictures.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// The values double as indices into faceName's names, so the two orders must match.
enum Face { Sharps, Flats, SharpsPressed, FlatsPressed };

// Maps a face to the picture expected; anything past the first three gives the pressed flats
// picture.
PictureRef picture(int face) {
  switch (face) {
    case Sharps: return Pictures::Sharps();
    case Flats: return Pictures::Flats();
    case SharpsPressed: return Pictures::Sharpsd();
    default: return Pictures::flatsd();
  }
}

// Names the face a shown picture matches, for failure messages; a picture matching none is
// reported as such.
const char* faceName(const PictureRef& shown) {
  static const char* const names[] = {"Sharps", "Flats", "Sharpsd", "flatsd"};
  for (int face : {Sharps, Flats, SharpsPressed, FlatsPressed})
    if (shown == picture(face)) return names[face];
  return "another picture";
}

// Each step is one pointer event on the switch and the face it leaves: 'p' press, 'd' drag, 'r' release.
struct Step {
  char kind;
  QPoint at;
  int face;
};

}  // namespace

// Lets QList<Step> be a column of the data table.
Q_DECLARE_METATYPE(QList<Step>)

class SharpFlatTest : public QObject {
  Q_OBJECT
 private slots:
  void pressDragAndRelease_data();
  void pressDragAndRelease();
  void renamingKeepsEverySelection();
};

void SharpFlatTest::pressDragAndRelease_data() {
  QTest::addColumn<bool>("startOnSharps");
  QTest::addColumn<QList<Step>>("steps");
  QTest::addColumn<int>("state");
  QTest::addColumn<int>("renamings");
  // Starting on flats, a click at x 7 shows pressed sharps, then sharps, sets State 1 and renames
  // once.
  QTest::newRow("click on sharps") << false << QList<Step>{{'p', {7, 9}, SharpsPressed}, {'r', {7, 9}, Sharps}} << 1 << 1;
  QTest::newRow("pressed on sharps, released on flats")
      << true << QList<Step>{{'p', {7, 9}, SharpsPressed}, {'d', {20, 9}, FlatsPressed}, {'r', {20, 9}, Flats}} << 0 << 1;
  QTest::newRow("pressed on flats, released on sharps")
      << false << QList<Step>{{'p', {15, 2}, FlatsPressed}, {'d', {14, 2}, SharpsPressed}, {'r', {1, 2}, Sharps}} << 1 << 1;
  QTest::newRow("released below the switch")
      << false << QList<Step>{{'p', {7, 9}, SharpsPressed}, {'d', {7, 25}, Flats}, {'r', {7, 25}, Flats}} << 0 << 0;
  QTest::newRow("released above, with no drag before")
      << true << QList<Step>{{'p', {20, 9}, FlatsPressed}, {'r', {20, -3}, Sharps}} << 1 << 0;
  QTest::newRow("dragged onto the bottom row, which shows no half pressed")
      << false << QList<Step>{{'p', {7, 9}, SharpsPressed}, {'d', {7, 19}, Flats}, {'r', {7, 19}, Sharps}} << 1 << 1;
  // x 0 and, in the next row, x 29 both count as off the switch: the spelling stays and no action
  // is sent.
  QTest::newRow("released on the left edge") << false << QList<Step>{{'p', {7, 9}, SharpsPressed}, {'d', {0, 9}, Flats}, {'r', {0, 9}, Flats}} << 0 << 0;
  QTest::newRow("released on the right edge") << true << QList<Step>{{'p', {20, 9}, FlatsPressed}, {'r', {29, 9}, Sharps}} << 1 << 0;
  QTest::newRow("released on the half already chosen")
      << true << QList<Step>{{'p', {3, 16}, SharpsPressed}, {'r', {3, 16}, Sharps}} << 1 << 1;
}

void SharpFlatTest::pressDragAndRelease() {
  QFETCH(bool, startOnSharps);
  QFETCH(QList<Step>, steps);
  QFETCH(int, state);
  QFETCH(int, renamings);
  ShFlButton button;
  // Every position in the table is relative to this 29 x 19 size.
  button.resize(29, 19);
  QCOMPARE(button.backdrop(), Pictures::Flats());
  // A new switch shows flats with State 0; a click at (5, 5) turns it to sharps, State 1.
  if (startOnSharps) {
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(button.State(), 1);
  }
  QSignalSpy chosen(&button, &ShFlButton::action);
  for (const Step& step : steps) {
    if (step.kind == 'p') QTest::mousePress(&button, Qt::LeftButton, {}, step.at);
    if (step.kind == 'd') QTest::mouseMove(&button, step.at);
    if (step.kind == 'r') QTest::mouseRelease(&button, Qt::LeftButton, {}, step.at);
    QVERIFY2(button.backdrop() == picture(step.face),
             qPrintable(QStringLiteral("after '%1' at (%2, %3): %4 instead of %5")
                            .arg(step.kind).arg(step.at.x()).arg(step.at.y())
                            .arg(faceName(button.backdrop()), faceName(picture(step.face)))));
  }
  QCOMPARE(button.State(), state);
  QCOMPARE(chosen.count(), renamings);
}

void SharpFlatTest::renamingKeepsEverySelection() {
  WindowFixture f;
  Window1* w = f.w;
  // Every pop-up, shown or hidden, with a different name; "Db" in column 1, "--" in column 10.
  for (int k = 0; k <= 10; ++k) noteMenu(w, k)->setCurrentIndex(k == 1 ? 8 : (k * 5) % 13);
  noteMenu(w, 10)->setCurrentIndex(0);
  QCOMPARE(noteMenu(w, 1)->currentText(), QString("Db"));
  // The ticks before any renaming, to compare each pass against.
  std::array<bool, 11> ticks{};
  for (int k = 0; k <= 10; ++k) ticks[k] = noteBox(w, k)->isChecked();

  auto* sharpFlat = control<ShFlButton>(w, "ShFlButton1");
  const auto clickHalf = [sharpFlat](int x) { QTest::mouseClick(sharpFlat, Qt::LeftButton, {}, QPoint(x, 9)); };
  // The second click lands on the half already chosen, which still renames.
  for (const int x : {7, 7, 20}) {  // sharps, sharps again, flats
    clickHalf(x);
    const QStringList& names = x < 15 ? Vocabulary::noteNamesSharp() : Vocabulary::noteNamesFlat();
    for (int k = 0; k <= 10; ++k) {
      // The same indices as set above, which renaming must leave in place.
      const int selected = k == 1 ? 8 : (k == 10 ? 0 : (k * 5) % 13);
      QCOMPARE(noteMenu(w, k)->currentIndex(), selected);
      QCOMPARE(noteMenu(w, k)->count(), 13);
      for (int i = 0; i < 13; ++i) QCOMPARE(noteMenu(w, k)->itemText(i), names.at(i));
      QCOMPARE(noteBox(w, k)->isChecked(), ticks[k]);
    }
    // Index 8 is Db among flats and C# among sharps: the same selection under its other name.
    QCOMPARE(noteMenu(w, 1)->currentText(), QString(x < 15 ? "C#" : "Db"));
    QCOMPARE(noteMenu(w, 10)->currentText(), QString("--"));
  }
  // Renaming is not an answer: the row is still untouched.
  QVERIFY(!w->session().Dirty());
}

QTEST_MAIN(SharpFlatTest)
#include "test_sharpflat.moc"
