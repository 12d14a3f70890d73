#pragma once

#include <QColor>
#include <QWidget>

// The drawn shapes of the layouts: rounded rectangles, ovals and lines. They take no input,
// so presses fall through to what lies beneath.
class ShapeWidget : public QWidget {
  Q_OBJECT
 public:
  enum class Kind { RoundRect, Oval, Line };
  ShapeWidget(Kind kind, QWidget* parent = nullptr);

  void setFill(QColor color);
  void setBorder(QColor color, int width);
  void setCornerSize(int width, int height);
  QColor fill() const { return fill_; }

  // A line from (x1, y1) to (x2, y2) in the parent's coordinates; sets the widget's geometry.
  void setLine(QPoint from, QPoint to);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Kind kind_;
  QColor fill_;
  QColor border_;
  int borderWidth_ = 0;
  int cornerWidth_ = 0;
  int cornerHeight_ = 0;
  QPoint from_;
  QPoint to_;
};
