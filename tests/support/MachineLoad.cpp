/*
 * Reads the aggregate cpu line of /proc/stat at construction and again in describe(), and reports
 * the busy share of the difference together with the first /proc/loadavg figure.
 */
#include "MachineLoad.h"

#include <QFile>
#include <QList>

MachineLoad::MachineLoad() : start_(now()) {}

MachineLoad::Times MachineLoad::now() {
  QFile stat(QStringLiteral("/proc/stat"));
  Times times;
  // An unreadable file gives zero times, which describe() reports as 0 % busy.
  if (!stat.open(QIODevice::ReadOnly)) return times;
  // cpu  user nice system idle iowait irq softirq steal ...
  const QList<QByteArray> fields = stat.readLine().simplified().split(' ');
  // Fields 1 to 8 run from user to steal; idle (4) and iowait (5) count only toward the total.
  for (int i = 1; i < fields.size() && i <= 8; ++i) {
    const std::int64_t value = fields[i].toLongLong();
    times.total += value;
    if (i != 4 && i != 5) times.busy += value;
  }
  return times;
}

QString MachineLoad::describe() const {
  const Times end = now();
  // Example: busy up 520 of a total up 1000 gives 52 %; a total that did not grow gives 0.
  const double share = end.total > start_.total ? 100.0 * double(end.busy - start_.busy) / double(end.total - start_.total) : 0.0;
  QFile loadavg(QStringLiteral("/proc/loadavg"));
  const QByteArray load = loadavg.open(QIODevice::ReadOnly) ? loadavg.readAll().split(' ').value(0) : QByteArray("?");
  return QStringLiteral("machine %1 % busy, load %2").arg(share, 0, 'f', 0).arg(QString::fromLatin1(load));
}
