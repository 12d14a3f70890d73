#include "engine/Scoring.h"

#include <QLocale>

#include <cmath>

namespace Scoring {

int roundHalfUp(double value) { return static_cast<int>(std::floor(value + 0.5)); }

QString formatSec(int seconds) {
  if (seconds < 60) return QString::number(seconds) + QStringLiteral(" sec.");
  const QString minutes = QString::number(seconds / 60.0, 'f', QLocale::FloatingPointShortest);
  return minutes.left(3) + QStringLiteral(" min.");
}

QString runningTimeText(int minutes) {
  if (minutes == 1) return QStringLiteral("Running for 1 minute");
  return QStringLiteral("Running for ") + QString::number(minutes) + QStringLiteral(" minutes");
}

}  // namespace Scoring
