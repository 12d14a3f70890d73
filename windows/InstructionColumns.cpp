#include "windows/InstructionColumns.h"

#include <QRect>

InstructionColumns::InstructionColumns(const QFont& font, int leaderEnd, int textWidth)
    : metrics_(font), leaderEnd_(leaderEnd), textWidth_(textWidth), lineHeight_(heightOf(QStringLiteral("X"))) {}

int InstructionColumns::heightOf(const QString& text) const {
  // Measured the way a label lays out its text, whose lines are whole pixels apart.
  return metrics_.boundingRect(QRect(0, 0, textWidth_, 1 << 20), Qt::TextWordWrap, text).height();
}

int InstructionColumns::linesOf(const QString& text) const {
  return qMax(1, (heightOf(text) + lineHeight_ / 2) / lineHeight_);
}

QString InstructionColumns::withLeader(const QString& name) const {
  if (name.isEmpty()) return name;
  QString line = name + QLatin1Char(' ');
  while (metrics_.horizontalAdvance(line + QStringLiteral(" .")) <= leaderEnd_) line += QStringLiteral(" .");
  return line;
}

void InstructionColumns::append(QString& column, const QString& text) {
  if (line_ > 0) column += QLatin1Char('\n');
  column += text;
}

void InstructionColumns::entry(const QString& name, const QString& explanation) {
  const int lines = linesOf(explanation);
  // A label drops the empty lines at the very end of its text, which is harmless: nothing follows them.
  append(names_, withLeader(name) + QString(lines - 1, QLatin1Char('\n')));
  append(explanations_, explanation);
  line_ += lines;
}

void InstructionColumns::gap(int lines) {
  for (int i = 0; i < lines; ++i) {
    append(names_, QString());
    append(explanations_, QString());
    ++line_;
  }
}

void InstructionColumns::moveTo(int line) {
  if (line > line_) gap(line - line_);
}
