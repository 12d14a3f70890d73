#include "controls/InstrumentList.h"

#include "controls/DesignFont.h"
#include "controls/FocusFrame.h"
#include "platform/Midi.h"
#include "resources/Pictures.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTimer>

#include <algorithm>

namespace {

// The cell backgrounds are a strip of the main window's background picture, 17 rows long, that
// repeats down the list and scrolls with the rows.
constexpr int kStripLeft = 481;
constexpr int kStripTop = 250;
constexpr int kStripRows = 17;
constexpr int kCellWidth = 154;

// Gives the list's scroll bar the designed width whatever the platform style says.
class ScrollBarWidthStyle : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    if (metric == PM_ScrollBarExtent) return InstrumentList::kScrollBarWidth;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

// The strip's slice behind row `row`, drawn into cell.
void drawStripSlice(QPainter* painter, const QRect& cell, int row) {
  const PictureRef background = Pictures::NewBackground6();
  if (!background || background->image().isNull()) return;
  const QRect slice(kStripLeft, kStripTop + InstrumentList::kRowHeight * (row % kStripRows), kCellWidth,
                    InstrumentList::kRowHeight);
  background->drawPart(*painter, QRect(cell.topLeft(), slice.size()), slice);
}

// Draws every cell itself: background slice, the highlight bar on the highlighted row, black text.
// No selection, focus or hover colour is ever drawn.
class InstrumentCellDelegate : public QStyledItemDelegate {
 public:
  explicit InstrumentCellDelegate(InstrumentList* list) : QStyledItemDelegate(list), list_(list) {}

  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
    return QSize(kCellWidth, InstrumentList::kRowHeight);
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const int row = index.row();
    const QRect cell(option.rect.topLeft(), QSize(option.rect.width(), InstrumentList::kRowHeight));
    painter->save();
    painter->setClipRect(cell);
    drawStripSlice(painter, cell, row);
    if (row == list_->highlight()) {
      if (const PictureRef bar = Pictures::Highlightpic(); bar && !bar->image().isNull())
        bar->drawScaled(*painter, cell);
    }
    painter->setPen(Qt::black);
    painter->setFont(option.font);
    painter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      index.data(Qt::DisplayRole).toString());
    painter->restore();
  }

 private:
  InstrumentList* list_;
};

}  // namespace

const QStringList& InstrumentList::rowTexts() {
  static const QStringList texts = [] {
    QStringList list;
    for (const char* name : Midi::kProgramNames) list << QStringLiteral("  ") + QString::fromLatin1(name);
    return list;
  }();
  return texts;
}

InstrumentList::InstrumentList(QWidget* parent) : QListWidget(parent) {
  setFont(designFont(QStringLiteral("Geneva"), 10));
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  auto* barStyle = new ScrollBarWidthStyle;
  barStyle->setParent(this);
  verticalScrollBar()->setStyle(barStyle);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setUniformItemSizes(true);
  setSpacing(0);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setDragEnabled(false);
  setAutoScroll(false);
  // The main window's keys (space, "n") must keep working after a click in the list: only Tab
  // brings the focus here.
  setFocusPolicy(Qt::TabFocus);
  setItemDelegate(new InstrumentCellDelegate(this));
  addItems(rowTexts());

  connect(this, &QListWidget::itemSelectionChanged, this, [this] {
    const QList<QListWidgetItem*> selected = selectedItems();
    if (!selected.isEmpty()) emit instrumentChanged(row(selected.first()) + 1);
  });

  autoScroll_ = new QTimer(this);
  autoScroll_->setInterval(kAutoScrollMs);
  connect(autoScroll_, &QTimer::timeout, this, [this] { dragTo(lastDragPoint_); });
}

QObject* InstrumentList::highlightOwner() const { return window(); }

int InstrumentList::highlight() const { return highlightOwner()->property("Highlight").toInt(); }

void InstrumentList::setHighlight(int row) {
  highlightOwner()->setProperty("Highlight", row);
  viewport()->update();
}

