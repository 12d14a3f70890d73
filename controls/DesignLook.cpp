#include "controls/DesignLook.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

void applyDesignLook() {
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QPalette palette = QApplication::palette();
  const QColor dimmed(0x86, 0x88, 0x8A);
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    palette.setColor(QPalette::Disabled, role, dimmed);
  QApplication::setPalette(palette);
}
