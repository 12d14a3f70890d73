// The note-naming styles: each style's names both ways, every typed form read back to its pitch
// class, the names that mean different notes in different styles, and the style a system
// language chooses.
#include "engine/NoteNaming.h"
#include "engine/Spelling.h"
#include "engine/Vocabulary.h"

#include <QtTest>

using Spelling::Progress;

Q_DECLARE_METATYPE(NamingStyle)
Q_DECLARE_METATYPE(Spelling::Progress)

class NoteNamingTest : public QObject {
  Q_OBJECT
 private slots:
  void namesOfEveryPitchClass_data();
  void namesOfEveryPitchClass();
  void everyShownNameReadsBackAsItsPitchClass_data();
  void everyShownNameReadsBackAsItsPitchClass();
  void typedForms_data();
  void typedForms();
  void everyOwnSpellingReadsInItsStyle_data();
  void everyOwnSpellingReadsInItsStyle();
  void namesWithOtherMeanings_data();
  void namesWithOtherMeanings();
  void englishMenusStayAsTheyWere();
  void styleKeysRoundTrip();
  void styleFromSystemLanguage_data();
  void styleFromSystemLanguage();
};

namespace {
const QString kSharp = QString(QChar(0x266F));
const QString kFlat = QString(QChar(0x266D));

void addStyleColumns() {
  QTest::addColumn<NamingStyle>("style");
  QTest::addColumn<bool>("sharps");
}

void addEveryStyleAndSpelling() {
  addStyleColumns();
  for (NamingStyle style : NoteNaming::kStyles)
    for (bool sharps : {false, true})
      QTest::addRow("%s, %s", qPrintable(NoteNaming::key(style)), sharps ? "sharps" : "flats") << style << sharps;
}
}  // namespace

void NoteNamingTest::namesOfEveryPitchClass_data() {
  addStyleColumns();
  QTest::addColumn<QString>("names");  // pitch classes 0 … 11, space-separated
  QTest::newRow("English, sharps") << NamingStyle::English << true << "C C# D D# E F F# G G# A A# B";
  QTest::newRow("English, flats") << NamingStyle::English << false << "C Db D Eb E F Gb G Ab A Bb B";
  QTest::newRow("German, sharps") << NamingStyle::German << true << "C Cis D Dis E F Fis G Gis A Ais H";
  QTest::newRow("German, flats") << NamingStyle::German << false << "C Des D Es E F Ges G As A B H";
  QTest::newRow("Dutch, sharps") << NamingStyle::Dutch << true << "C Cis D Dis E F Fis G Gis A Ais B";
  QTest::newRow("Dutch, flats") << NamingStyle::Dutch << false << "C Des D Es E F Ges G As A Bes B";
  QTest::newRow("fixed-do, sharps") << NamingStyle::FixedDo << true
                                    << QString("Do Do%1 Re Re%1 Mi Fa Fa%1 Sol Sol%1 La La%1 Si").arg(kSharp);
  QTest::newRow("fixed-do, flats") << NamingStyle::FixedDo << false
                                   << QString("Do Re%1 Re Mi%1 Mi Fa Sol%1 Sol La%1 La Si%1 Si").arg(kFlat);
}

void NoteNamingTest::namesOfEveryPitchClass() {
  QFETCH(NamingStyle, style);
  QFETCH(bool, sharps);
  QFETCH(QString, names);
  QStringList shown;
  for (int pitch = 0; pitch < 12; ++pitch) shown << NoteNaming::name(pitch, style, sharps);
  QCOMPARE(shown.join(' '), names);
  // A pitch class out of 0 … 11 is taken modulo 12, as a MIDI note's is.
  QCOMPARE(NoteNaming::name(61, style, sharps), shown.at(1));
  QCOMPARE(NoteNaming::name(-1, style, sharps), shown.at(11));
}

void NoteNamingTest::everyShownNameReadsBackAsItsPitchClass_data() { addEveryStyleAndSpelling(); }

