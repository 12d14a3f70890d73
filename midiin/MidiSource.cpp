/*
 * Labels sources for lists and strips ALSA's trailing client and port numbers from their names.
 */
#include "midiin/MidiSource.h"

#include <QRegularExpression>

QString MidiSource::label() const {
  return (system == System::Alsa ? QStringLiteral("ALSA: ") : QStringLiteral("JACK: ")) + name;
}

QString MidiSource::stableName(System system, const QString& portName) {
  if (system != System::Alsa) return portName;
  // Only a final space and "N:N" is removed; other names come back unchanged.
  static const QRegularExpression numbers(QStringLiteral(" \\d+:\\d+$"));
  return QString(portName).remove(numbers);
}
