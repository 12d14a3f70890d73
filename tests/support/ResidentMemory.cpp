#include "ResidentMemory.h"

#include <QByteArray>
#include <QFile>

namespace ResidentMemory {

double mib() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmRSS:")) return line.simplified().split(' ').value(1).toDouble() / 1024.0;
  return -1;
}

}  // namespace ResidentMemory