void NoteNamingTest::everyShownNameReadsBackAsItsPitchClass() {
  QFETCH(NamingStyle, style);
  QFETCH(bool, sharps);
  const QStringList menu = NoteNaming::menuNames(style, sharps);
  QCOMPARE(menu.size(), Vocabulary::kNoteMenuSize);
  QCOMPARE(menu.first(), QStringLiteral("--"));
  QCOMPARE(Spelling::readNote(menu.first(), style).value, Spelling::kNoNote);
  for (int pitch = 0; pitch < 12; ++pitch) {
    const QString name = NoteNaming::name(pitch, style, sharps);
    QCOMPARE(menu.at(Vocabulary::noteMenuIndex(pitch)), name);
    for (const QString& typed : {name, name.toLower(), name.toUpper()}) {
      const Spelling::Reading reading = Spelling::readNote(typed, style);
      QVERIFY2(reading.names(), qPrintable(typed));
      QCOMPARE(reading.value, pitch);
    }
  }
}

void NoteNamingTest::typedForms_data() {
  QTest::addColumn<NamingStyle>("style");
  QTest::addColumn<QString>("text");
  QTest::addColumn<Progress>("progress");
  QTest::addColumn<int>("pitch");
  const NamingStyle de = NamingStyle::German, nl = NamingStyle::Dutch, doStyle = NamingStyle::FixedDo,
                    en = NamingStyle::English;
  // German: -is and -es, the contracted flats, H and B.
  QTest::newRow("de Fis") << de << "Fis" << Progress::Complete << 6;
  QTest::newRow("de fis") << de << "fis" << Progress::Complete << 6;
  QTest::newRow("de Es") << de << "Es" << Progress::Complete << 3;
  QTest::newRow("de As") << de << "As" << Progress::Complete << 8;
  QTest::newRow("de H may go on to His") << de << "H" << Progress::Open << 11;
  QTest::newRow("de His") << de << "His" << Progress::Complete << 0;
  QTest::newRow("de B is B flat") << de << "B" << Progress::Complete << 10;
  QTest::newRow("de b is B flat") << de << "b" << Progress::Complete << 10;
  QTest::newRow("de Eis") << de << "Eis" << Progress::Complete << 5;
  QTest::newRow("de Fes") << de << "Fes" << Progress::Complete << 4;
  QTest::newRow("de Ces") << de << "Ces" << Progress::Complete << 11;
  QTest::newRow("de Ges") << de << "Ges" << Progress::Complete << 6;
  QTest::newRow("de E may go on") << de << "E" << Progress::Open << 4;
  QTest::newRow("de Ci is half of Cis") << de << "Ci" << Progress::Partial << 0;
  QTest::newRow("de English sharp") << de << "F#" << Progress::Complete << 6;
  QTest::newRow("de English flat") << de << "Eb" << Progress::Complete << 3;
  QTest::newRow("de English flat sign") << de << "A" + kFlat << Progress::Complete << 8;
  QTest::newRow("de no English B spelling: Bb") << de << "Bb" << Progress::Nothing << 0;
  QTest::newRow("de no English B spelling: B#") << de << "B#" << Progress::Nothing << 0;
  QTest::newRow("de no Dutch Bes") << de << "Bes" << Progress::Nothing << 0;
  QTest::newRow("de no note") << de << "--" << Progress::Complete << Spelling::kNoNote;
  // Dutch: B is B, Bes its flat, the long flats of E and A too.
  QTest::newRow("nl B may go on to Bes") << nl << "B" << Progress::Open << 11;
  QTest::newRow("nl Bes") << nl << "Bes" << Progress::Complete << 10;
  QTest::newRow("nl Bis") << nl << "Bis" << Progress::Complete << 0;
  QTest::newRow("nl Es") << nl << "Es" << Progress::Complete << 3;
  QTest::newRow("nl Ees") << nl << "Ees" << Progress::Complete << 3;
  QTest::newRow("nl As") << nl << "As" << Progress::Complete << 8;
  QTest::newRow("nl Aes") << nl << "aes" << Progress::Complete << 8;
  QTest::newRow("nl Cis") << nl << "Cis" << Progress::Complete << 1;
  QTest::newRow("nl English Bb") << nl << "Bb" << Progress::Complete << 10;
  QTest::newRow("nl English C#") << nl << "C#" << Progress::Complete << 1;
  QTest::newRow("nl no German H") << nl << "H" << Progress::Nothing << 0;
  // Fixed-do: the syllables in any case, signs as ASCII or symbols, Re with its accent.
  QTest::newRow("do Do") << doStyle << "Do" << Progress::Open << 0;
  QTest::newRow("do re") << doStyle << "re" << Progress::Open << 2;
  QTest::newRow("do Sol#") << doStyle << "Sol#" << Progress::Complete << 8;
  QTest::newRow("do Sol sharp sign") << doStyle << "Sol" + kSharp << Progress::Complete << 8;
  QTest::newRow("do Sib") << doStyle << "Sib" << Progress::Complete << 10;
  QTest::newRow("do SIB") << doStyle << "SIB" << Progress::Complete << 10;
  QTest::newRow("do Mi#") << doStyle << "Mi#" << Progress::Complete << 5;
  QTest::newRow("do Dob") << doStyle << "Dob" << Progress::Complete << 11;
  QTest::newRow("do La flat sign") << doStyle << "La" + kFlat << Progress::Complete << 8;
  QTest::newRow("do accented Re") << doStyle << QString::fromUtf8("Ré") << Progress::Open << 2;
  QTest::newRow("do accented Reb") << doStyle << QString::fromUtf8("Réb") << Progress::Complete << 1;
  QTest::newRow("do S is half of Sol and Si") << doStyle << "S" << Progress::Partial << 0;
  QTest::newRow("do So is half of Sol") << doStyle << "so" << Progress::Partial << 0;
  QTest::newRow("do English D may go on to Do") << doStyle << "D" << Progress::Open << 2;
  QTest::newRow("do English B") << doStyle << "B" << Progress::Open << 11;
  QTest::newRow("do English F#") << doStyle << "F#" << Progress::Complete << 6;
  QTest::newRow("do Sol and more") << doStyle << "Sola" << Progress::Nothing << 0;
  // English reads no other style's names.
  QTest::newRow("en no Fis") << en << "Fis" << Progress::Nothing << 0;
  QTest::newRow("en no H") << en << "H" << Progress::Nothing << 0;
  QTest::newRow("en no Sol") << en << "Sol" << Progress::Nothing << 0;
  QTest::newRow("en Do is D and more") << en << "Do" << Progress::Nothing << 0;
}

