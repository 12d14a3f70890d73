// Reading typed answers: every spelling of a note, the interval codes with and without their sign,
// and how far an unfinished text has got.
#include "engine/Spelling.h"
#include "engine/Vocabulary.h"

#include <QtTest>

using Spelling::Progress;

// Registers Progress as a metatype so it can serve as a QTest column type and be read back with
// QFETCH.
Q_DECLARE_METATYPE(Spelling::Progress)

class SpellingTest : public QObject {
  Q_OBJECT
 private slots:
  void noteSpellings_data();
  void noteSpellings();
  void everyNoteItemReadsAsItsPitch();
  void intervalSpellings_data();
  void intervalSpellings();
  void everyIntervalItemReadsAsItself();
};

namespace {
// These are the Unicode music sharp and flat signs, which the rows below expect to be read like #
// and b.
const QString kSharp = QString(QChar(0x266F));
const QString kFlat = QString(QChar(0x266D));
}  // namespace

void SpellingTest::noteSpellings_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<Progress>("progress");
  QTest::addColumn<int>("pitch");  // C = 0
  // Progress as the rows show it: Open already names a note but more text could follow ("B" may
  // become "Bb"). Complete names one and takes nothing more. Partial names nothing yet but could
  // ("-"). Nothing can never become a note.
  QTest::newRow("natural") << "D" << Progress::Open << 2;
  QTest::newRow("lower-case natural") << "g" << Progress::Open << 7;
  QTest::newRow("B alone may become Bb") << "B" << Progress::Open << 11;
  QTest::newRow("flat") << "Gb" << Progress::Complete << 6;
  QTest::newRow("sharp") << "F#" << Progress::Complete << 6;
  QTest::newRow("flat sign") << "G" + kFlat << Progress::Complete << 6;
  QTest::newRow("sharp sign") << "F" + kSharp << Progress::Complete << 6;
  QTest::newRow("E#") << "E#" << Progress::Complete << 5;
  // Enharmonic spellings wrap around the octave: B# reads as 0 and Cb as 11, while E# and Fb land
  // on 5 and 4.
  QTest::newRow("B#") << "B#" << Progress::Complete << 0;
  QTest::newRow("Fb") << "Fb" << Progress::Complete << 4;
  QTest::newRow("Cb") << "Cb" << Progress::Complete << 11;
  QTest::newRow("B sharp sign") << "B" + kSharp << Progress::Complete << 0;
  QTest::newRow("lower-case C flat sign") << "c" + kFlat << Progress::Complete << 11;
  // Case does not matter for the letter or the sign. In "bb" the first b is the letter and the
  // second the flat, and "EB" is E flat, 3.
  QTest::newRow("all lower case") << "bb" << Progress::Complete << 10;
  QTest::newRow("all upper case") << "EB" << Progress::Complete << 3;
  QTest::newRow("Ab") << "Ab" << Progress::Complete << 8;
  QTest::newRow("G#") << "G#" << Progress::Complete << 8;
  QTest::newRow("no note") << "--" << Progress::Complete << Spelling::kNoNote;
  QTest::newRow("half of no note") << "-" << Progress::Partial << 0;
  QTest::newRow("not a letter of a note") << "H" << Progress::Nothing << 0;
  QTest::newRow("a sign alone") << "#" << Progress::Nothing << 0;
  QTest::newRow("two signs") << "Bbb" << Progress::Nothing << 0;
  QTest::newRow("two letters") << "CG" << Progress::Nothing << 0;
}

void SpellingTest::noteSpellings() {
  QFETCH(QString, text);
  QFETCH(Progress, progress);
  QFETCH(int, pitch);
  const Spelling::Reading reading = Spelling::readNote(text);
  QCOMPARE(reading.progress, progress);
  // The pitch is compared only when the reading names something, so rows read as Partial or
  // Nothing are checked on their progress alone.
  if (reading.names()) QCOMPARE(reading.value, pitch);
}

