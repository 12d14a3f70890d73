// Played pitches read as answers: where a take starts, when a pause ends it, what a new take writes
// over, the steps the interval list cannot name, and notes played while the row sounds. Each case
// plays into an answer row that keeps what the takes answered, as the window's row would.
#include "engine/TakeReader.h"

#include <QtTest>

// Registers TakeAnswer as a metatype so it can serve as a QTest column and be fetched.
Q_DECLARE_METATYPE(TakeAnswer)

class TakeReaderTest : public QObject {
  Q_OBJECT
 private slots:
  void takes_data();
  void takes();
  void answersNameTheirPopUpItems_data();
  void answersNameTheirPopUpItems();
};

namespace {

// The answer row as text: the note pop-ups 1 … n, then "|", then the interval pop-ups 0 … n-1.
class AnswerRow {
 public:
  // An empty text gives n unanswered notes ("--") and n unanswered intervals ("----"). Any other
  // text must hold the two halves joined by " | ", with single spaces between items.
  AnswerRow(int intervals, const QString& shown, bool sharps)
      : notes_(intervals, QStringLiteral("--")), intervals_(intervals, QStringLiteral("----")), sharps_(sharps) {
    if (shown.isEmpty()) return;
    const QStringList halves = shown.split(QStringLiteral(" | "));
    notes_ = halves[0].split(' ');
    intervals_ = halves[1].split(' ');
  }
  // Returns the 1-based column of the first unanswered note, or n + 1 once all are answered. "E --
  // --" gives 2, and "E G C" gives 4.
  int firstUnanswered() const {
    const int index = int(notes_.indexOf(QStringLiteral("--")));
    return index < 0 ? int(notes_.size()) + 1 : index + 1;
  }
  // Note answers carry 1-based columns, hence the - 1. Interval answers are 0-based, where
  // interval k is the step from note k to note k + 1 and note 0 is the row's first note.
  void apply(const std::vector<TakeAnswer>& answers) {
    for (const TakeAnswer& answer : answers) {
      if (answer.kind == TakeAnswer::Kind::Note) notes_[answer.column - 1] = answer.text(sharps_);
      else intervals_[answer.column] = answer.text(sharps_);
    }
  }
  // Uses the same layout the constructor reads, so the result can be compared with the expected
  // text as a string.
  QString text() const { return notes_.join(' ') + QStringLiteral(" | ") + intervals_.join(' '); }

 private:
  QStringList notes_;
  QStringList intervals_;
  bool sharps_;
};

}  // namespace