void NoteNamingTest::typedForms() {
  QFETCH(NamingStyle, style);
  QFETCH(QString, text);
  QFETCH(Progress, progress);
  QFETCH(int, pitch);
  const Spelling::Reading reading = Spelling::readNote(text, style);
  QCOMPARE(reading.progress, progress);
  if (reading.names()) QCOMPARE(reading.value, pitch);
}

void NoteNamingTest::everyOwnSpellingReadsInItsStyle_data() {
  addStyleColumns();
  for (NamingStyle style : NoteNaming::kStyles) QTest::addRow("%s", qPrintable(NoteNaming::key(style))) << style << false;
}

void NoteNamingTest::everyOwnSpellingReadsInItsStyle() {
  QFETCH(NamingStyle, style);
  for (const NoteNaming::Spelled& spelled : NoteNaming::ownSpellings(style)) {
    const Spelling::Reading reading = Spelling::readNote(spelled.text, style);
    QVERIFY2(reading.names(), qPrintable(spelled.text));
    QCOMPARE(reading.value, spelled.pitchClass);
  }
}

void NoteNamingTest::namesWithOtherMeanings_data() {
  QTest::addColumn<NamingStyle>("style");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("taken");
  QTest::addColumn<QString>("others");  // "style=pitch" for each style that reads it otherwise
  QTest::newRow("B in German") << NamingStyle::German << "B" << 10 << "english=11 dutch=11";
  QTest::newRow("B in English") << NamingStyle::English << "B" << 11 << "german=10";
  QTest::newRow("B in Dutch") << NamingStyle::Dutch << "b" << 11 << "german=10";
  QTest::newRow("B in fixed-do, read as English") << NamingStyle::FixedDo << "B" << 11 << "german=10";
  QTest::newRow("Es means one note") << NamingStyle::German << "Es" << 3 << "";
  QTest::newRow("H means one note") << NamingStyle::German << "H" << 11 << "";
  QTest::newRow("Bb means one note") << NamingStyle::English << "Bb" << 10 << "";
  QTest::newRow("Sib means one note") << NamingStyle::FixedDo << "Sib" << 10 << "";
}