void SpellingTest::everyNoteItemReadsAsItsPitch() {
  // Both the flat and the sharp name lists are walked from item 1 on. Each name must read as a
  // note whose pitch maps back to that same menu index.
  for (const QStringList* names : {&Vocabulary::noteNamesFlat(), &Vocabulary::noteNamesSharp()})
    for (int i = 1; i < Vocabulary::kNoteMenuSize; ++i) {
      const Spelling::Reading reading = Spelling::readNote(names->at(i));
      QVERIFY2(reading.names(), qPrintable(names->at(i)));
      QCOMPARE(Vocabulary::noteMenuIndex(reading.value), i);
    }
}

void SpellingTest::intervalSpellings_data() {
  QTest::addColumn<QString>("text");
  // The direction supplies the sign only when the text has none. "+M3" reads as 4 even with -1,
  // and "-P5" reads as -7 with 1.
  QTest::addColumn<int>("direction");  // the one the pop-up shows
  QTest::addColumn<Progress>("progress");
  QTest::addColumn<int>("interval");
  QTest::newRow("up") << "+M3" << -1 << Progress::Complete << 4;
  QTest::newRow("down") << "-P5" << 1 << Progress::Complete << -7;
  // The case of M or m decides major or minor, while P and TT are accepted in either case.
  QTest::newRow("minor by its case") << "+m3" << 1 << Progress::Complete << 3;
  QTest::newRow("perfect in lower case") << "+p8" << 1 << Progress::Complete << 12;
  QTest::newRow("tritone in upper case") << "-TT" << 1 << Progress::Complete << -6;
  // Four dashes complete the "no interval" code; three are still only Partial.
  QTest::newRow("no interval") << "----" << 1 << Progress::Complete << Vocabulary::kNoInterval;
  QTest::newRow("name alone, shown up") << "M3" << 1 << Progress::Complete << 4;
  QTest::newRow("name alone, shown down") << "M3" << -1 << Progress::Complete << -4;
  QTest::newRow("minor name alone, down") << "m6" << -1 << Progress::Complete << -8;
  QTest::newRow("sign and quality") << "+M" << 1 << Progress::Partial << 0;
  QTest::newRow("sign") << "-" << 1 << Progress::Partial << 0;
  QTest::newRow("quality alone") << "m" << 1 << Progress::Partial << 0;
  QTest::newRow("three dashes") << "---" << 1 << Progress::Partial << 0;
  // A size with no interval behind it, text after a finished code, or an unknown quality each make
  // the text unreadable rather than Partial.
  QTest::newRow("no such size") << "+M9" << 1 << Progress::Nothing << 0;
  QTest::newRow("no such quality") << "+X" << 1 << Progress::Nothing << 0;
  QTest::newRow("a code and more") << "+M3-" << 1 << Progress::Nothing << 0;
}

void SpellingTest::intervalSpellings() {
  QFETCH(QString, text);
  QFETCH(int, direction);
  QFETCH(Progress, progress);
  QFETCH(int, interval);
  const Spelling::Reading reading = Spelling::readInterval(text, direction);
  QCOMPARE(reading.progress, progress);
  if (reading.names()) QCOMPARE(reading.value, interval);
}

void SpellingTest::everyIntervalItemReadsAsItself() {
  const QStringList& items = Vocabulary::intervalMenuItems();
  // Every interval menu item must read as Complete under both directions and map back to its own
  // index, so no item's reading may depend on the direction.
  for (int i = 0; i < items.size(); ++i)
    for (int direction : {-1, 1}) {
      const Spelling::Reading reading = Spelling::readInterval(items.at(i), direction);
      QCOMPARE(reading.progress, Progress::Complete);
      QCOMPARE(Vocabulary::intervalMenuIndex(reading.value), i);
    }
}

QTEST_APPLESS_MAIN(SpellingTest)
#include "test_spelling.moc"