void TakeReaderTest::takes_data() {
  QTest::addColumn<int>("firstNote");
  QTest::addColumn<QString>("before");  // empty: nothing answered
  // "64@500": pitch 64 begins at 500 ms; "-64@700": it ends; "play@t", "stop@t": the row sounds.
  QTest::addColumn<QString>("played");
  QTest::addColumn<bool>("sharps");
  QTest::addColumn<QString>("after");
  // From first note 60, the notes 64, 67 and 72 give E G C, and the steps between them give +M3,
  // +m3 and +P4.
  const QString full = QStringLiteral("E G C | +M3 +m3 +P4");

  QTest::newRow("the first note answers from the row's start")
      << 60 << QString() << "60@0 64@400 67@800 72@1200" << true << full;
  QTest::newRow("the first note in another octave") << 60 << QString() << "48@0 52@400" << true
                                                    << "E -- -- | +M3 ---- ----";
  QTest::newRow("downward steps are signed") << 60 << QString() << "60@0 57@400 53@800" << true
                                             << "A F -- | -m3 -M3 ----";
  QTest::newRow("names in flats") << 60 << QString() << "60@0 61@300 63@600" << false << "Db Eb -- | +m2 +M2 ----";
  QTest::newRow("names in sharps") << 60 << QString() << "60@0 61@300 63@600" << true << "C# D# -- | +m2 +M2 ----";
  // The take begins on 67, not on the first note, so G goes into column 2, the first unanswered
  // one. Interval 1 stays ---- because no step from E was played; 67 to 72 gives +P4.
  QTest::newRow("another note fills from the first unanswered one")
      << 60 << "E -- -- | +M3 ---- ----" << "67@0 72@400" << true << "E G C | +M3 ---- +P4";
  QTest::newRow("another note with nothing answered fills from the first")
      << 60 << QString() << "64@0 67@400" << true << "E G -- | ---- +m3 ----";
  // Once a take is under way, a later C is just the next note: 64 to 72 is 8 semitones, +m6.
  QTest::newRow("the first note's name later in a take goes on")
      << 60 << QString() << "60@0 64@100 72@200" << true << "E C -- | +M3 +m6 ----";

  QTest::newRow("just under the pause the take goes on")
      << 60 << QString() << "60@0 -60@100 64@400 -64@500 67@2499" << true << "E G -- | +M3 +m3 ----";
  // The last release is at 500, so a start at 2499 continues the take and one at 2500 begins a new
  // take. That take writes G into column 2 but no interval.
  QTest::newRow("the pause ends the take") << 60 << QString() << "60@0 -60@100 64@400 -64@500 67@2500" << true
                                           << "E G -- | +M3 ---- ----";
  // Silence is counted only while nothing is held: 64 is never released, so 67 at 5000 still
  // continues the take.
  QTest::newRow("a held note is no pause") << 60 << QString() << "60@0 -60@300 64@400 67@5000" << true
                                           << "E G -- | +M3 +m3 ----";
  QTest::newRow("silence counts from the release")
      << 60 << QString() << "60@0 -60@300 64@400 -64@3000 67@4999" << true << "E G -- | +M3 +m3 ----";
  QTest::newRow("silence after the release ends the take")
      << 60 << QString() << "60@0 -60@300 64@400 -64@3000 67@5000" << true << "E G -- | +M3 ---- ----";

  // A take that begins on the first note rewrites from column 1: 60 to 65 gives F and +P4, while
  // columns 2 and 3 keep their answers.
  QTest::newRow("a new take from the first note writes over the earlier one")
      << 60 << full << "60@0 65@300" << true << "F G C | +P4 +m3 +P4";
  // After three steps the take is full. The 60 at 400 starts a new take at once, and its 62
  // overwrites E with D and +M3 with +M2.
  QTest::newRow("a full take ends; the first note starts the next at once")
      << 60 << QString() << "60@0 64@100 67@200 72@300 60@400 62@500" << true << "D G C | +M2 +m3 +P4";
  // After the full take, 74 changes nothing; the expected text is still the full row.
  QTest::newRow("a full row takes no other note") << 60 << QString() << "60@0 64@100 67@200 72@300 74@400"
                                                  << true << full;

  // 60 to 77 is 17 semitones, past the octave, so the note F is written but interval 0 stays ----.
  // The next step, 77 to 79, is +M2.
  QTest::newRow("over an octave up: the interval unanswered, the note named")
      << 60 << QString() << "60@0 77@300 79@600" << true << "F G -- | ---- +M2 ----";
  QTest::newRow("over an octave down") << 60 << QString() << "60@0 47@300" << true << "B -- -- | ---- ---- ----";
  // Exactly 12 semitones either way is still named, as P8.
  QTest::newRow("an octave up is named") << 60 << QString() << "60@0 72@300" << true << "C -- -- | +P8 ---- ----";
  QTest::newRow("an octave down is named") << 60 << QString() << "60@0 48@300" << true << "C -- -- | -P8 ---- ----";
  QTest::newRow("the same pitch again: no interval") << 60 << QString() << "60@0 64@100 64@200" << true
                                                     << "E E -- | +M3 ---- ----";
  // A new take whose first step is 20 semitones writes G# and clears the earlier +M3, leaving the
  // later columns as they were.
  QTest::newRow("over an octave in a new take clears the earlier interval")
      << 60 << full << "60@0 80@300" << true << "G# G C | ---- +m3 +P4";

  QTest::newRow("notes while the row sounds answer nothing")
      << 60 << QString() << "play@0 60@100 64@200 stop@1000" << true << "-- -- -- | ---- ---- ----";
  // The 60 sounded with the row starts nothing, so 64 after the stop is a take of its own: E in
  // column 1 with no interval.
  QTest::newRow("a note played with the row starts no take")
      << 60 << QString() << "play@0 60@100 stop@500 64@600" << true << "E -- -- | ---- ---- ----";
  QTest::newRow("a note held through the row is no take's")
      << 60 << QString() << "play@0 60@100 stop@500 -60@700 64@800" << true << "E -- -- | ---- ---- ----";
  // Starting the row cuts the take short, so 67 after the stop begins a new take in column 2 with
  // no step from E.
  QTest::newRow("the row sounding ends the take")
      << 60 << QString() << "60@0 64@100 play@200 stop@1200 67@1300" << true << "E G -- | +M3 ---- ----";
  // The first note is matched in any octave: 54 is F# and starts the take, giving 58 A# and 61 C#.
  QTest::newRow("a row starting on F#") << 66 << QString() << "54@0 58@300 61@600" << true
                                        << "A# C# -- | +M3 +m3 ----";
}

