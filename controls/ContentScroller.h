#pragma once

#include <QScrollArea>

// The scroll area a window's designed content stands in once the screen is too small for the whole
// window. It has no frame and takes no focus; keys go on to the window as they did before; and a
// control that takes the focus (Tab, a click, a shortcut) is scrolled into view, so that the keyboard
// reaches every control. (QScrollArea::ensureWidgetVisible would show a list's current row alone, or
// the middle of a control larger than the view.)
class ContentScroller : public QScrollArea {
  Q_OBJECT
 public:
  // Takes content into the scroll area; the caller puts the area where the content was. A window
  // whose user may resize it gives the size it had before it was cut.
  ContentScroller(QWidget* content, QWidget* parent, QSize windowSizeBefore = {});

  QSize windowSizeBefore() const { return windowSizeBefore_; }

  // Scrolls the control into view: all of it, or, larger than the view, its top-left part.
  void showControl(const QWidget* control);

  // The content's own size: a window laid out around the area asks for room for all of it.
  QSize sizeHint() const override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QSize windowSizeBefore_;
};