int InstrumentList::scrollPosition() const { return verticalScrollBar()->value(); }

void InstrumentList::setScrollPosition(int row) { verticalScrollBar()->setValue(row); }

QPoint InstrumentList::listPoint(const QMouseEvent* event) const {
  const QPointF p = event->position() + QPointF(viewport()->pos());
  return QPoint(static_cast<int>(p.x()), static_cast<int>(p.y()));  // truncates toward zero
}

void InstrumentList::mousePressEvent(QMouseEvent* event) {
  if (listPoint(event).x() < width() - kScrollBarWidth) {
    // Over the rows: the press is ours, so the list does not select the row.
    dragging_ = true;
    event->accept();
    return;
  }
  QListWidget::mousePressEvent(event);
}

void InstrumentList::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

// Moves never reach the list's own handling, which would select rows under a held button.
void InstrumentList::mouseMoveEvent(QMouseEvent* event) {
  if (!dragging_) return;
  lastDragPoint_ = listPoint(event);
  dragTo(lastDragPoint_);
  // Held still above or below the list, the pointer goes on scrolling it; each move restarts the
  // repeat, so moving and holding scroll alike.
  const QPoint p = lastDragPoint_;
  if (p.x() > 0 && p.x() < width() && (p.y() < 0 || p.y() > height()))
    autoScroll_->start();
  else
    autoScroll_->stop();
}

void InstrumentList::mouseReleaseEvent(QMouseEvent* event) {
  if (!dragging_) {
    QListWidget::mouseReleaseEvent(event);
    return;
  }
  dragging_ = false;
  autoScroll_->stop();
  emit instrumentChanged(highlight() + 1);
}

void InstrumentList::hideEvent(QHideEvent* event) {
  autoScroll_->stop();
  QListWidget::hideEvent(event);
}

void InstrumentList::paintEvent(QPaintEvent* event) {
  // Scrolled to the end, the rows leave a gap at the bottom: the strip goes on there as if more
  // rows followed, so the list's own base colour never shows.
  const QRect last = visualItemRect(item(count() - 1));
  if (last.isValid() && last.bottom() + 1 < viewport()->height()) {
    QPainter painter(viewport());
    for (int row = count(), top = last.bottom() + 1; top < viewport()->height(); ++row, top += kRowHeight)
      drawStripSlice(&painter, QRect(0, top, kCellWidth, kRowHeight), row);
  }
  QListWidget::paintEvent(event);
  QPainter painter(viewport());
  drawKeyboardFocus(this, painter, viewport()->rect());
}

void InstrumentList::keyPressEvent(QKeyEvent* event) {
  const int page = viewport()->height() / kRowHeight;
  int row = highlight();
  switch (event->key()) {
    case Qt::Key_Up: row -= 1; break;
    case Qt::Key_Down: row += 1; break;
    case Qt::Key_PageUp: row -= page; break;
    case Qt::Key_PageDown: row += page; break;
    case Qt::Key_Home: row = 0; break;
    case Qt::Key_End: row = Midi::kProgramCount - 1; break;
    default:
      // No search by typed letters: "n" and space belong to the window.
      event->ignore();
      return;
  }
  row = std::clamp(row, 0, Midi::kProgramCount - 1);
  if (row == highlight()) return;
  setHighlight(row);
  scrollToItem(item(row));
  emit instrumentChanged(row + 1);
}

void InstrumentList::dragTo(QPoint p) {
  const int w = width();
  const int h = height();
  if (!(p.x() > 0 && p.x() < w)) return;
  if (p.y() > 0 && p.y() < h) {
    setHighlight(static_cast<int>(double(p.y() - 2) / kRowHeight + scrollPosition()));
  } else if (p.y() < 0) {
    setScrollPosition(scrollPosition() - 1);
    setHighlight(scrollPosition());
  } else if (p.y() > h) {
    setScrollPosition(scrollPosition() + 1);
    setHighlight(scrollPosition() + 7);
  }
}
