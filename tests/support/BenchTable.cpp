/*
 * Appends one "what|figure" line per call to the file named in the environment, opening it anew
 * each time so rows from separate benchmark runs accumulate; spread() formats three timings with
 * two decimals, e.g. "1.50 / 3.20 / 7.00 ms".
 */
#include "BenchTable.h"

#include <QFile>

namespace BenchTable {

void row(const QString& what, const QString& figure) {
  const QString path = qEnvironmentVariable("VANTELO_BENCH_TABLE");
  if (path.isEmpty()) return;
  QFile table(path);
  if (!table.open(QIODevice::Append | QIODevice::Text)) return;
  table.write((what + QLatin1Char('|') + figure + QLatin1Char('\n')).toUtf8());
}

QString spread(double median, double p99, double worst) {
  return QStringLiteral("%1 / %2 / %3 ms")
      .arg(median, 0, 'f', 2)
      .arg(p99, 0, 'f', 2)
      .arg(worst, 0, 'f', 2);
}

}  // namespace BenchTable
