#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QString>

// The two columns of an instructions page: control names on the left, each with a dotted leader,
// and one explanation per name on the right, starting on the same line. Both columns are plain text
// in the same font, so lines of the two labels match one for one; a name is followed by as many
// empty lines as its explanation wraps to. Pictures stand at fixed places on the page, so entries can
// be moved down to a given line to leave them room.
class InstructionColumns {
 public:
  InstructionColumns(const QFont& font, int leaderEnd, int textWidth);

  // A name and its explanation; '\n' in the explanation breaks the line where a picture needs room.
  void entry(const QString& name, const QString& explanation);
  // A line with nothing in either column.
  void gap(int lines = 1);
  // Empty lines until the next entry starts on line n (counted from 0); nothing if already there.
  void moveTo(int line);

  const QString& names() const { return names_; }
  const QString& explanations() const { return explanations_; }

 private:
  int heightOf(const QString& text) const;
  int linesOf(const QString& text) const;
  QString withLeader(const QString& name) const;
  void append(QString& column, const QString& text);

  QFontMetrics metrics_;
  int leaderEnd_;
  int textWidth_;
  int lineHeight_;
  int line_ = 0;
  QString names_;
  QString explanations_;
};