void TakeReaderTest::takes() {
  QFETCH(int, firstNote);
  QFETCH(QString, before);
  QFETCH(QString, played);
  QFETCH(bool, sharps);
  QFETCH(QString, after);

  constexpr int kIntervals = 3;
  AnswerRow row(kIntervals, before, sharps);
  TakeReader reader;
  // startRow must come before any event, with the same interval count as the answer row.
  reader.startRow(firstNote, kIntervals);
  // Each event is a name and a moment split at '@'. Every start is read with the column that
  // earlier starts have left unanswered, and its answers are applied before the next event.
  for (const QString& event : played.split(' ')) {
    const QStringList parts = event.split('@');
    const qint64 ms = parts[1].toLongLong();
    if (parts[0] == QLatin1String("play")) reader.setRowPlaying(true);
    else if (parts[0] == QLatin1String("stop")) reader.setRowPlaying(false);
    else if (parts[0].startsWith('-')) reader.noteEnded(parts[0].mid(1).toInt(), ms);
    else row.apply(reader.noteStarted(parts[0].toInt(), ms, row.firstUnanswered()));
  }
  QCOMPARE(row.text(), after);
}

void TakeReaderTest::answersNameTheirPopUpItems_data() {
  QTest::addColumn<TakeAnswer>("answer");
  QTest::addColumn<QString>("sharps");
  QTest::addColumn<QString>("flats");
  using Kind = TakeAnswer::Kind;
  // Each TakeAnswer is built from a kind, a column and a value. Naturals and intervals read the
  // same in sharps and flats, and the value 100 reads as ----.
  QTest::newRow("C") << TakeAnswer{Kind::Note, 1, 0} << "C" << "C";
  QTest::newRow("pitch class 6") << TakeAnswer{Kind::Note, 1, 6} << "F#" << "Gb";
  QTest::newRow("pitch class 8") << TakeAnswer{Kind::Note, 1, 8} << "G#" << "Ab";
  QTest::newRow("B") << TakeAnswer{Kind::Note, 1, 11} << "B" << "B";
  QTest::newRow("up an octave") << TakeAnswer{Kind::Interval, 0, 12} << "+P8" << "+P8";
  QTest::newRow("down a minor second") << TakeAnswer{Kind::Interval, 0, -1} << "-m2" << "-m2";
  QTest::newRow("unanswered") << TakeAnswer{Kind::Interval, 0, 100} << "----" << "----";
}

void TakeReaderTest::answersNameTheirPopUpItems() {
  QFETCH(TakeAnswer, answer);
  QFETCH(QString, sharps);
  QFETCH(QString, flats);
  QCOMPARE(answer.text(true), sharps);
  QCOMPARE(answer.text(false), flats);
}


// Builds a main that runs the tests without creating a Qt application object.
QTEST_APPLESS_MAIN(TakeReaderTest)
#include "test_take_reader.moc"
