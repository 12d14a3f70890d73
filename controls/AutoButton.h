#pragma once

#include "controls/PressClaiming.h"
#include "resources/Picture.h"

#include <QWidget>

class QEnterEvent;
class QKeyEvent;
class QPaintEvent;

// A push button drawn entirely from pictures. Its face is its backdrop, swapped between the normal
// look (enabledIcon), the lit look (pressedIcon, shown while hovered and pressed) and a faded look
// for a disabled button (disabledIcon), which the button computes itself. The look shown is always
// told by picture identity, never by pixels.
//
// The owner gives the button its backdrop before calling open(), and sets temp (the source of the
// lit look) in its handler of opened().
class AutoButton : public PressClaiming<QWidget> {
  Q_OBJECT
 public:
  explicit AutoButton(QWidget* parent = nullptr);

  void setBackdrop(PictureRef picture);
  const PictureRef& backdrop() const { return backdrop_; }

  // Raises opened(), then makes the three looks from the backdrop and temp. A button that is
  // disabled at this moment shows the faded look from then on.
  void open();

  // The faded look: source drawn unscaled at (0, 0) into a picture of the button's size, its
  // white parts fully transparent and everything else at 130/255 opacity. Marks source itself
  // transparent. An empty source gives an empty picture.
  PictureRef makeDisabledIcon(const PictureRef& source) const;
  // The lit look: source drawn unscaled at (0, 0) over white into a picture of the button's size,
  // marked transparent. An empty source gives an empty picture.
  PictureRef makePressedIcon(const PictureRef& source) const;

  PictureRef enabledIcon;
  PictureRef pressedIcon;
  PictureRef disabledIcon;
  bool toggleOn = false;     // flipped in toggle mode and set by dragging; not read by the button
  int ButtonType = 0;        // kept for the owner, not interpreted
  bool Toggle = false;       // toggle mode
  bool dragOutside = false;  // true while a press is dragged off the button
  PictureRef temp;

 signals:
  void opened();
  void action();
  void mouseDown();
  void mouseUp();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  bool pressDown(QPoint p) override;
  void pressDrag(QPoint p) override;
  void pressUp(QPoint p) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void showLook(const PictureRef& look);  // no-op until looks exist
  bool normalShown() const { return backdrop_ == enabledIcon; }
  bool litShown() const { return backdrop_ == pressedIcon; }
  void makeLitLookIfMissing();
  bool outsideX(int x) const { return x < 0 || x > width(); }
  bool outsideY(int y) const { return y < 0 || y > height(); }

  PictureRef backdrop_;
};
