#include "controls/DesignFont.h"

#include <QFontDatabase>
#include <QGuiApplication>

namespace {
// The designed families are narrow Mac faces; where they are missing, a condensed face keeps the
// texts inside their fixed boxes better than a wide default would.
QString fallbackFamily(const QString& family) {
  const bool serif = family.startsWith(QLatin1String("Times"));
  const QStringList candidates = serif ? QStringList{"DejaVu Serif Condensed", "Liberation Serif"}
                                       : QStringList{"DejaVu Sans Condensed", "Liberation Sans"};
  for (const QString& candidate : candidates)
    if (QFontDatabase::hasFamily(candidate)) return candidate;
  return QGuiApplication::font().family();
}
}  // namespace

QFont designFont(const QString& family, int size, bool bold) {
  QFont font = QGuiApplication::font();
  font.setFamily(QFontDatabase::hasFamily(family) ? family : fallbackFamily(family));
  font.setPixelSize(size);
  font.setBold(bold);
  return font;
}
