#include "mainwindow/StaticTextnums.h"

#include "controls/DesignFont.h"

#include <QEvent>
#include <QFontMetricsF>

#include <algorithm>

namespace {
// Tighter than this the letters run together; such a text is left to be clipped.
constexpr double kTightestSpacing = -0.6;
}  // namespace

StaticTextnums::StaticTextnums(QWidget* parent, int index, const QString& text)
    : QLabel(text, parent), index_(index) {
  setFont(designFont(QStringLiteral("Optima"), 12));
}

void StaticTextnums::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) fitText();
}

void StaticTextnums::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  fitText();
}

void StaticTextnums::fitText() {
  if (fitting_) return;  // setting the font below raises a font change of its own
  QFont natural = font();
  natural.setLetterSpacing(QFont::AbsoluteSpacing, 0);
  const QFontMetricsF metrics(natural);
  double spacing = 0;
  for (const QString& line : text().split(QLatin1Char('\n'))) {
    const double overflow = metrics.horizontalAdvance(line) - contentsRect().width();
    if (overflow > 0 && line.size() > 1) spacing = std::min(spacing, -overflow / (line.size() - 1));
  }
  natural.setLetterSpacing(QFont::AbsoluteSpacing, std::max(spacing, kTightestSpacing));
  fitting_ = true;
  setFont(natural);
  fitting_ = false;
}
