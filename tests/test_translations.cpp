// The application's texts in the learner's language: the embedded translations, the one chosen
// for a system language (English, the source, when there is none), and the menus that speak it.
#include "app/Translations.h"

#include <QtTest>

class TranslationsTest : public QObject {
  Q_OBJECT
 private slots:
  void everyLanguageIsEmbedded();
  void languageFromLocale_data();
  void languageFromLocale();
  void englishStaysAfterAnotherLanguage();
};

void TranslationsTest::everyLanguageIsEmbedded() {
  QCOMPARE(Translations::available(), QStringList({"de", "es", "fr", "it"}));
}

void TranslationsTest::languageFromLocale_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("language");  // empty: English stays
  QTest::addColumn<QString>("help");      // the Help menu's title
  QTest::addColumn<QString>("quit");
  QTest::newRow("de_DE") << "de_DE" << "de" << "&Hilfe" << "Beenden";
  QTest::newRow("de_AT takes German") << "de_AT" << "de" << "&Hilfe" << "Beenden";
  QTest::newRow("fr_FR") << "fr_FR" << "fr" << "&Aide" << "Quitter";
  QTest::newRow("fr_CA takes French") << "fr_CA" << "fr" << "&Aide" << "Quitter";
  QTest::newRow("es_ES") << "es_ES" << "es" << "A&yuda" << "Salir";
  QTest::newRow("es_MX takes Spanish") << "es_MX" << "es" << "A&yuda" << "Salir";
  QTest::newRow("it_IT") << "it_IT" << "it" << "&Aiuto" << "Esci";
  QTest::newRow("en_US is the source") << "en_US" << "" << "&Help" << "Quit";
  QTest::newRow("nl_NL has none yet") << "nl_NL" << "" << "&Help" << "Quit";
  QTest::newRow("ja_JP has none") << "ja_JP" << "" << "&Help" << "Quit";
  QTest::newRow("C") << "C" << "" << "&Help" << "Quit";
}

void TranslationsTest::languageFromLocale() {
  QFETCH(QString, locale);
  QFETCH(QString, language);
  QFETCH(QString, help);
  QFETCH(QString, quit);
  QCOMPARE(Translations::install(*QCoreApplication::instance(), QLocale(locale)), language);
  QCOMPARE(QCoreApplication::translate("Menu", "&Help"), help);
  QCOMPARE(QCoreApplication::translate("Menu", "Quit"), quit);
}

void TranslationsTest::englishStaysAfterAnotherLanguage() {
  // A language chosen after another replaces it, English included.
  QCOMPARE(Translations::install(*QCoreApplication::instance(), QLocale("it_IT")), QStringLiteral("it"));
  QCOMPARE(Translations::install(*QCoreApplication::instance(), QLocale("en_GB")), QString());
  QCOMPARE(QCoreApplication::translate("Menu", "&Progress"), QStringLiteral("&Progress"));
}

QTEST_MAIN(TranslationsTest)
#include "test_translations.moc"
