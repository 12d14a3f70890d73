#include "mainwindow/StaticTextnums.h"

#include "controls/DesignFont.h"

StaticTextnums::StaticTextnums(QWidget* parent, int index, const QString& text)
    : QLabel(text, parent), index_(index) {
  setFont(designFont(QStringLiteral("Optima"), 12));
}
