#pragma once

#include <QListWidget>
#include <QStringList>

class QTimer;

// The list of the 128 General MIDI instruments. Rows are not selected the ordinary way: a press
// over the rows starts a drag in which a highlight picture follows the pointer from row to row
// (scrolling by one row per drag notification while the pointer is above or below the list; a
// pointer held still there keeps notifying at kAutoScrollMs), and the row highlighted at the
// release becomes the instrument, raised as instrumentChanged(row + 1).
//
// The highlighted row is the property "Highlight" of the window that holds the list (of the list
// itself while it stands alone), so the window and the list share one value.
//
// Every cell shows its slice of the main window's background strip, and so does the room under
// the last row; only the highlighted row shows the highlight bar. The list's own selection is
// never drawn, but changing it still raises instrumentChanged(selected row + 1).
//
// From the keyboard (Tab brings the focus, a click does not): the arrow, page, Home and End keys
// move the highlight, and the row they reach becomes the instrument at once.
class InstrumentList : public QListWidget {
  Q_OBJECT
 public:
  static constexpr int kRowHeight = 13;
  static constexpr int kScrollBarWidth = 16;
  // Qt's own item views repeat their drag auto-scroll at this period.
  static constexpr int kAutoScrollMs = 50;

  explicit InstrumentList(QWidget* parent = nullptr);

  // The row texts, in program order: two spaces and the instrument's name.
  static const QStringList& rowTexts();

  // The highlighted row, 0-based; the row chosen on release.
  int highlight() const;
  void setHighlight(int row);

  // The first visible row (the vertical scroll position), kept within its valid range.
  int scrollPosition() const;
  void setScrollPosition(int row);

 signals:
  void instrumentChanged(int program);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void dragTo(QPoint p);
  QPoint listPoint(const QMouseEvent* event) const;
  QObject* highlightOwner() const;

  bool dragging_ = false;
  QPoint lastDragPoint_;
  QTimer* autoScroll_ = nullptr;  // repeats the last drag notification while the pointer is still
};
