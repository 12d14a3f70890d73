#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

// The application's own texts in the learner's language. The translations are built from
// translations/vantelo_<language>.ts and embedded under :/i18n; English is the source text, so
// an English system, or a language without a translation, loads nothing.
class Translations {
 public:
  // Installs on the application the translation that best fits the locale's languages (de_AT
  // takes German) in place of the one installed before; returns the language loaded ("de"), or
  // nothing when English stays.
  static QString install(QCoreApplication& application, const QLocale& locale = QLocale::system());

  // The languages embedded, as "de", "es", "fr", "it".
  static QStringList available();
};
