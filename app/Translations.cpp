#include "app/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QTranslator>

namespace {
const QString kFolder = QStringLiteral(":/i18n");
const QString kPrefix = QStringLiteral("vantelo_");
QPointer<QTranslator> installed;  // the one installed last, replaced by the next
}  // namespace

QString Translations::install(QCoreApplication& application, const QLocale& locale) {
  if (installed) {
    QCoreApplication::removeTranslator(installed);
    delete installed;
  }
  auto* translator = new QTranslator(&application);
  // QTranslator walks the locale's UI languages, each from the most to the least specific name.
  if (!translator->load(locale, QStringLiteral("vantelo"), QStringLiteral("_"), kFolder) || translator->isEmpty()) {
    delete translator;
    return {};
  }
  QCoreApplication::installTranslator(translator);
  installed = translator;
  return translator->language();
}

QStringList Translations::available() {
  QStringList languages;
  for (const QFileInfo& file : QDir(kFolder).entryInfoList({kPrefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name))
    languages << file.completeBaseName().mid(kPrefix.size());
  return languages;
}