void NoteNamingTest::namesWithOtherMeanings() {
  QFETCH(NamingStyle, style);
  QFETCH(QString, text);
  QFETCH(int, taken);
  QFETCH(QString, others);
  QCOMPARE(Spelling::readNote(text, style).value, taken);
  QStringList found;
  for (const Spelling::OtherMeaning& other : Spelling::otherMeanings(text, style))
    found << NoteNaming::key(other.style) + '=' + QString::number(other.pitchClass);
  QCOMPARE(found.join(' '), others);
}

void NoteNamingTest::englishMenusStayAsTheyWere() {
  // The pop-ups, the CSV and the history keep these exact English items.
  QCOMPARE(Vocabulary::noteNamesFlat().join(' '), QStringLiteral("-- Ab G Gb F E Eb D Db C B Bb A"));
  QCOMPARE(Vocabulary::noteNamesSharp().join(' '), QStringLiteral("-- G# G F# F E D# D C# C B A# A"));
}

void NoteNamingTest::styleKeysRoundTrip() {
  for (NamingStyle style : NoteNaming::kStyles) QCOMPARE(NoteNaming::fromKey(NoteNaming::key(style)), style);
  QVERIFY(!NoteNaming::fromKey(QStringLiteral("German")).has_value());
  QVERIFY(!NoteNaming::fromKey(QString()).has_value());
}

void NoteNamingTest::styleFromSystemLanguage_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<NamingStyle>("style");
  QTest::newRow("de_DE") << "de_DE" << NamingStyle::German;
  QTest::newRow("de_AT") << "de_AT" << NamingStyle::German;
  QTest::newRow("de_CH") << "de_CH" << NamingStyle::German;
  QTest::newRow("fr_FR") << "fr_FR" << NamingStyle::FixedDo;
  QTest::newRow("fr_CA") << "fr_CA" << NamingStyle::FixedDo;
  QTest::newRow("it_IT") << "it_IT" << NamingStyle::FixedDo;
  QTest::newRow("es_ES") << "es_ES" << NamingStyle::FixedDo;
  QTest::newRow("es_MX") << "es_MX" << NamingStyle::FixedDo;
  QTest::newRow("pt_BR") << "pt_BR" << NamingStyle::FixedDo;
  QTest::newRow("pt_PT") << "pt_PT" << NamingStyle::FixedDo;
  QTest::newRow("nl_NL stays English") << "nl_NL" << NamingStyle::English;
  QTest::newRow("en_US") << "en_US" << NamingStyle::English;
  QTest::newRow("ru_RU") << "ru_RU" << NamingStyle::English;
  QTest::newRow("C") << "C" << NamingStyle::English;
}

void NoteNamingTest::styleFromSystemLanguage() {
  QFETCH(QString, locale);
  QFETCH(NamingStyle, style);
  QCOMPARE(NoteNaming::defaultFor(QLocale(locale)), style);
}

QTEST_APPLESS_MAIN(NoteNamingTest)
#include "test_note_naming.moc"
