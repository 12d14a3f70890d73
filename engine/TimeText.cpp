#include "engine/TimeText.h"

#include "engine/Scoring.h"

#include <algorithm>

namespace TimeText {

QString rounded(double seconds) {
  seconds = std::max(seconds, 0.0);
  // Each unit is chosen by the value rounded in it, so that 59.6 s is "1.0 min.", not "60 sec.".
  if (Scoring::roundHalfUp(seconds) < 60) return QString::number(Scoring::roundHalfUp(seconds)) + QStringLiteral(" sec.");
  const int tenths = Scoring::roundHalfUp(seconds / 6);
  if (tenths < 100)
    return QStringLiteral("%1.%2 min.").arg(tenths / 10).arg(tenths % 10);
  return QString::number(Scoring::roundHalfUp(seconds / 60)) + QStringLiteral(" min.");
}

}  // namespace TimeText
