#include "mainwindow/key.h"

#include <QPainter>

key::key(QWidget* parent, int index) : QWidget(parent), index_(index) {}

void key::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
}
