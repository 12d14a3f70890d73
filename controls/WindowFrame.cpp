#include "controls/WindowFrame.h"

#include <QWidget>

void removeCollapseBox(QWidget* window) {
  const Qt::WindowFlags kind = window->windowFlags() & Qt::WindowType_Mask;
  window->setWindowFlags(kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint);
}
