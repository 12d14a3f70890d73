#include "mainwindow/key.h"

#include "mainwindow/Window1.h"

#include <QPainter>

key::key(Window1* window, QWidget* parent, int index) : PressClaiming<QWidget>(parent), window_(window), index_(index) {}

void key::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
}

bool key::pressDown(QPoint) { return window_->key_MouseDown(index_); }

void key::pressUp(QPoint) { window_->key_MouseUp(index_); }
