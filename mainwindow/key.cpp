/*
 * Paints the key's whole hit area plain white.
 */
#include "mainwindow/key.h"

#include <QPainter>

void key::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
}
