#pragma once

#include <QWidget>

#include <functional>

class QPainter;

// One of the statistics window's four graphs. It knows its index and hands its painting and its
// mouse movements to the window's handlers; the pixels it leaves unpainted show the window's backdrop.
class GraphCanvas : public QWidget {
  Q_OBJECT
 public:
  GraphCanvas(int index, QWidget* parent);

  std::function<void(int index, QPainter&)> onPaint;
  std::function<void(int index, int x, int y)> onMouseMove;
  std::function<void(int index)> onMouseExit;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  int index_;
};
