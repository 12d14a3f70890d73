#pragma once

#include "controls/PressClaiming.h"
#include "resources/Picture.h"

#include <QColor>
#include <QWidget>

#include <functional>

class QPainter;

// A canvas that shows a backdrop picture over an optional fill colour, and hands its mouse events
// to callbacks. A press callback that returns false declines the press: it then goes on to the
// control that onPressBeneath names, or else to the widget that holds the canvas (event->ignore()).
// onPaint draws over the backdrop at every repaint.
class PictureCanvas : public PressClaiming<QWidget> {
  Q_OBJECT
 public:
  explicit PictureCanvas(QWidget* parent = nullptr);

  void setBackdrop(PictureRef picture);
  const PictureRef& backdrop() const { return backdrop_; }
  void setFillColor(QColor color);  // invalid colour: no fill

  std::function<bool(QPoint)> onMouseDown;
  std::function<void(QPoint)> onMouseDrag;
  std::function<void(QPoint)> onMouseUp;
  std::function<QWidget*(QPoint)> onPressBeneath;
  std::function<void(QPainter&)> onPaint;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool pressDown(QPoint p) override;
  void pressDrag(QPoint p) override;
  void pressUp(QPoint p) override;
  QWidget* pressTargetBeneath(QPoint p) override;

 private:
  PictureRef backdrop_;
  QColor fill_;
};
